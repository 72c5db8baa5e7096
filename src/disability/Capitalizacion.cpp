#include "disability/Capitalizacion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "disability/CapitFrm.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"
#include "shared/VARIOS.h"

namespace Capitalizacion {

namespace {

const char* const kFinLinea = "\r\n";
constexpr int kMuerte = 4;

// A bracket that a share multiplies is first taken to single precision.
double Simple(double x) { return static_cast<float>(x); }

// The base as the user typed it; nothing when the text is no number.
std::optional<double> Base(const CapitFrm& frm) { return plat::Regional::parseNumber(frm.Capital.text()); }

std::string Fecha(const plat::DTPicker& p) { return plat::formatDate(p.value(), "dd-mm-yyyy"); }

// Whole years from the accident to the declaration of the incapacity.
double AniosHastaDeclaracion(const plat::Date& accidente, const plat::Date& declaracion) {
    return plat::Regional::toLong(Meses(accidente, declaracion) / 12.0);
}

std::string Cuenta(std::int32_t n, const char* uno, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? uno : varios);
}

// An age as it is said: "20 años y 1 mes", "7 meses", "105 años".
std::string TextoEdad(std::int32_t meses) {
    const std::int32_t anios = meses / 12, resto = meses % 12;
    if (anios == 0) return Cuenta(resto, "mes", "meses");
    if (resto == 0) return Cuenta(anios, "año", "años");
    return Cuenta(anios, "año", "años") + " y " + Cuenta(resto, "mes", "meses");
}

// A beneficiary as the checks see him: his age in months on the reference date, the age the rules
// read (whole years, or with the months in the three-life types) and who he is in a message.
struct Persona {
    std::int32_t meses;
    double edad;
    std::string quien;
};

// A term whose age lies outside its table would read 0 and vanish from the capital: the case is
// refused instead, with the person's age as it is.
[[noreturn]] void Rechaza(const Persona& p, const char* fecha, const std::string& porque) {
    throw CapitFrm::CasoRechazado("La edad " + p.quien + " en la " + fecha + " (" + TextoEdad(p.meses) + ") " + porque);
}

std::string Tablas(const Rango& tablas) {
    return "está fuera de las tablas actuariales, que van de " + plat::Regional::numberText(tablas.minima) + " a " +
           plat::Regional::numberText(tablas.maxima) + " años";
}

void EnTablas(const Persona& p, const Rango& tablas) {
    if (!tablas.Contiene(EdadDeLinea(p.edad))) Rechaza(p, RegistroCapitalizacion::Reconocimiento, Tablas(tablas) + ".");
}

// The worker's term reads tarif3.nom from 16 and, past its ages or years, tarif2.nom at the age reached
// on the declaration, to its last age.
void CompruebaIncapacidad(const plat::Date& accidente, const plat::Date& declaracion, const plat::Date& nacimiento) {
    const double N = AniosHastaDeclaracion(accidente, declaracion);
    const Persona p{Meses(nacimiento, accidente), EdadEntera(nacimiento, accidente), "del beneficiario"};
    const Rango tablas{EdadesTarifa3.minima, EdadesTarifa2.maxima - N};
    if (tablas.Contiene(p.edad)) return;
    const std::int32_t anios = static_cast<std::int32_t>(N);
    Rechaza(p, "fecha del accidente",
            Tablas(tablas) + (anios > 0 ? " para una invalidez declarada " + Cuenta(anios, "año", "años") +
                                              " después del accidente."
                                        : "."));
}

// Every beneficiary of a death in the tables his terms read, and each descendant under the age his
// type pays to. The birth dates are not after the reference date (the window refuses them).
void CompruebaMuerte(int tipo, const plat::Date& referencia, const plat::Date& viudo1, const plat::Date& viudo2,
                     const std::array<plat::Date, 3>& beneficiarios) {
    using R = RegistroCapitalizacion;
    // The types of three or more lives read ages with their months.
    const bool exactas = tipo >= 10;
    const auto persona = [&](const plat::Date& nacimiento, std::string quien) {
        return Persona{Meses(nacimiento, referencia),
                       exactas ? EdadExacta(nacimiento, referencia) : EdadEntera(nacimiento, referencia),
                       std::move(quien)};
    };
    const int limite = R::EdadLimite(tipo);
    std::vector<Persona> viudos;
    if (R::ConViudo(tipo)) viudos.push_back(persona(viudo1, "del viudo/a"));
    if (R::ConDosViudos(tipo)) viudos.push_back(persona(viudo2, "del segundo viudo/a"));
    // Beside descendants under 21 the widow(er)'s terms read tarif5.nom or tarif6.nom.
    for (const Persona& v : viudos) EnTablas(v, limite == 21 ? EdadesViudoTarifas56 : EdadesTarifa1);
    std::vector<Persona> otros;
    for (int k = 0; k < R::FechasBeneficiarios(tipo); ++k)
        otros.push_back(persona(beneficiarios[static_cast<std::size_t>(k)],
                                "del " + std::string(R::Ordinales[k]) + " beneficiario"));
    for (const Persona& b : otros) {
        if (limite == 0) EnTablas(b, EdadesTarifa1);
        else if (b.meses >= 12 * limite)
            Rechaza(b, R::Reconocimiento,
                    "no es menor de " + std::to_string(limite) + " años, como pide el tipo de beneficiario.");
    }
    // Paid for life beside a widow(er), or beside each other: the two-life tables, whose columns hold
    // the younger age to 100.
    if (limite != 0 || otros.empty()) return;
    const auto dosVidas = [](const Persona& a, const Persona& b) {
        const Persona& menor = a.edad <= b.edad ? a : b;
        if (EdadesMenorTarifa8.Contiene(EdadDeColumna(menor.edad))) return;
        Rechaza(menor, R::Reconocimiento,
                "está fuera de las tablas actuariales de dos vidas, que van de 0 a " +
                    plat::Regional::numberText(EdadesMenorTarifa8.maxima) +
                    " años para la más joven de las dos personas.");
    };
    const Persona& menor = *std::min_element(otros.begin(), otros.end(),
                                             [](const Persona& a, const Persona& b) { return a.edad < b.edad; });
    for (const Persona& v : viudos) dosVidas(v, menor);
    if (viudos.empty() && otros.size() == 2) dosVidas(otros[0], otros[1]);
}

}  // namespace

int Meses(const plat::Date& desde, const plat::Date& hasta) {
    return 12 * (hasta.year() - desde.year()) + (hasta.month() - desde.month());
}

double EdadEntera(const plat::Date& nacimiento, const plat::Date& referencia) {
    return plat::Regional::toLong(EdadExacta(nacimiento, referencia));
}

double EdadExacta(const plat::Date& nacimiento, const plat::Date& referencia) {
    return Meses(nacimiento, referencia) / 12.0;
}

double CapitalUnBeneficiario(int tipo, const plat::Date& referencia, const plat::Date& nacimiento1,
                             const plat::Date& nacimiento2, float p1, float p2, const plat::Date& declaracion,
                             int causa) {
    const double A = EdadEntera(nacimiento1, referencia);
    const double B = EdadEntera(nacimiento2, referencia);
    const double N = AniosHastaDeclaracion(referencia, declaracion);
    switch (causa) {
        case 1: return Tarifa3(A, N) * PorcentajeTotal;
        case 2: return Tarifa3(A, N) * PorcentajeAbsoluta;
        case 3: return Tarifa3(A, N) * PorcentajeGranInvalidez;
        default: break;
    }
    switch (tipo) {
        case 0: return Tarifa4(A) * PorcentajeHuerfanoUnico;
        case 1: return Tarifa1(A) * PorcentajeHuerfanoUnico;
        case 2: return Tarifa1(A) * PorcentajeViudedad;
        case 3: return PorcentajeViudedad * (p1 * static_cast<double>(Tarifa1(A)) + p2 * static_cast<double>(Tarifa1(B)));
        default: return 0;
    }
}

// Each beneficiary's own terms are read at his own age, whatever his place in a two-life term.
double CapitalDosBeneficiarios(int tipo, const plat::Date& referencia, const plat::Date& nacimiento1,
                               const plat::Date& nacimiento2, float p1, float p2, const plat::Date& nacimiento3) {
    const double A = EdadEntera(nacimiento1, referencia);
    const double B = EdadEntera(nacimiento2, referencia);
    const double H = EdadEntera(nacimiento3, referencia);
    switch (tipo) {
        case 4: {
            const double t1A = Tarifa1(A), t6 = Tarifa6(A, H), t4H = Tarifa4(H);
            return (t1A - t6) * PorcentajeViudedad + t4H * PorcentajeHuerfanoUnico;
        }
        case 5: {
            // Beside a disabled descendant the widow(er) is valued jointly with him for life.
            const double t1A = Tarifa1(A), t8 = Tarifa8(A, H), t1H = Tarifa1(H);
            return (t1A - t8) * PorcentajeViudedad + t1H * PorcentajeHuerfanoUnico;
        }
        case 6: {
            const double t4A = Tarifa4(A), t4H = Tarifa4(H), t7 = Tarifa7(A, H);
            return (t4H + t4A) * PorcentajeHuerfanoUnico - t7 * PorcentajeViudedad;
        }
        case 7: {
            const double t1A = Tarifa1(A), t1H = Tarifa1(H), t8 = Tarifa8(A, H);
            return (t1H + t1A) * PorcentajeHuerfanoUnico - t8 * PorcentajeViudedad;
        }
        case 8: {
            const double t6A = Tarifa6(A, H), t6B = Tarifa6(B, H), t4H = Tarifa4(H);
            const double t1A = Tarifa1(A), t1B = Tarifa1(B);
            return PorcentajeViudedad * (p1 * Simple(t1A - t6A) + p2 * Simple(t1B - t6B)) +
                   t4H * PorcentajeHuerfanoUnico;
        }
        case 9: {
            const double t8A = Tarifa8(A, H), t8B = Tarifa8(B, H);
            const double t1H = Tarifa1(H), t1A = Tarifa1(A), t1B = Tarifa1(B);
            return PorcentajeViudedad * (p1 * Simple(t1A - t8A) + p2 * Simple(t1B - t8B)) +
                   t1H * PorcentajeHuerfanoUnico;
        }
        default: return 0;
    }
}

double CapitalTresBeneficiarios(int tipo, const plat::Date& referencia, const plat::Date& viudo1,
                                const plat::Date& viudo2, float p1, float p2, const plat::Date& descendiente1,
                                const plat::Date& descendiente2, const std::optional<plat::Date>& descendiente3) {
    const double A = EdadExacta(viudo1, referencia);
    const double B = EdadExacta(viudo2, referencia);
    double E1 = EdadExacta(descendiente1, referencia);
    double E2 = EdadExacta(descendiente2, referencia);
    double E3 = descendiente3 ? EdadExacta(*descendiente3, referencia) : 0;
    switch (tipo) {
        case 10:
        case 12:
        case 15: OrdenaTres(E1, E2, E3); break;
        case 11:
        case 13:
        case 14:
        case 16:
            if (E1 > E2) Intercambia(E1, E2);
            break;
        default: return 0;
    }
    // The widow(er)'s pension while the youngest orphan keeps the orphan's pension, and after it.
    const auto viudedadTemporal = [&E1](double edad) { return Tarifa5(edad, EdadLimiteTemporal - E1); };
    switch (tipo) {
        case 10: {
            // E3 is the oldest.
            const double t4E1 = Tarifa4(E1), t4E2 = Tarifa4(E2), t7 = Tarifa7(E1, E3), t9 = Tarifa9(E3);
            return (t4E2 + t4E1) * PorcentajeHuerfanoUnico - t7 * PorcentajeViudedad + t9 * PorcentajeTercerHuerfano;
        }
        case 11:
        case 12: {
            const double t9 = Tarifa9(E1), t5 = viudedadTemporal(A), t4E1 = Tarifa4(E1), t4E2 = Tarifa4(E2);
            const double tercero = tipo == 12 ? Tarifa4(E3) * PorcentajeTercerHuerfano : 0;
            return (t4E2 + t4E1) * PorcentajeOrfandad + (t5 + t9) * PorcentajeViudedad + tercero;
        }
        case 13: {
            const double t1E1 = Tarifa1(E1), t1A = Tarifa1(A), t8 = Tarifa8(A, E1), t1E2 = Tarifa1(E2);
            return (t1A + t1E1 - t8) * PorcentajeViudedad + (t1E2 + t1E1) * PorcentajeOrfandad;
        }
        case 14:
        case 15: {
            const double t5A = viudedadTemporal(A), t5B = viudedadTemporal(B);
            const double t4E1 = Tarifa4(E1), t4E2 = Tarifa4(E2);
            const double tercero = tipo == 15 ? Tarifa4(E3) * PorcentajeTercerHuerfano : 0;
            const double t9 = Tarifa9(E1);
            return PorcentajeViudedad * (p1 * Simple(t9 + t5A) + p2 * Simple(t9 + t5B)) +
                   (t4E2 + t4E1) * PorcentajeOrfandad + tercero;
        }
        default: {  // 16
            const double t1A = Tarifa1(A), t8A = Tarifa8(A, E1), t1B = Tarifa1(B), t8B = Tarifa8(B, E1);
            const double t1E1 = Tarifa1(E1), t1E2 = Tarifa1(E2);
            return PorcentajeViudedad * (p1 * Simple(t1E1 + t1A - t8A) + p2 * Simple(t1E1 + t1B - t8B)) +
                   (t1E2 + t1E1) * PorcentajeOrfandad;
        }
    }
}

void OrdenaTres(double& a, double& b, double& c) {
    while (!(a <= b && b <= c)) {
        if (a > b) Intercambia(a, b);
        if (b > c) Intercambia(b, c);
        if (a > c) Intercambia(a, c);
    }
}

void Intercambia(double& a, double& b) { std::swap(a, b); }

void Conclusiones(CapitFrm& frm) {
    const int T = frm.Papel.listIndex();
    const int C = frm.Situacion.listIndex() + 1;
    frm.Resultado = false;
    frm.Conclusion().setText("");
    if (C < kMuerte) frm.Edad2.setValue(frm.Edad.value());

    float p1 = 1, p2 = 0;
    if (C == kMuerte && frm.Dias1.visible()) {
        const float d1 = VARIOS::ValorCampo(frm.Dias1.text());
        const float d2 = VARIOS::ValorCampo(frm.Dias2.text());
        const float suma = d1 + d2;
        p1 = static_cast<float>(General::Divide(d1, suma));
        p2 = static_cast<float>(General::Divide(d2, suma));
    }
    frm.AddConc(std::string("El interesado/a desea Capitalizar una pensión de la Seguridad Social.") + kFinLinea);

    // A base that is no number, or is negative, gives no capital: the calculation fails on its box.
    const std::optional<double> base = Base(frm);
    if (!base || *base < 0) throw CapitFrm::CajaIlegible(frm.Capital, 0, RegistroCapitalizacion::Maximo);

    const plat::Date F = frm.fConce.value(), D = frm.fCapi.value();
    const plat::Date edad = frm.Edad.value(), edadB = frm.EdadB.value();
    const plat::Date edad1 = frm.Edad1.value(), edad2 = frm.Edad2.value(), edad3 = frm.Edad3.value();
    double factor = 0;
    if (C < kMuerte) {
        CompruebaIncapacidad(F, D, edad);
        factor = CapitalUnBeneficiario(T, F, edad, edadB, p1, p2, D, C);
    } else {
        CompruebaMuerte(T, F, edad, edadB, {edad1, edad2, edad3});
        switch (T) {
            case 0:
            case 1: factor = CapitalUnBeneficiario(T, F, edad1, edad1, 1, 0, D, kMuerte); break;
            case 2: factor = CapitalUnBeneficiario(T, F, edad, edadB, 1, 0, D, kMuerte); break;
            case 3: factor = CapitalUnBeneficiario(T, F, edad, edadB, p1, p2, D, kMuerte); break;
            case 4:
            case 5: factor = CapitalDosBeneficiarios(T, F, edad, edadB, 1, 0, edad1); break;
            case 6:
            case 7: factor = CapitalDosBeneficiarios(T, F, edad1, edad1, 1, 0, edad2); break;
            case 8:
            case 9: factor = CapitalDosBeneficiarios(T, F, edad, edadB, p1, p2, edad1); break;
            case 10:
            case 12: factor = CapitalTresBeneficiarios(T, F, edad, edadB, 1, 0, edad1, edad2, edad3); break;
            case 11:
            case 13: factor = CapitalTresBeneficiarios(T, F, edad, edadB, 1, 0, edad1, edad2); break;
            case 14:
            case 16: factor = CapitalTresBeneficiarios(T, F, edad, edadB, p1, p2, edad1, edad2); break;
            case 15: factor = CapitalTresBeneficiarios(T, F, edad, edadB, p1, p2, edad1, edad2, edad3); break;
            default: break;
        }
    }
    const double capital = *base * factor;

    frm.AddConc("El capital coste de renta es de " +
                General::SinBlancos(plat::Regional::format(capital, "###,###,##0.00")) + " €" + kFinLinea + kFinLinea);
    frm.AddConc(std::string("Nota: Este capital está calculado a partir de las tablas de mortalidad,") + kFinLinea);
    frm.AddConc("      considerando un " + std::to_string(InteresTablas) + " por 100 anual de interés de " + kFinLinea);
    frm.AddConc("      capitalización compuesta, con los recargos legales vigentes.");
    frm.Resultado = true;
}

void ImprimeInforme(CapitFrm& frm) {
    namespace RI = RutinasImpresion;
    const auto dato = [](const std::string& texto) { RI::ImprimeParrafo(texto, 1, 0.5f); };
    const auto siVisible = [&dato](const plat::Label& etiqueta, const std::string& separador, const std::string& valor) {
        if (etiqueta.visible()) dato(etiqueta.caption() + separador + valor);
    };

    RI::CabeceraPagina(1, std::string("CAPITALIZACION DE PENSIONES"));
    RI::PosicionaXY(1, 2);
    RI::Fuente(std::string("Arial"), 12.0, std::string());
    RI::PosicionaXY(1, 6);

    dato("Nombre:$N" + frm.Nombre.text() + "$n");
    dato("Causa de la pensión: " + frm.Situacion.valueText());
    const std::optional<double> base = Base(frm);
    dato("Base Reguladora: " + (base ? plat::Regional::format(*base, "###,###,##0.00") : frm.Capital.text()));
    if (frm.Papel.visible()) dato("Beneficiarios: " + frm.Papel.valueText());
    siVisible(frm.Etiq[2], " ", Fecha(frm.fConce));
    siVisible(frm.Etiq[4], " ", Fecha(frm.fCapi));
    siVisible(frm.Etiq[1], "", Fecha(frm.Edad));
    siVisible(frm.Etiq[10], "", Fecha(frm.EdadB));
    siVisible(frm.Etiq[11], "", frm.Dias1.formattedText());
    siVisible(frm.Etiq[3], "", frm.Dias2.formattedText());
    siVisible(frm.Etiq[7], "", Fecha(frm.Edad1));
    siVisible(frm.Etiq[8], "", Fecha(frm.Edad2));
    siVisible(frm.Etiq[9], "", Fecha(frm.Edad3));

    RI::ImprimeParrafo(" ", 1, 1);
    RI::ImprimeParrafo("$N$SCONCLUSIONES$n$s", 1, 0.6f);
    RI::ImprimeLineas(frm.Conclusion().text(), 1, 0.6f);
}

}  // namespace Capitalizacion

#include "disability/Capitalizacion.h"

#include <algorithm>
#include <cstdint>
#include <functional>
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

// A beneficiary as the checks see him: his age in months on the reference date as the rules count
// it, whether they read it with its months (the three-life types) or in whole years, who he is in a
// message and the box of his birth date.
struct Persona {
    std::int32_t meses;
    bool exacta;
    std::string quien;
    plat::DTPicker* fecha;

    double EdadDe(std::int32_t m) const { return exacta ? m / 12.0 : plat::Regional::toLong(m / 12.0); }
    double Edad() const { return EdadDe(meses); }
};

// A term whose age lies outside its table would read 0 and vanish from the capital: the case is
// refused instead, with the person's age (`meses`) and the focus on his birth date.
[[noreturn]] void Rechaza(const Persona& p, std::int32_t meses, const char* fecha, const std::string& porque) {
    throw CapitFrm::EdadRechazada(
        "La edad " + p.quien + " en la " + fecha + " (" + TextoEdad(meses) + ") " + porque, *p.fecha);
}
[[noreturn]] void Rechaza(const Persona& p, const char* fecha, const std::string& porque) {
    Rechaza(p, p.meses, fecha, porque);
}

// The ages, in months, whose reading `lee` a table holds: its range told as the age is, so that an
// age the rounding takes past the table is plainly outside it. None when the table holds no age (a
// declaration many years after the accident).
struct MesesEnTabla {
    std::int32_t desde, hasta;
    MesesEnTabla(const Rango& tablas, const std::function<double(std::int32_t)>& lee) {
        const std::int32_t tope = 12 * (static_cast<std::int32_t>(tablas.maxima) + 1);
        desde = std::max(0, 12 * (static_cast<std::int32_t>(tablas.minima) - 1));
        while (desde <= tope && !tablas.Contiene(lee(desde))) ++desde;
        hasta = tope;
        while (hasta >= desde && !tablas.Contiene(lee(hasta))) --hasta;
    }
    std::string Texto() const {
        if (hasta < desde) return "que no tienen ninguna edad";
        return "que van de " + (desde % 12 == 0 ? std::to_string(desde / 12) : TextoEdad(desde)) + " a " +
               TextoEdad(hasta);
    }
};

std::string Tablas(const MesesEnTabla& meses) { return "está fuera de las tablas actuariales, " + meses.Texto(); }

// The line of his age in a one-life table.
void EnTablas(const Persona& p, const Rango& tablas) {
    const auto linea = [&p](std::int32_t m) { return EdadDeLinea(p.EdadDe(m)); };
    if (!tablas.Contiene(linea(p.meses)))
        Rechaza(p, RegistroCapitalizacion::Reconocimiento, Tablas(MesesEnTabla(tablas, linea)) + ".");
}

// The worker's term reads tarif3.nom from his 16th birthday and, past its ages or years, tarif2.nom at
// the age reached on the declaration, to its last age.
void CompruebaIncapacidad(CapitFrm& frm, const plat::Date& accidente, const plat::Date& declaracion) {
    const double N = AniosHastaDeclaracion(accidente, declaracion);
    const plat::Date nacimiento = frm.Edad.value();
    const Persona p{Meses(nacimiento, accidente), false, "del beneficiario", &frm.Edad};
    const Rango tablas{EdadesTarifa3.minima, EdadesTarifa2.maxima - N};
    const std::int32_t anios = static_cast<std::int32_t>(N);
    MesesEnTabla meses(tablas, [&p](std::int32_t m) { return p.EdadDe(m); });
    // Under 16 until his birthday: his age is told by the months he has completed. A table with no age
    // left keeps none.
    meses.desde = std::max(meses.desde, 12 * static_cast<std::int32_t>(EdadesTarifa3.minima));
    const std::string porque =
        Tablas(meses) +
        (anios > 0 ? " para una invalidez declarada " + Cuenta(anios, "año", "años") + " después del accidente."
                   : ".");
    const std::int32_t cumplidos = MesesCumplidos(nacimiento, accidente);
    if (cumplidos < meses.desde) Rechaza(p, cumplidos, "fecha del accidente", porque);
    if (!tablas.Contiene(p.Edad())) Rechaza(p, "fecha del accidente", porque);
}

// Every beneficiary of a death in the tables his terms read, and each descendant under the age his
// type pays to, by his birthday. The birth dates are not after the reference date (the window refuses
// them).
void CompruebaMuerte(CapitFrm& frm, int tipo, const plat::Date& referencia) {
    using R = RegistroCapitalizacion;
    // The types of three or more lives read ages with their months.
    const bool exactas = tipo >= 10;
    const auto persona = [&](plat::DTPicker& fecha, std::string quien) {
        return Persona{Meses(fecha.value(), referencia), exactas, std::move(quien), &fecha};
    };
    const int limite = R::EdadLimite(tipo);
    std::vector<Persona> viudos;
    if (R::ConViudo(tipo)) viudos.push_back(persona(frm.Edad, "del viudo/a"));
    if (R::ConDosViudos(tipo)) viudos.push_back(persona(frm.EdadB, "del segundo viudo/a"));
    // Beside descendants under 21 the widow(er)'s terms read tarif5.nom or tarif6.nom.
    for (const Persona& v : viudos) EnTablas(v, limite == 21 ? EdadesViudoTarifas56 : EdadesTarifa1);
    std::vector<Persona> otros;
    plat::DTPicker* const fechas[] = {&frm.Edad1, &frm.Edad2, &frm.Edad3};
    for (int k = 0; k < R::FechasBeneficiarios(tipo); ++k)
        otros.push_back(persona(*fechas[k], "del " + std::string(R::Ordinales[k]) + " beneficiario"));
    for (const Persona& b : otros) {
        if (limite == 0) EnTablas(b, EdadesTarifa1);
        else if (MesesCumplidos(b.fecha->value(), referencia) >= 12 * limite)
            Rechaza(b, R::Reconocimiento,
                    "no es menor de " + std::to_string(limite) + " años, como pide el tipo de beneficiario.");
    }
    // Paid for life beside a widow(er), or beside each other: the two-life tables, whose columns hold
    // the younger age to 100.
    if (limite != 0 || otros.empty()) return;
    const auto dosVidas = [](const Persona& a, const Persona& b) {
        const Persona& menor = a.Edad() <= b.Edad() ? a : b;
        const auto columna = [&menor](std::int32_t m) { return EdadDeColumna(menor.EdadDe(m)); };
        if (EdadesMenorTarifa8.Contiene(columna(menor.meses))) return;
        Rechaza(menor, R::Reconocimiento,
                "está fuera de las tablas actuariales de dos vidas, " +
                    MesesEnTabla(EdadesMenorTarifa8, columna).Texto() + " para la más joven de las dos personas.");
    };
    const Persona& menor = *std::min_element(otros.begin(), otros.end(),
                                             [](const Persona& a, const Persona& b) { return a.Edad() < b.Edad(); });
    for (const Persona& v : viudos) dosVidas(v, menor);
    if (viudos.empty() && otros.size() == 2) dosVidas(otros[0], otros[1]);
}

// A descendant the type still covers reads at most the last line under its limit (none: 0), so that a
// pension paid for months more is not priced at nothing.
double BajoLimite(double edad, int limite) { return limite != 0 && EdadDeLinea(edad) >= limite ? limite - 1 : edad; }

}  // namespace

int Meses(const plat::Date& desde, const plat::Date& hasta) {
    return 12 * (hasta.year() - desde.year()) + (hasta.month() - desde.month());
}

int MesesCumplidos(const plat::Date& nacimiento, const plat::Date& fecha) {
    const int meses = Meses(nacimiento, fecha);
    return nacimiento.addMonths(meses) > fecha ? meses - 1 : meses;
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
        case 0: return Tarifa4(BajoLimite(A, RegistroCapitalizacion::EdadLimite(tipo))) * PorcentajeHuerfanoUnico;
        case 1: return Tarifa1(A) * PorcentajeHuerfanoUnico;
        case 2: return Tarifa1(A) * PorcentajeViudedad;
        case 3: return PorcentajeViudedad * (p1 * static_cast<double>(Tarifa1(A)) + p2 * static_cast<double>(Tarifa1(B)));
        default: return 0;
    }
}

// Each beneficiary's own terms are read at his own age, whatever his place in a two-life term.
double CapitalDosBeneficiarios(int tipo, const plat::Date& referencia, const plat::Date& nacimiento1,
                               const plat::Date& nacimiento2, float p1, float p2, const plat::Date& nacimiento3) {
    // The descendants: H, and A in type 6.
    const int limite = RegistroCapitalizacion::EdadLimite(tipo);
    const double A = BajoLimite(EdadEntera(nacimiento1, referencia), tipo == 6 ? limite : 0);
    const double B = EdadEntera(nacimiento2, referencia);
    const double H = BajoLimite(EdadEntera(nacimiento3, referencia), limite);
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
    // The widow(er)'s pension while the youngest orphan keeps the orphan's pension, and after it: read at
    // his age, unlike the orphans' own annuities to the limit.
    const auto viudedadTemporal = [&E1](double edad) { return Tarifa5(edad, EdadLimiteTemporal - E1); };
    const int limite = RegistroCapitalizacion::EdadLimite(tipo);
    const auto orfandad = [limite](double edad) { return Tarifa4(BajoLimite(edad, limite)); };
    switch (tipo) {
        case 10: {
            // E3 is the oldest; every term ends with a descendant's 23rd birthday.
            const double e1 = BajoLimite(E1, limite), e3 = BajoLimite(E3, limite);
            const double t4E1 = orfandad(E1), t4E2 = orfandad(E2), t7 = Tarifa7(e1, e3), t9 = Tarifa9(e3);
            return (t4E2 + t4E1) * PorcentajeHuerfanoUnico - t7 * PorcentajeViudedad + t9 * PorcentajeTercerHuerfano;
        }
        case 11:
        case 12: {
            const double t9 = Tarifa9(E1), t5 = viudedadTemporal(A), t4E1 = orfandad(E1), t4E2 = orfandad(E2);
            const double tercero = tipo == 12 ? orfandad(E3) * PorcentajeTercerHuerfano : 0;
            return (t4E2 + t4E1) * PorcentajeOrfandad + (t5 + t9) * PorcentajeViudedad + tercero;
        }
        case 13: {
            const double t1E1 = Tarifa1(E1), t1A = Tarifa1(A), t8 = Tarifa8(A, E1), t1E2 = Tarifa1(E2);
            return (t1A + t1E1 - t8) * PorcentajeViudedad + (t1E2 + t1E1) * PorcentajeOrfandad;
        }
        case 14:
        case 15: {
            const double t5A = viudedadTemporal(A), t5B = viudedadTemporal(B);
            const double t4E1 = orfandad(E1), t4E2 = orfandad(E2);
            const double tercero = tipo == 15 ? orfandad(E3) * PorcentajeTercerHuerfano : 0;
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

    // A base that is no number, or is not above 0 (a box left as a new case has it), gives no capital: the
    // calculation fails on its box.
    const std::optional<double> base = Base(frm);
    CapitFrm::ExigeBase(frm.Capital, base.value_or(0), RegistroCapitalizacion::Maximo);

    const plat::Date F = frm.fConce.value(), D = frm.fCapi.value();
    const plat::Date edad = frm.Edad.value(), edadB = frm.EdadB.value();
    const plat::Date edad1 = frm.Edad1.value(), edad2 = frm.Edad2.value(), edad3 = frm.Edad3.value();
    double factor = 0;
    if (C < kMuerte) {
        CompruebaIncapacidad(frm, F, D);
        factor = CapitalUnBeneficiario(T, F, edad, edadB, p1, p2, D, C);
    } else {
        CompruebaMuerte(frm, T, F);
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

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comun/Comparaciones.h"
#include "comun/EnPantalla.h"
#include "platform/Regional.h"
#include "test_CapitVentana.h"

// What every sound capital cost keeps, checked on cases drawn at random (seeded, so that a failure
// repeats) and typed into the window as it shows its boxes: the arrow, the rules, the tables and the saved
// record. Birth dates are drawn about the edges of the tables and of the age limits, often to the day.
namespace {

using plat::Date;

// LGSS art. 139 and its rules: the pension of total disability is 55 % of the base, of absolute the whole
// base, of severe disability the whole base increased by half; the capital of each is its pension's.
constexpr double PorcentajeGrado[] = {0.55, 1, 1.5};
// The survivors' pensions valued (Orden de 13-2-1967 and LGSS art. 175): the widow(er)'s 45 % of the base
// (the share the capital values), a descendant or relative alone 65 % (the widow(er)'s share passes to him).
constexpr double PorcentajeViudo = 0.45, PorcentajeSolo = 0.65;
constexpr int kAscendiente = 1, kViudo = 2, kDosViudos = 3;
// The tables value 1 euro of yearly pension at 5 % yearly compound interest, paid at the start of each year
// (data/README.md, tools/make_actuarial_tables.py): an annuity-certain of n years is worth the sum of 1,05^-t
// for t under n, and no annuity more than the perpetuity, 1 / (1 - 1 / 1,05) = 21.
constexpr double Interes = 0.05;
// A capital is shown to the cent.
constexpr double MedioCentimo = 0.005;

constexpr int kMuerte = 3;
// The birth-date boxes: the widow(er)s (or the worker) and the descendants or ascendants.
constexpr int kCajas = 5;
const char* const kQuien[kCajas] = {"del viudo/a", "del segundo viudo/a", "del primer beneficiario",
                                    "del segundo beneficiario", "del tercer beneficiario"};

struct Caso {
    int causa = kMuerte, tipo = 0;
    Date referencia;
    int anios = 0;  // from the accident to the declaration, whole
    std::array<Date, kCajas> nacimientos;
    int dias1 = 1, dias2 = 1;
    int base = 100000;  // cents

    // The base as it is typed.
    std::string Base() const { return plat::Regional::format(base / 100.0, "0.00"); }
    std::string describe() const {
        std::ostringstream o;
        o << "causa " << causa << ", tipo " << tipo << ", fecha " << plat::formatDate(referencia, "dd-mm-yyyy")
          << ", declarada " << anios << " años después, base " << Base() << ", días " << dias1 << "/" << dias2;
        for (const Date& d : nacimientos) o << ", " << plat::formatDate(d, "dd-mm-yyyy");
        return o.str();
    }
};

// What the window gave: the capital line, or the one message of a refusal.
struct Salida {
    bool valorado = false;
    std::string capital, mensaje;
    double importe() const { return plat::Regional::parseNumber(capital).value_or(0); }
    bool operator==(const Salida&) const = default;
};

// "20 años y 1 mes", "7 meses", "16", "104 años": months.
std::optional<int> MesesDe(const std::string& texto) {
    static const std::regex edad(R"((\d+)(?: años?)?(?: y (\d+) mes(?:es)?)?|(\d+) mes(?:es)?)");
    std::smatch m;
    if (!std::regex_match(texto, m, edad)) return std::nullopt;
    if (m[3].matched) return std::stoi(m[3]);
    return 12 * std::stoi(m[1]) + (m[2].matched ? std::stoi(m[2]) : 0);
}

// An age in months as the rules count it: calendar months, the day not counting; and as it is reached,
// on the day (born on the 31st, a month is reached on a shorter month's last day).
int MesesDeCalendario(const Date& nacimiento, const Date& fecha) {
    return 12 * (fecha.year() - nacimiento.year()) + fecha.month() - nacimiento.month();
}
int MesesCumplidos(const Date& nacimiento, const Date& fecha) {
    int meses = MesesDeCalendario(nacimiento, fecha);
    while (nacimiento.addMonths(meses) > fecha) --meses;
    return meses;
}

// A refusal as the checks read it: who, his age told, and the range told or the type's limit.
struct Rechazo {
    int caja = -1;
    int edad = -1;
    std::optional<std::pair<int, int>> rango;
    int limite = 0;
};

std::optional<Rechazo> LeeRechazo(const std::string& mensaje, bool incapacidad) {
    static const std::regex forma(
        R"(No se ha podido hacer el cálculo\. La edad (del [^ ]+(?: [^ ]+)?) en la fecha de[^(]*\(([^)]*)\) (.*))");
    static const std::regex rango(R"(que van de (.+?) a (.+?)(?: para .*)?\.)");
    static const std::regex limite(R"(no es menor de (\d+) años, como pide el tipo de beneficiario\.)");
    std::smatch m;
    if (!std::regex_match(mensaje, m, forma)) return std::nullopt;
    Rechazo r;
    for (int k = 0; k < kCajas; ++k)
        if (m[1] == (incapacidad && k == 0 ? "del beneficiario" : kQuien[k])) r.caja = k;
    r.edad = MesesDe(m[2]).value_or(-1);
    const std::string porque = m[3];
    std::smatch p;
    if (std::regex_search(porque, p, rango)) {
        const auto desde = MesesDe(p[1]), hasta = MesesDe(p[2]);
        if (desde && hasta) r.rango = {{*desde, *hasta}};
    } else if (std::regex_match(porque, p, limite)) {
        r.limite = std::stoi(p[1]);
    }
    return r;
}

// The limit a type states in its own words ("menor(es) de 21 años"), 0 when it pays for life.
int LimiteDelTipo(const std::string& nombre) {
    static const std::regex menor(R"(menor(?:es)? de (\d+) años)");
    std::smatch m;
    return std::regex_search(nombre, m, menor) ? std::stoi(m[1]) : 0;
}

// A value of an actuarial table as a clerk reads it: line `linea` (from 1) of the file, the value in column
// `columna` (from 1) after a key of `clave` characters, each value 9 characters with a decimal comma, kept in
// single precision as the tables are read.
float Tabla(const std::string& fichero, int clave, int linea, int columna) {
    std::ifstream f(std::string(CALC_DATA_DIR) + "/" + fichero);
    std::string texto;
    for (int k = 0; k < linea && std::getline(f, texto); ++k) {
    }
    const auto campo = texto.substr(static_cast<std::size_t>(clave + 9 * (columna - 1)), 9);
    return static_cast<float>(plat::Regional::parseNumber(campo.substr(campo.find_first_not_of(' '))).value_or(-1));
}

// A whole-year age: calendar months over 12, rounded to the nearest year, halves to even.
int AniosRedondeados(int meses) { return static_cast<int>(std::nearbyint(meses / 12.0)); }

// The capital a clerk works out of the tables for a case of one life: the disabled worker's whole-life
// annuity (tarif2.nom, men) at the age he reaches on the declaration at his degree's percentage; the
// survivors' (tarif1.nom, women) at 45 % for a widow(er), the two widow(er)s' shared by their days married,
// 65 % for a relative alone. None for the other types.
std::optional<double> CapitalDeLey(const Caso& c) {
    const auto edad = [&](int caja) {
        const Date& nacido = c.nacimientos[static_cast<std::size_t>(caja)];
        return AniosRedondeados(12 * (c.referencia.year() - nacido.year()) + c.referencia.month() - nacido.month());
    };
    const auto vitalicia = [](int anios) { return static_cast<double>(Tabla("tarif1.nom", 3, anios + 1, 1)); };
    double factor = 0;
    if (c.causa != kMuerte) {
        factor = Tabla("tarif2.nom", 3, edad(0) + c.anios + 1, 1) * PorcentajeGrado[c.causa];
    } else if (c.tipo == kAscendiente) {
        factor = vitalicia(edad(2)) * PorcentajeSolo;
    } else if (c.tipo == kViudo) {
        factor = vitalicia(edad(0)) * PorcentajeViudo;
    } else if (c.tipo == kDosViudos) {
        const float dias = static_cast<float>(c.dias1) + static_cast<float>(c.dias2);
        const float p1 = static_cast<float>(c.dias1) / dias, p2 = static_cast<float>(c.dias2) / dias;
        factor = PorcentajeViudo * (p1 * vitalicia(edad(0)) + p2 * vitalicia(edad(1)));
    } else {
        return std::nullopt;
    }
    return c.base / 100.0 * factor;
}

class PropiedadesCapital : public VentanaCapit {
protected:
    std::mt19937 azar{SemillaDe(2005)};
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

    std::array<plat::DTPicker*, kCajas> Cajas(CapitFrm& w) { return {&w.Edad, &w.EdadB, &w.Edad1, &w.Edad2, &w.Edad3}; }

    // The case typed into the window's data screen, in the boxes its cause and type show.
    void Escribe(CapitFrm& w, const Caso& c) {
        EligeEnPantalla(w.Situacion, c.causa);
        if (c.causa == kMuerte) EligeEnPantalla(w.Papel, c.tipo);
        TecleaEnPantalla(w.Capital, c.Base());
        TecleaEnPantalla(w.fConce, c.referencia);
        if (c.causa != kMuerte) TecleaEnPantalla(w.fCapi, c.referencia.addYears(c.anios));
        if (w.Dias1.visible()) {
            TecleaEnPantalla(w.Dias1, std::to_string(c.dias1));
            TecleaEnPantalla(w.Dias2, std::to_string(c.dias2));
        }
        const auto cajas = Cajas(w);
        for (int k = 0; k < kCajas; ++k)
            if (cajas[k]->visible()) TecleaEnPantalla(*cajas[k], c.nacimientos[k]);
    }
    void ALosDatos() {
        if (v->Subtitulo().caption() != "Datos del solicitante") v->Navegacion("Anterior").userClick();
    }
    Salida Calcula(const Caso& c) {
        ALosDatos();
        Escribe(*v, c);
        return Conclusiones(*v);
    }
    Salida Conclusiones(CapitFrm& w) {
        ui->boxes.clear();
        w.Navegacion("Siguiente").userClick();
        Salida s;
        s.valorado = w.Resultado;
        if (!ui->boxes.empty()) s.mensaje = ui->boxes[0].text;
        const std::string& t = w.Conclusion().text();
        const std::string inicio = "El capital coste de renta es de ";
        if (const auto p = t.find(inicio); p != std::string::npos)
            s.capital = t.substr(p + inicio.size(), t.find(" €", p) - p - inicio.size());
        return s;
    }
    // The case saved, loaded into a new window and calculated there.
    Salida GrabadoYCargado(const Caso& c, int n) {
        ALosDatos();
        Escribe(*v, c);
        const std::string nombre = "Caso " + std::to_string(n);
        Graba(*v, nombre);
        auto otra = Abre();
        Carga(*otra, nombre);
        return Conclusiones(*otra);
    }

    // The boxes the case reads: those its cause and type show.
    std::vector<int> Leidas(const Caso& c) {
        ALosDatos();
        Escribe(*v, c);
        std::vector<int> r;
        const auto cajas = Cajas(*v);
        for (int k = 0; k < kCajas; ++k)
            if (cajas[k]->visible()) r.push_back(k);
        return r;
    }
    int Limite(const Caso& c) { return c.causa == kMuerte ? LimiteDelTipo(v->Papel.list(c.tipo)) : 0; }

    // A birth date about an age: the day he turns it, moved by days, often by a few.
    Date Cerca(const Date& referencia, int anios) {
        const int dias = entre(0, 1) ? entre(-45, 45) : entre(-400, 400);
        const Date d = referencia.addYears(-anios).addDays(dias);
        return d > referencia ? referencia : d;
    }
    Caso Genera() {
        Caso c;
        c.causa = entre(0, 4) == 0 ? entre(0, 2) : kMuerte;
        c.tipo = entre(0, 16);
        c.referencia = entre(0, 5) == 0 ? Date::fromYmd(2004, 2, 29) : Date::fromYmd(2004, 1, 1).addDays(entre(0, 730));
        c.anios = entre(0, 3) == 0 ? entre(0, 8) : 0;
        c.dias1 = entre(1, 20000);
        c.dias2 = entre(1, 20000);
        c.base = entre(100, 500000);
        const int limite = Limite(c);
        const auto edad = [&](std::initializer_list<int> bordes, int desde, int hasta) {
            const int k = entre(0, static_cast<int>(bordes.size()));
            return Cerca(c.referencia, k < static_cast<int>(bordes.size()) ? std::data(bordes)[k] : entre(desde, hasta));
        };
        for (int k = 0; k < 2; ++k)
            c.nacimientos[k] = c.causa != kMuerte ? edad({16, 70, 102 - c.anios, 103 - c.anios}, 17, 65)
                                                  : edad({12, 100, 104, 105}, 20, 90);
        for (int k = 2; k < kCajas; ++k)
            c.nacimientos[k] = limite ? edad({limite, limite, limite - 1, 0}, 1, limite - 1)
                                      : edad({100, 101, 104, 105}, 1, 95);
        return c;
    }

    // Ages past doubt, from the ages the tables hold (a whole year reads its own line in either rounding,
    // and more than half a year past the last one reads beyond it): -1 outside, 1 held, 0 near an edge.
    int Certeza(const Caso& c, int caja) {
        const Date& nacimiento = c.nacimientos[static_cast<std::size_t>(caja)];
        const int meses = MesesDeCalendario(nacimiento, c.referencia);
        const auto dentro = [meses](int desde, int hasta) {
            if (meses < 12 * desde - 6 || meses > 12 * hasta + 6) return -1;
            return meses >= 12 * desde && meses <= 12 * hasta ? 1 : 0;
        };
        // The worker from his 16th birthday; a descendant under his type's limit to the day.
        if (c.causa != kMuerte) return c.referencia < nacimiento.addYears(16) ? -1 : dentro(16, 102 - c.anios);
        const int limite = Limite(c);
        if (caja >= 2 && limite) return c.referencia < nacimiento.addYears(limite) ? 1 : -1;
        // A widow(er) beside descendants under 21 from 12, as tarif5 and tarif6; the rest as tarif1; two
        // lives only to 100, the younger.
        const int certeza = dentro(caja < 2 && limite == 21 ? 12 : 0, 104);
        const bool dosVidas = limite == 0 && c.tipo != 1 && c.tipo != 2 && c.tipo != 3;
        return dosVidas && certeza == 1 && meses > 12 * 100 ? 0 : certeza;
    }
};

// Whether the capital may rise as the beneficiary in box `caja` grows older, as the tables have it:
// - a child in his first year and a half: the survivors' table values a year-old above a newborn (infant
//   mortality: tarif1.nom 20,56046 at 0, 20,59268 at 1);
// - type 10, the eldest of three descendants: without a widow(er), his pension is valued by a two-life
//   term that shrinks faster, as he nears 23, than his annuity-certain grows;
// - types 13 and 16, a widow(er) or the younger disabled descendant: the two of them share a two-life term
//   whose column reads the younger one's age rounded alone (30 years 6 months reads 30) while his own
//   annuity reads the line of his age plus one (31), so for a month at a half year he counts a year older
//   there than in his own term.
bool PuedeSubir(const Caso& c, int caja) {
    const Date& nacimiento = c.nacimientos[static_cast<std::size_t>(caja)];
    if (c.referencia < nacimiento.addMonths(18)) return true;
    if (c.causa != kMuerte) return false;
    // Whether he is the eldest of the type's descendants (three in type 10, two in 13 and 16).
    const auto elMayor = [&] {
        const int descendientes = c.tipo == 10 ? 3 : 2;
        for (int k = 2; k < 2 + descendientes; ++k)
            if (c.nacimientos[static_cast<std::size_t>(k)] < nacimiento) return false;
        return caja >= 2;
    };
    if (c.tipo == 10) return elMayor();
    if (c.tipo == 13 || c.tipo == 16) return !elMayor();
    return false;
}

TEST_F(PropiedadesCapital, EveryCaseIsValuedOrRefusedForAnAgeItStates) {
    int grabados = 0, deLey = 0;
    Comparaciones mayor{"más edad", MedioCentimo}, proporcion{"otra base", MedioCentimo},
        grado{"otro grado", MedioCentimo};
    constexpr int Casos = 150;
    for (int n = 0; n < Casos; ++n) {
        const Caso c = Genera();
        SCOPED_TRACE(c.describe());
        const std::vector<int> leidas = Leidas(c);
        const Salida s = Calcula(c);
        // The case the figures below are compared on: this one or, refused, a twin the tables hold.
        Caso caso = c;
        Salida salida = s;
        int certeza = 1;
        for (int k : leidas) certeza = std::min(certeza, Certeza(c, k));

        // 1. Everyone inside the tables and under his type's limit is valued, never at 0,00; someone past
        // them, or at his limit's birthday, is refused: no figure that silently drops his term.
        if (certeza == 1) {
            EXPECT_TRUE(s.valorado) << s.mensaje;
        }
        if (certeza == -1) {
            EXPECT_FALSE(s.valorado) << s.capital;
        }
        if (s.valorado) {
            EXPECT_GT(s.importe(), 0) << s.capital;
            EXPECT_TRUE(ui->boxes.empty()) << s.mensaje;
            // The capital of one life is the base times the tables' annuity at the law's percentage, to the
            // cent.
            if (const auto ley = CapitalDeLey(c)) {
                EXPECT_NEAR(s.importe(), *ley, MedioCentimo + 1e-6) << s.capital;
                ++deLey;
            }
        } else {
            // 2. A refusal names one person the case reads, with his age as the months count it (the worker
            // under 16 by the months he has completed), the age visibly outside the range it states or at
            // the limit of his type, and leads to his birth date with the data kept.
            ASSERT_EQ(ui->boxes.size(), 1u);
            const auto r = LeeRechazo(s.mensaje, c.causa != kMuerte);
            ASSERT_TRUE(r && std::find(leidas.begin(), leidas.end(), r->caja) != leidas.end()) << s.mensaje;
            const Date& nacimiento = c.nacimientos[static_cast<std::size_t>(r->caja)];
            const bool menorDe16 = c.causa != kMuerte && c.referencia < nacimiento.addYears(16);
            EXPECT_EQ(r->edad, menorDe16 ? MesesCumplidos(nacimiento, c.referencia)
                                         : MesesDeCalendario(nacimiento, c.referencia))
                << s.mensaje;
            if (r->rango) {
                EXPECT_TRUE(r->edad < r->rango->first || r->edad > r->rango->second) << s.mensaje;
            } else {
                EXPECT_EQ(r->limite, Limite(c)) << s.mensaje;
                EXPECT_GE(c.referencia, nacimiento.addYears(r->limite)) << s.mensaje;
            }
            EXPECT_EQ(v->activeControl(), Cajas(*v)[static_cast<std::size_t>(r->caja)]) << s.mensaje;
            for (int k : leidas) EXPECT_EQ(Cajas(*v)[static_cast<std::size_t>(k)]->value(), c.nacimientos[static_cast<std::size_t>(k)]);
            EXPECT_EQ(v->Capital.text(), c.Base());
            // 3. The range told is the tables': born to be at its nearer end, he is not refused for it (a
            // two-life table may still refuse him, with its own range).
            if (r->rango) {
                Caso enElBorde = c;
                const int meses = r->edad > r->rango->second ? r->rango->second : r->rango->first;
                enElBorde.nacimientos[static_cast<std::size_t>(r->caja)] = c.referencia.addMonths(-meses);
                const Salida b = Calcula(enElBorde);
                const auto otro = LeeRechazo(b.mensaje, c.causa != kMuerte);
                EXPECT_TRUE(b.valorado || (otro && (otro->caja != r->caja || otro->rango != r->rango)))
                    << meses << ": " << b.mensaje;
                caso = enElBorde;
                salida = b;
            }
        }

        // 4. The order in which two widow(er)s (with their days) or two descendants or ascendants are typed
        // changes nothing.
        const auto lee = [&leidas](int k) { return std::find(leidas.begin(), leidas.end(), k) != leidas.end(); };
        std::vector<Caso> permutados;
        if (c.causa == kMuerte && lee(1)) {
            Caso p = c;
            std::swap(p.nacimientos[0], p.nacimientos[1]);
            std::swap(p.dias1, p.dias2);
            permutados.push_back(p);
        }
        if (lee(3)) {
            Caso p = c;
            std::swap(p.nacimientos[2], p.nacimientos[3]);
            permutados.push_back(p);
        }
        if (lee(4)) {
            Caso p = c;
            std::rotate(p.nacimientos.begin() + 2, p.nacimientos.begin() + 3, p.nacimientos.end());
            permutados.push_back(p);
        }
        for (const Caso& p : permutados) {
            const Salida o = Calcula(p);
            EXPECT_EQ(o.valorado, s.valorado) << p.describe() << ": " << o.mensaje;
            EXPECT_EQ(o.capital, s.capital) << p.describe();
        }

        // 5. A case saved and loaded gives the same figure, or the same refusal.
        if (n % 5 == 0) {
            EXPECT_EQ(GrabadoYCargado(c, ++grabados), s);
        }

        // A refused twin gives way to another: each person refused born again at the nearer end of the range
        // told, or within two years under his type's limit.
        for (int intento = 0; intento < 3 && !salida.valorado; ++intento) {
            const auto r = LeeRechazo(salida.mensaje, caso.causa != kMuerte);
            if (!r || r->caja < 0 || (!r->rango && r->limite == 0)) break;
            const int meses = !r->rango                        ? 12 * r->limite - entre(1, 24)
                              : r->edad > r->rango->second ? r->rango->second
                                                           : r->rango->first;
            caso.nacimientos[static_cast<std::size_t>(r->caja)] = caso.referencia.addMonths(-meses);
            salida = Calcula(caso);
        }
        if (salida.valorado) {
            // 6. The capital never rises as one beneficiary grows older (one whose age may not raise it: see
            // PuedeSubir): one to three years older, else one year; a twin the tables or his type's limit refuse
            // gives way to one a year younger, then to one a month older.
            std::vector<int> candidatos;
            for (int k : Leidas(caso))
                if (!PuedeSubir(caso, k)) candidatos.push_back(k);
            if (!candidatos.empty()) {
                const auto k = static_cast<std::size_t>(candidatos[static_cast<std::size_t>(
                    entre(0, static_cast<int>(candidatos.size()) - 1))]);
                for (const int meses : {entre(12, 36), 12, -12, 1}) {
                    Caso otro = caso;
                    otro.nacimientos[k] = caso.nacimientos[k].addMonths(-meses);
                    if (otro.nacimientos[k] > otro.referencia || PuedeSubir(otro, static_cast<int>(k))) continue;
                    const Salida m = Calcula(otro);
                    if (!m.valorado) continue;
                    const std::string nacido = plat::formatDate(otro.nacimientos[k], "dd-mm-yyyy");
                    if (meses > 0) {
                        EXPECT_LE(m.importe(), salida.importe()) << nacido;
                    } else {
                        EXPECT_GE(m.importe(), salida.importe()) << nacido;
                    }
                    mayor.Anota(salida.importe(), m.importe());
                    break;
                }
            }

            // 7. The capital is proportional to the base: another base, a whole multiple of it or any other,
            // gives the same capital for each euro, to the rounding of the two figures.
            Caso otraBase = caso;
            otraBase.base = entre(0, 1) == 0 ? caso.base * entre(2, 9) : entre(100, 500000);
            if (otraBase.base == caso.base) ++otraBase.base;
            const Salida o = Calcula(otraBase);
            EXPECT_TRUE(o.valorado) << o.mensaje;
            EXPECT_LE(std::fabs(o.importe() * caso.base - salida.importe() * otraBase.base),
                      MedioCentimo * (caso.base + otraBase.base))
                << otraBase.Base() << ": " << o.capital;
            proporcion.Anota(salida.importe(), o.importe());

            // 8. An incapacity's capital is its degree's percentage of the pension: another degree gives the
            // capital in the law's proportion.
            if (caso.causa != kMuerte) {
                Caso otroGrado = caso;
                otroGrado.causa = (caso.causa + entre(1, 2)) % 3;
                const Salida g = Calcula(otroGrado);
                EXPECT_TRUE(g.valorado) << g.mensaje;
                const double razon = PorcentajeGrado[otroGrado.causa] / PorcentajeGrado[caso.causa];
                EXPECT_NEAR(g.importe(), salida.importe() * razon, MedioCentimo * (1 + razon)) << g.capital;
                grado.Anota(salida.importe(), g.importe());
            }
        }
        if (HasFailure()) return;
    }
    // Most cases compare an older beneficiary, and no comparison finds equal figures most of the time.
    EXPECT_GT(2 * mayor.hechas, Casos);
    EXPECT_GT(10 * deLey, Casos) << "few cases of one life valued";
    EsperaDistintas({mayor, proporcion, grado});
}

}  // namespace

namespace {

// Day by day across each age limit, for every type that has one (a descendant covered until his 21st or
// 23rd birthday, the worker from his 16th), the others at ages far from any edge: refused on the side he is
// not covered, valued on the other (the day before a descendant's birthday with the figure of the same
// family a month younger), never at 0,00; the capital never rises as he grows older. A year is completed on
// the birthday, and born on a 29 February on the 28th in a common year (Código Civil art. 5.1: a term in
// years that ends in a month without its day ends on the month's last day).
TEST_F(PropiedadesCapital, DayByDayAcrossEachAgeLimit) {
    const auto caso = [](int causa, int tipo, const Date& referencia) {
        Caso c;
        c.causa = causa;
        c.tipo = tipo;
        c.referencia = referencia;
        c.anios = 2;
        c.dias1 = 3000;
        c.nacimientos = {referencia.addYears(-40), referencia.addYears(-45), Date(), referencia.addYears(-10),
                         referencia.addYears(-12)};
        return c;
    };
    // Who is swept: the worker (in the widow(er)'s box), or a type's first descendant.
    std::vector<std::pair<int, int>> limites = {{1, 0}};
    for (int tipo = 0; tipo < 17; ++tipo)
        if (LimiteDelTipo(v->Papel.list(tipo))) limites.push_back({kMuerte, tipo});
    for (const auto& [causa, tipo] : limites) {
        const int limite = causa == kMuerte ? LimiteDelTipo(v->Papel.list(tipo)) : 16;
        const std::size_t caja = causa == kMuerte ? 2 : 0;
        // Three dates of reference: an ordinary one, a month of days about the birthday and a day of each month
        // for two years on the side where he is covered (the ages the tables read move on by the month); the
        // 28 February of the first year from 2003 in which one born on a 29 February reaches the limit, and a
        // 30 March, the eve of the birthday of one born on a 31st, a week about each.
        int anio = 2003;
        while (!Date::isLeapYear(anio - limite)) ++anio;
        const std::pair<Date, int> barridos[] = {
            {Date::fromYmd(2005, 4, 4), 35}, {Date::fromYmd(anio, 2, 28), 7}, {Date::fromYmd(2005, 3, 30), 7}};
        for (const auto& [referencia, dias] : barridos) {
            Caso c = caso(causa, tipo, referencia);
            SCOPED_TRACE(c.describe());
            const Date cumple = referencia.addYears(-limite);
            std::optional<Salida> anterior;
            for (Date d = cumple.addYears(2); d >= cumple.addYears(-2); d = d.addDays(-1)) {
                const bool cumplido = d.addYears(limite) <= referencia;
                const bool cubierto = causa == kMuerte ? !cumplido : cumplido;
                if (std::abs(d.daysUntil(cumple)) > dias && !(dias == 35 && cubierto && d.day() == 15)) continue;
                c.nacimientos[caja] = d;
                const Salida s = Calcula(c);
                if (cubierto) {
                    EXPECT_TRUE(s.valorado) << plat::formatDate(d, "dd-mm-yyyy") << ": " << s.mensaje;
                    EXPECT_GT(s.importe(), 0) << plat::formatDate(d, "dd-mm-yyyy");
                } else {
                    EXPECT_FALSE(s.valorado) << plat::formatDate(d, "dd-mm-yyyy");
                }
                if (causa == kMuerte && d.addYears(limite) == referencia.addDays(1)) {
                    Caso unMesMenor = c;
                    unMesMenor.nacimientos[caja] = d.addMonths(1);
                    EXPECT_EQ(Calcula(unMesMenor).capital, s.capital) << plat::formatDate(d, "dd-mm-yyyy");
                }
                if (anterior && anterior->valorado && s.valorado && !PuedeSubir(c, static_cast<int>(caja))) {
                    EXPECT_LE(s.importe(), anterior->importe()) << plat::formatDate(d, "dd-mm-yyyy");
                }
                anterior = s;
            }
            if (HasFailure()) return;
        }
    }
}

// Year by year along the life tables a capital reads: the widow(er) alone along the survivors' table, from
// his second year (past the infant mortality of the first) to its last age, 104; the worker from his 16th
// birthday to the last age the tables keep for a declaration the same year as the accident or five years
// later (102, 97). A life annuity is worth less with each year of age, as every line of the 2005 tables
// shows: each year older values the same base strictly lower, so a line out of its place shows as a rise.
TEST_F(PropiedadesCapital, YearByYearAlongTheLifeTables) {
    const Date referencia = Date::fromYmd(2005, 3, 1);
    struct Barrido {
        int causa, tipo, anios, desde, hasta;
    };
    const Barrido barridos[] = {{kMuerte, 2, 0, 2, 104}, {1, 0, 0, 16, 102}, {1, 0, 5, 16, 97}};
    for (const Barrido& b : barridos) {
        Caso c;
        c.causa = b.causa;
        c.tipo = b.tipo;
        c.referencia = referencia;
        c.anios = b.anios;
        std::optional<double> anterior;
        for (int edad = b.desde; edad <= b.hasta; ++edad) {
            c.nacimientos[0] = referencia.addYears(-edad);
            SCOPED_TRACE(c.describe());
            const Salida s = Calcula(c);
            ASSERT_TRUE(s.valorado) << s.mensaje;
            if (anterior) {
                EXPECT_LT(s.importe(), *anterior);
            }
            anterior = s.importe();
        }
    }
}

}  // namespace

namespace {

// The tables' figures as the note of every capital states them, at 5 % a year: the annuity-certain of the
// years a descendant has left to his limit age (21, or 23) is the sum of 1,05^-t over them, to the table's
// five decimals, and 0 from the limit on; a temporary life annuity on him is never worth more than that
// annuity-certain; every whole-life annuity, of the survivors and of the disabled worker, is worth at least
// its first payment and less than the perpetuity of 21.
TEST_F(PropiedadesCapital, TheTablesValueAtFivePerCentAsTheNoteSays) {
    Caso c;
    c.tipo = kViudo;
    c.referencia = Date::fromYmd(2005, 3, 1);
    c.nacimientos[0] = c.referencia.addYears(-60);
    ASSERT_TRUE(Calcula(c).valorado);
    EXPECT_NE(v->Conclusion().text().find("considerando un 5 por 100 anual de interés de"), std::string::npos);

    const double v1 = 1 / (1 + Interes);
    for (const int limite : {21, 23}) {
        const int columna = limite == 21 ? 1 : 2;
        for (int edad = 0; edad <= 22; ++edad) {
            SCOPED_TRACE("límite " + std::to_string(limite) + ", edad " + std::to_string(edad));
            double cierta = 0;
            for (int t = 0; t < limite - edad; ++t) cierta += std::pow(v1, t);
            EXPECT_NEAR(Tabla("tarif9.nom", 2, edad + 1, columna), cierta, 0.000005 + 1e-7);
            EXPECT_LE(Tabla("tarif4.nom", 2, edad + 1, columna), Tabla("tarif9.nom", 2, edad + 1, columna));
        }
    }
    const double perpetua = 1 / (1 - v1);
    for (const auto& [fichero, ultima] : {std::pair{"tarif1.nom", 104}, std::pair{"tarif2.nom", 102}})
        for (int edad = 0; edad <= ultima; ++edad) {
            const float valor = Tabla(fichero, 3, edad + 1, 1);
            EXPECT_GE(valor, 1) << fichero << " " << edad;
            EXPECT_LT(valor, perpetua) << fichero << " " << edad;
        }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "comun/Escenarios.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "test_InvaVentana.h"

// Bounds and directions every sound disability figure of 2005 keeps, checked on cases drawn at random
// (seeded, so that a failure repeats) and run through the window as the user runs them: the data screen,
// the bases screens, the rules and the scenario file.
namespace {

constexpr double Maxima = 2159.12;
struct Minimos {
    double conConyuge, sinConyuge;
};
constexpr Minimos Desde65 = {524.01, 438.71};
constexpr Minimos De60a64 = {489.72, 408.78};
constexpr double FactorGranInvalidez = 1.5;
// Total disability's share of the base; the other degrees take the whole base.
constexpr double PorcentajeTotal = 0.55;
// The severe minimums keep their thousandths: the figures are compared to the thousandth.
constexpr double Tolerancia = 0.0005;

struct Tramo {
    plat::Date desde, hasta;
};

// One applicant: degree, cause and regime by list index, the amounts in cents.
struct Solicitante {
    int grado = 0, causa = 0, regimen = 0;
    bool alta = true, conyuge = false, persona = false, desglosadas = true;
    plat::Date nac, inv;
    std::vector<Tramo> periodos;
    int horas = 0, horas10 = 0;
    double ultimaBase = 0, sumaBases = 0;
    std::array<double, 96> bases{};

    // Every amount typed raised by `factor`, still in cents.
    Solicitante Elevado(double factor) const {
        const auto eleva = [factor](double x) { return std::round(x * factor * 100) / 100; };
        Solicitante c = *this;
        c.ultimaBase = eleva(ultimaBase);
        c.sumaBases = eleva(sumaBases);
        for (double& b : c.bases) b = eleva(b);
        return c;
    }
    std::string describe() const {
        std::ostringstream o;
        o << "grado " << grado << ", causa " << causa << ", régimen " << regimen << (alta ? ", alta" : ", sin alta")
          << (conyuge ? ", cónyuge" : "") << (persona ? ", asistente" : "") << ", nacido "
          << plat::formatDate(nac, "dd-mm-yyyy") << ", dictamen " << plat::formatDate(inv, "dd-mm-yyyy")
          << ", última base " << ultimaBase << ", suma " << sumaBases << (desglosadas ? ", bases una a una" : "")
          << ", horas " << horas << "/" << horas10;
        for (const Tramo& p : periodos)
            o << ", del " << plat::formatDate(p.desde, "dd-mm-yyyy") << " al " << plat::formatDate(p.hasta, "dd-mm-yyyy");
        return o.str();
    }
};

Solicitante Genera(std::mt19937& azar) {
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Solicitante c;
    // Total disability twice as often as each other degree: its minimums change with the age.
    constexpr int grados[] = {0, 1, 1, 2, 3};
    c.grado = grados[entre(0, 4)];
    c.causa = entre(0, 2);
    c.regimen = entre(0, 3);
    c.alta = entre(0, 3) != 0;
    c.conyuge = entre(0, 1) == 1;
    c.persona = entre(0, 1) == 1;
    c.desglosadas = entre(0, 1) == 1;
    c.inv = plat::Date::fromYmd(2003, 1, 1).addDays(entre(0, 880));
    // Ages from 15 to 70; one case in two within five years of the 60th or 65th birthday, where the
    // minimums of total disability change; one in six born on a 29 February, a birthday most years lack.
    if (entre(0, 1) == 0) {
        const int edad = entre(0, 1) == 0 ? 60 : 65;
        c.nac = c.inv.addDays(-static_cast<int>(edad * 365.25) + entre(-5 * 365, 5 * 365));
    } else {
        c.nac = c.inv.addDays(-entre(15 * 365, 70 * 365));
    }
    if (entre(0, 5) == 0) c.nac = plat::Date::fromYmd(1936 + 4 * entre(0, 12), 2, 29);
    // Up to three periods one after another from the 16th birthday, none past the disability date.
    plat::Date desde = c.nac.addDays(16 * 365 + 5 + entre(0, 3000));
    for (int i = entre(0, 3); i > 0 && desde <= c.inv; --i) {
        const plat::Date hasta = std::min(desde.addDays(entre(30, 7000)), c.inv);
        c.periodos.push_back({desde, hasta});
        desde = hasta.addDays(entre(1, 1500));
    }
    if (entre(0, 3) == 0) {
        c.horas = entre(0, 9000);
        c.horas10 = entre(0, c.horas);
    }
    // A month's base: one case in two where the minimums lift the pensions, else up to past the maximum.
    const double nivel = entre(0, 1) == 0 ? entre(200, 1000) : entre(1000, 4500);
    // Within a fifth of x, in cents.
    const auto cerca = [&](double x) { return std::round(x * entre(80, 120)) / 100; };
    // The box beside the last base holds a daily base (partial), an annual salary (accident at work) or the
    // sum of 24 months (non-work accident).
    c.ultimaBase = cerca(c.grado == 0 ? nivel / 30 : c.causa == 0 ? nivel * 12 : nivel * 28);
    c.sumaBases = cerca(nivel * 112);
    // One month in ten empty: a gap.
    for (double& b : c.bases) b = entre(0, 9) == 0 ? 0 : cerca(nivel);
    return c;
}

// What a case comes to.
struct Resultado {
    bool derecho = false;
    std::optional<double> base;     // the regulatory base quoted
    std::optional<double> importe;  // the monthly pension, or partial disability's lump sum
    std::string texto;
};

std::optional<double> Cifra(const std::string& texto, const char* patron) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex(patron))) return std::nullopt;
    return plat::Regional::parseNumber(m[1].str());
}

// The minimum the rules give a pension: total disability from 60 (a higher one from 65), absolute at any
// age, severe one and a half times absolute's, each with a spouse to support or without.
double Minimo(const Solicitante& c) {
    const auto cual = [&](const Minimos& m) { return c.conyuge ? m.conConyuge : m.sinConyuge; };
    if (c.grado == 1) {
        const int edad = General::AniosCompletos(c.nac, c.inv);
        return edad >= 65 ? cual(Desde65) : edad >= 60 ? cual(De60a64) : 0;
    }
    return cual(Desde65) * (c.grado == 3 ? FactorGranInvalidez : 1);
}

// Total disability's band of minimums by age.
int BandaDeEdad(const Solicitante& c) {
    const int edad = General::AniosCompletos(c.nac, c.inv);
    return edad >= 65 ? 2 : edad >= 60 ? 1 : 0;
}

// 1. A pension lies between the minimum the rules give its degree, age and family and the year's maximum;
// a minimum lifts only a pension below it, and only to itself. Provisos: partial disability is a lump sum of
// 24 months of its daily base, outside the pensions' bounds; a severe disability with a paid carer adds half
// the pension after both bounds, the maximum's half included.
void Cotas(const Solicitante& c, const Resultado& r) {
    if (!r.derecho || c.grado == 0) return;
    ASSERT_TRUE(r.base) << r.texto;
    ASSERT_TRUE(r.importe) << r.texto;
    const double tasa = c.grado == 1 ? PorcentajeTotal : 1;
    const auto asistente = [&](double p) { return c.grado == 3 && c.persona ? p + General::Redondea(p / 2, 2) : p; };
    const double minimo = Minimo(c);
    EXPECT_GE(*r.importe, asistente(minimo) - Tolerancia) << r.texto;
    EXPECT_LE(*r.importe, asistente(Maxima) + Tolerancia) << r.texto;
    EXPECT_LE(*r.importe, asistente(std::max(General::Redondea(*r.base * tasa, 2), minimo)) + Tolerancia) << r.texto;
}

class PropiedadesInvalidez : public VentanaInvalidez {
protected:
    // A new case typed over the data screen and the bases screens, then the arrows to the conclusions.
    void Escribe(const Solicitante& c) {
        v->BotonNuevo()->userClick();
        VentanaInvalidez::Caso(c.grado, c.causa, c.regimen, c.nac, c.inv, c.alta);
        v->InvaConyuge.setValue(c.conyuge ? 1 : 0);
        v->InvaPersona.setValue(c.persona ? 1 : 0);
        for (std::size_t i = 0; i < c.periodos.size(); ++i)
            Periodo(static_cast<int>(i), c.periodos[i].desde, c.periodos[i].hasta);
        v->HorasTP.setText(std::to_string(c.horas));
        v->HorasTP10.setText(std::to_string(c.horas10));
        v->InvaUltimaBase.setText(plat::Regional::numberText(c.ultimaBase));
        v->InvaBasesDesglosadas.setValue(c.desglosadas ? 1 : 0);
        v->InvaSumaBases.setText(plat::Regional::numberText(c.sumaBases));
        for (int k = 1; k <= 96; ++k) v->InvaBase[k].setText(plat::Regional::numberText(c.bases[k - 1]));
    }
    Resultado Calcula(const Solicitante& c) {
        Escribe(c);
        return Avanza();
    }
    // Screen 0 forward to the conclusions through whichever bases screens the case needs.
    Resultado Avanza() {
        ui->boxes.clear();
        v->Navegacion("InvaSig0").userClick();
        for (const char* flecha : {"InvaSig1", "InvaSig2"})
            if (v->Subtitulo().caption().rfind("Bases de cotización", 0) == 0) v->Navegacion(flecha).userClick();
        EXPECT_EQ(v->Subtitulo().caption(), "CONCLUSIONES SOBRE LA PENSIÓN DE INCAPACIDAD PERMANENTE");
        EXPECT_EQ(mensajes(), std::vector<std::string>{});
        Resultado r;
        r.texto = v->InvaConclusion().text();
        r.derecho = v->Resultado;
        r.base = Cifra(r.texto, "La base reguladora es de ([0-9.,]+) €");
        r.importe = Cifra(r.texto, v->InvaInvalidez.listIndex() == 0 ? "La PRESTACION TOTAL es de ([0-9.,]+) €"
                                                                      : "PENSIÓN VITALICIA de ([0-9.,]+) €");
        if (r.derecho) {
            EXPECT_TRUE(r.importe) << r.texto;
        }
        return r;
    }
};

}  // namespace

TEST_F(PropiedadesInvalidez, EveryCaseKeepsTheBoundsAndDirectionsOfASoundPension) {
    std::mt19937 azar(2005);
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    for (int n = 0; n < 80; ++n) {
        const Solicitante c = Genera(azar);
        SCOPED_TRACE(c.describe());
        const Resultado r = Calcula(c);
        if (HasFailure()) return;

        // 1. The case within the bounds of a pension (Cotas), as the raised and the later case below.
        Cotas(c, r);

        // 2. Every amount typed raised by one factor never lowers the regulatory base, and a higher base
        // never a pension (nor partial disability's lump sum); the amounts never decide the right. An empty
        // month stays a gap: raising a gap to less than its month's minimum would lower the base, as the
        // general regime counts a gap as that minimum.
        const Solicitante elevado = c.Elevado(1 + entre(1, 30) / 20.0);
        const Resultado alta = Calcula(elevado);
        Cotas(elevado, alta);
        EXPECT_EQ(alta.derecho, r.derecho) << alta.texto;
        if (r.derecho && alta.derecho) {
            if (r.base) {
                EXPECT_GE(alta.base.value_or(0), *r.base) << alta.texto;
            }
            EXPECT_GE(alta.importe.value_or(0), *r.importe - Tolerancia) << r.texto << "\n" << alta.texto;
        }

        // 3. A later disability date within the year changes no figure of a case whose regulatory base it
        // leaves as it was. Provisos: it may give or take away the right (the periods it counts are those of
        // the years before it), and in total disability the age it brings may move the pension into another
        // band of minimums (60, 65).
        Solicitante despues = c;
        despues.inv = std::min(c.inv.addDays(entre(1, 365)), plat::Date::fromYmd(2005, 12, 31));
        const Resultado tarde = Calcula(despues);
        Cotas(despues, tarde);
        if (r.derecho && tarde.derecho && tarde.base == r.base &&
            !(c.grado == 1 && BandaDeEdad(despues) != BandaDeEdad(c))) {
            EXPECT_NEAR(tarde.importe.value_or(0), *r.importe, Tolerancia) << r.texto << "\n" << tarde.texto;
        }

        // 4. A case saved and loaded gives the same conclusions, figures and words (one case in four: a save
        // costs more than the rest of the case together).
        if (n % 4 == 0) {
            Escribe(c);
            Graba(*ui, *v, "Caso " + std::to_string(n));
            v->BotonNuevo()->userClick();
            Carga(*ui, *v, "Caso " + std::to_string(n));
            EXPECT_EQ(Avanza().texto, r.texto);
        }
        if (HasFailure()) return;
    }
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pensions/Jubilacion.h"
#include "shared/General.h"
#include "test_JubiVentana.h"

// Bounds and directions every sound retirement pension keeps, checked on applicants drawn at random
// (seeded, so that a failure repeats) and run through the window: the data step, the bases, the rules
// and the scenario file.
namespace {

using plat::Date;

// 2005, euros a month: the maximum; the minimums from 65 (or on replacement at 64) and under 65, with
// and without a dependent spouse.
constexpr double Maxima = 2159.12;
constexpr double Minimo65Conyuge = 524.01, Minimo65 = 438.71;
constexpr double MinimoMenor65Conyuge = 489.72, MinimoMenor65 = 408.78;
constexpr double Centimo = 0.01;
// List positions of the regimes that change the bounds.
constexpr int Sustitucion = 4, Parcial = 5;

struct Tramo {
    Date desde, hasta;
};

struct Solicitante {
    Date nac, jub;
    int regimen = 0;
    std::vector<Tramo> periodos;  // oldest first
    bool conyuge = false, voluntario = false;
    int horas = 0, horas15 = 0;  // part-time hours, in all and in the last 15 years
    int reduccion = 0;           // partial retirement: the % of the working day given up
    bool desglosadas = false;
    double suma = 0;            // the sum of the bases
    std::vector<double> bases;  // month i at [i - 1]; 0 a month without a base

    std::string describe() const {
        const auto f = [](const Date& d) { return plat::formatDate(d, "dd-mm-yyyy"); };
        std::ostringstream o;
        o << "nacido " << f(nac) << ", jubilación " << f(jub) << ", régimen " << regimen << ", periodos";
        for (const Tramo& t : periodos) o << " " << f(t.desde) << " a " << f(t.hasta);
        o << (conyuge ? ", cónyuge" : "") << (voluntario ? ", voluntario" : "") << ", horas " << horas << "/"
          << horas15 << ", reducción " << reduccion;
        if (desglosadas) {
            o << ", bases " << bases[0] << ", " << bases[1] << "... huecos";
            for (std::size_t i = 0; i < bases.size(); ++i)
                if (bases[i] == 0) o << " " << i + 1;
        } else {
            o << ", suma " << suma;
        }
        return o.str();
    }
};

int Entre(std::mt19937& azar, int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

// Applicants of 60 to 68 retiring in 2001 to 2007 (mostly 2005), in any regime, with a career of 12 to 42
// years in one to three periods that ends near the retirement or, one time in five, long before it.
Solicitante Genera(std::mt19937& azar) {
    const auto entre = [&](int a, int b) { return Entre(azar, a, b); };
    Solicitante s;
    s.jub = Date::fromYmd(entre(0, 2) == 0 ? entre(2001, 2007) : 2005, entre(1, 12), entre(1, 28));
    s.nac = s.jub.addYears(-entre(60, 68)).addDays(-entre(0, 364));
    s.regimen = entre(0, 5);
    const int fin = static_cast<int>(s.jub.serial()) - (entre(0, 4) == 0 ? entre(91, 4000) : entre(0, 60));
    const int inicio = std::max(static_cast<int>(s.nac.addYears(14).serial()), fin - entre(12 * 365, 42 * 365));
    std::vector<int> cortes = {inicio, fin};
    for (int n = entre(1, 3); n > 1; --n) cortes.push_back(entre(inicio, fin));
    std::sort(cortes.begin(), cortes.end());
    for (std::size_t i = 0; i + 1 < cortes.size(); ++i) {
        const int desde = std::min(cortes[i] + (i > 0 ? entre(1, 400) : 0), cortes[i + 1]);
        s.periodos.push_back({Date(desde), Date(cortes[i + 1])});
    }
    s.conyuge = entre(0, 1) == 1;
    s.voluntario = entre(0, 2) == 0;
    if (entre(0, 1) == 0) {
        s.horas = entre(1, 3000);
        s.horas15 = entre(0, s.horas);
    }
    if (s.regimen == Parcial) s.reduccion = entre(25, 85);
    // Bases of a pension near the minimums, in the middle or near the maximum, alike often.
    const int tramo = entre(0, 2);
    const int nivel = tramo == 0 ? entre(100, 700) : tramo == 1 ? entre(700, 1800) : entre(1800, 3500);
    s.desglosadas = entre(0, 3) == 0;
    s.suma = 210.0 * nivel;
    for (int i = 0; i < RegistroJubilacion::TotalBases; ++i)
        s.bases.push_back(entre(0, 9) == 0 ? 0 : nivel * entre(80, 120) / 100.0);
    return s;
}

// What the conclusions say: the right, the amount (0 without it) and the figures it comes from.
struct Pension {
    bool derecho = false;
    double importe = 0;
    int edad = 0;
    double base = 0, porcentaje = 0, coeficiente = 1, incremento = 0;
    std::string texto;
};

class PropiedadesJubilacion : public VentanaJubilacion {
protected:
    // The applicant typed into a new case and taken to the conclusions.
    Pension Calcula(const Solicitante& s) {
        v->BotonNuevo()->userClick();
        Caso(s.nac, s.jub, s.regimen);
        v->JubiConyuge.setValue(s.conyuge ? 1 : 0);
        v->JubiVoluntario.setValue(s.voluntario ? 1 : 0);
        v->JubiRedJor.setText(std::to_string(s.reduccion));
        v->HorasTP.setText(s.horas != 0 ? std::to_string(s.horas) : "");
        v->HorasTP15.setText(s.horas15 != 0 ? std::to_string(s.horas15) : "");
        for (std::size_t i = 0; i < s.periodos.size(); ++i)
            Periodo(static_cast<int>(i), s.periodos[i].desde, s.periodos[i].hasta);
        v->Navegacion("JubiSig0").userClick();
        v->JubiBasesDesglosadas.setValue(s.desglosadas ? 1 : 0);
        if (s.desglosadas) {
            for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i)
                v->JubiBase[i].setText(plat::Regional::format(s.bases[i - 1], "0.00"));
        } else {
            v->JubiSumaBases.setText(plat::Regional::format(s.suma, "0.00"));
        }
        SigueHastaConclusiones();
        return Lee();
    }
    // The data step and the bases hold the applicant as typed (amounts compared as numbers).
    void MuestraComoTecleado(const Solicitante& s) {
        const auto fecha = [](const Date& d) { return plat::formatDate(d, "dd-mm-yyyy"); };
        const auto numero = [](const plat::TextBox& c) { return General::ADoble(c.text()); };
        EXPECT_EQ(v->JubiFechaNac.valueText(), fecha(s.nac));
        EXPECT_EQ(v->JubiFechaJub.valueText(), fecha(s.jub));
        EXPECT_EQ(v->JubiRegimen.listIndex(), s.regimen);
        EXPECT_EQ(v->JubiConyuge.value(), s.conyuge ? 1 : 0);
        EXPECT_EQ(v->JubiVoluntario.value(), s.voluntario ? 1 : 0);
        EXPECT_EQ(numero(v->JubiRedJor), s.reduccion);
        EXPECT_EQ(numero(v->HorasTP), s.horas);
        EXPECT_EQ(numero(v->HorasTP15), s.horas15);
        for (std::size_t i = 0; i < s.periodos.size(); ++i) {
            EXPECT_EQ(v->JubiPerDesde[static_cast<int>(i)].text(), fecha(s.periodos[i].desde));
            EXPECT_EQ(v->JubiPerHasta[static_cast<int>(i)].text(), fecha(s.periodos[i].hasta));
        }
        EXPECT_EQ(v->JubiBasesDesglosadas.value(), s.desglosadas ? 1 : 0);
        if (s.desglosadas) {
            for (int i = 1; i <= RegistroJubilacion::TotalBases; ++i) EXPECT_EQ(numero(v->JubiBase[i]), s.bases[i - 1]) << i;
        } else {
            EXPECT_EQ(numero(v->JubiSumaBases), s.suma);
        }
    }
    Pension Lee() {
        EXPECT_TRUE(mensajes().empty()) << mensajes().front();
        Pension p;
        p.texto = v->JubiConclusion().text();
        p.derecho = v->Resultado;
        p.edad = static_cast<int>(ImporteTras("jubilarse a los ").value_or(-1));
        if (!p.derecho) return p;
        const auto cifra = [&](std::initializer_list<const char*> delante) {
            const auto x = PrimerImporteTras(delante);
            if (!x) ADD_FAILURE() << "sin " << *delante.begin() << "\n" << p.texto;
            return x.value_or(0);
        };
        p.importe = cifra({"La cuantía de la pensión es de ", "siendo por tanto \r\nde "});
        // With an estimated price index the base is brought to today's money: that one is used.
        p.base = cifra({"equivalentes a ", "siendo la base reguladora de "});
        p.porcentaje = cifra({"El porcentaje a aplicar sobre la base reguladora es de "});
        p.coeficiente = ImporteTras("coeficiente reductor en la pensión (").value_or(1);
        p.incremento = ImporteTras("La pensión se incrementará en un ").value_or(0);
        return p;
    }
};

TEST_F(PropiedadesJubilacion, EveryApplicantKeepsTheBoundsOfASoundPension) {
    Arranque::PensionesFuturas = true;
    std::mt19937 azar(1971);
    const auto entre = [&](int a, int b) { return Entre(azar, a, b); };
    for (int n = 0; n < 24; ++n) {
        const Solicitante s = Genera(azar);
        SCOPED_TRACE(s.describe());
        const Pension r = Calcula(s);
        if (HasFailure()) return;

        // 1. The case saved and loaded shows what was typed and gives the same conclusions (the
        // conclusions one case in four: the record is the same whatever the case).
        GrabaYCarga("Caso " + std::to_string(n));
        MuestraComoTecleado(s);
        if (n % 4 == 0) {
            v->Navegacion("JubiSig0").userClick();
            SigueHastaConclusiones();
            EXPECT_EQ(Lee().texto, r.texto);
        }

        if (r.derecho) {
            const float factor =
                s.jub.year() > 2005 ? plat::Regional::toSingle(std::pow(1.02, s.jub.year() - 2005)) : 1.0f;
            const bool de65 = r.edad >= 65 || s.regimen == Sustitucion;
            const double minimo = General::Redondea(
                factor * (de65 ? (s.conyuge ? Minimo65Conyuge : Minimo65)
                               : (s.conyuge ? MinimoMenor65Conyuge : MinimoMenor65)),
                2);
            const double maximo = General::Redondea(factor * Maxima, 2);
            // Partial retirement pays the share of the working day given up, taken after the minimum and
            // the maximum: its bounds are theirs at that share.
            const double parte = s.regimen == Parcial ? (100 - s.reduccion) / 100.0 : 1;
            // The base's share: its percentage for the years, with the increase for retiring after 65.
            const double cuota = r.base * r.porcentaje / 100 * (1 + r.incremento / 100);

            // 2. The pension lies between the minimum of its age and spouse and the maximum.
            EXPECT_GE(r.importe, minimo * parte - Centimo) << r.texto;
            EXPECT_LE(r.importe, maximo * parte + Centimo) << r.texto;
            // 3. It is never more than the base's share unless the minimum lifts it, and the reduction
            // for an early retirement is all it takes off that share unless the maximum cuts it.
            EXPECT_LE(r.importe, std::max(minimo, cuota) * parte + Centimo) << r.texto;
            EXPECT_GE(r.importe, std::min(maximo, cuota * r.coeficiente) * parte - Centimo) << r.texto;
            EXPECT_LE(r.porcentaje, 100);
            EXPECT_GE(r.coeficiente, 0.6);
            EXPECT_LE(r.coeficiente, 1);
        }

        // 4. More years never give a lower pension: a career begun earlier (never before 14), or, every
        // other case and when it cannot begin earlier, more hours under part-time contracts (in the last 15
        // years too).
        Solicitante mas = s;
        const double primerDia = s.nac.addYears(14).serial();
        mas.periodos[0].desde = Date(std::max(primerDia, s.periodos[0].desde.serial() - entre(30, 4000)));
        if (mas.periodos[0].desde.serial() == s.periodos[0].desde.serial() || n % 2 == 1) {
            mas.periodos[0].desde = s.periodos[0].desde;
            const int horas = entre(100, 3000);
            mas.horas += horas;
            mas.horas15 += horas;
        }
        EXPECT_GE(Calcula(mas).importe, r.importe) << "desde " << plat::formatDate(mas.periodos[0].desde, "dd-mm-yyyy")
                                                   << ", horas " << mas.horas << "/" << mas.horas15;

        // 5. Higher bases never give a lower pension: every base, or their sum, raised alike (a month
        // without a base stays without one); or, one time in two, a base typed into a month of the period
        // that had none. Proviso: a month without a base counts the minimum base of its month (outside
        // the self-employed, farm and domestic regimes), so a base typed there raises nothing unless it
        // reaches that minimum: the one typed here does.
        std::vector<int> huecos;
        for (int i = 0; i < Jubilacion::MesesBaseReguladora; ++i)
            if (s.bases[i] == 0) huecos.push_back(i);
        Solicitante altas = s;
        if (s.desglosadas && !huecos.empty() && entre(0, 1) == 0) {
            altas.bases[huecos[entre(0, static_cast<int>(huecos.size()) - 1)]] = entre(700, 3000);
        } else {
            const double alza = 1 + entre(1, 50) / 100.0;
            altas.suma = General::Redondea(s.suma * alza, 2);
            for (double& b : altas.bases) b = General::Redondea(b * alza, 2);
        }
        EXPECT_GE(Calcula(altas).importe, r.importe) << altas.describe();
        if (HasFailure()) return;
    }
}

}  // namespace

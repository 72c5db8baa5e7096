#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "comun/Comparaciones.h"
#include "platform/Regional.h"
#include "test_MuerteVentana.h"

// Bounds and directions every sound family of survivors keeps, checked on deaths drawn at random (seeded,
// so that a failure repeats) and run through the window: the data screen, the rules and the scenario file.
namespace {

using plat::Date;

// Ley 2/2004, de Presupuestos Generales del Estado para 2005, euros a month of the yearly figures in 14
// payments: art. 39, the most a pension pays (30.227,68 a year); art. 44.Cinco, the minimum pensions: a
// widow(er) of 65 or more 6.141,94, of 60 to 64 (or under 60 with family burdens) 5.722,92, under 60
// 4.566,80; an orphan, and each relative, 1.856,68 a beneficiary.
constexpr double Maxima = 2159.12;
constexpr double MinimoViudo65 = 438.71, MinimoViudo60 = 408.78, MinimoViudoMenor60 = 326.2;
constexpr double MinimoOrfandad = 132.62;  // also each relative's
// The same article for relatives with no widow(er) nor orphan: one alone under 65 takes 4.566,80; several
// share 2.710,12 a year over each one's minimum.
constexpr double MinimoFamiliarSolo = 326.2, IncrementoFamiliares = 193.58;
// A figure as written, to the cent.
constexpr double Centimo = 0.005;
constexpr int Desempleo = 9, TiempoParcial = 10;
constexpr int EnfermedadComun = 1;
const std::string HorasFuera = "El número no es correcto. Debe introducir un número entre 0 y 1826";

struct Tramo {
    Date desde, hasta;
};

struct Fallecido {
    int situacion = 1, causa = 1;
    Date muerte, concesion;
    double importe = 0;
    bool viudo = false, cargas = false, varios = false;
    int edad = 99, hijos = 0, familiares = 0, subsidio = 0, horas = 0;
    std::vector<Tramo> periodos;  // at most five: the sixth row is left for one more

    // The widow(er)'s percentage of the base, which passes to the orphans when there is none: 52 %, 70 % with
    // family burdens (Decreto 3158/1966, art. 31, as RD 1465/2001 left it); each orphan's a fifth (art. 36).
    double porcentaje() const { return cargas ? 0.7 : 0.52; }
    // The orphans and relatives share what a widow(er) takes: one is left, or the deceased drew an
    // unemployment subsidy.
    bool conViudo() const { return viudo || situacion == Desempleo; }
    std::string describe() const {
        const auto f = [](const Date& d) { return plat::formatDate(d, "dd-mm-yyyy"); };
        std::ostringstream o;
        o << "situación " << situacion << ", causa " << causa << ", muerte " << f(muerte) << ", concesión "
          << f(concesion) << ", importe " << importe << (viudo ? ", viudo" : "") << (cargas ? ", cargas" : "")
          << (varios ? ", varios" : "") << ", edad " << edad << ", hijos " << hijos << ", familiares " << familiares
          << ", subsidio " << subsidio << ", horas " << horas << ", periodos";
        for (const Tramo& t : periodos) o << " " << f(t.desde) << " a " << f(t.hasta);
        return o.str();
    }
};

int Entre(std::mt19937& azar, int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

// A period of 30 to 6000 days ending up to `atras` days before the death.
Tramo PeriodoAntes(std::mt19937& azar, const Date& muerte, int atras) {
    const Date hasta = muerte.addDays(-Entre(azar, 0, atras));
    return {hasta.addDays(-Entre(azar, 30, 6000)), hasta};
}

// Deaths of the first half of 2005 in every situation and of every cause, with or without a widow(er),
// up to seven orphans and four relatives, and none to four periods of contribution.
Fallecido Genera(std::mt19937& azar) {
    const auto entre = [&](int a, int b) { return Entre(azar, a, b); };
    Fallecido f;
    f.situacion = entre(1, 10);
    f.causa = entre(1, 5);
    f.muerte = Date::fromYmd(2005, entre(1, 5), entre(1, 28));
    f.concesion = Date::fromYmd(entre(1985, 2005), entre(1, 12), 1);
    // A pensioner's base is the monthly one of the pension; otherwise 24 months of bases or a year's wage.
    const bool pensionista = f.situacion >= 2 && f.situacion <= 5;
    f.importe = (pensionista ? entre(150, 4000) : entre(2000, 90000)) + entre(0, 99) / 100.0;
    f.viudo = entre(0, 1) == 1;
    f.edad = entre(20, 90);
    f.cargas = entre(0, 2) == 0;
    f.varios = entre(0, 4) == 0;
    f.hijos = entre(0, 2) == 0 ? 0 : entre(1, 7);
    f.familiares = entre(0, 2) == 0 ? entre(1, 4) : 0;
    f.subsidio = entre(0, 3) == 0 ? entre(1, 2) : 0;
    f.horas = entre(0, 1826);
    for (int n = entre(0, 4); n > 0; --n) f.periodos.push_back(PeriodoAntes(azar, f.muerte, 3000));
    return f;
}

// What the conclusions give each member (the widow(er)'s only when one is left).
struct Familia {
    bool derecho = false;
    double base = 0, viudo = 0, huerfano = 0, familiar = 0, subsidio = 0;
    std::string texto;

    // The pensions of the family together: the relatives' subsidy is a temporary payment, not a pension.
    double total(const Fallecido& f) const {
        return (f.viudo ? viudo : 0) + f.hijos * huerfano + f.familiares * familiar;
    }
};

class PropiedadesMuerte : public VentanaMuerte {
protected:
    // The death typed into a new case and taken to the conclusions.
    Familia Calcula(const Fallecido& f) {
        v->BotonNuevo()->userClick();
        Caso(f.situacion, f.causa, plat::Regional::format(f.importe, "0.00"), f.muerte);
        v->MuerteFechaPension.setValue(f.concesion);
        v->MuerteDejaViuda.setValue(f.viudo ? 1 : 0);
        v->MuerteEdadViuda.setText(std::to_string(f.edad));
        v->MuerteHayCargas.setValue(f.cargas ? 1 : 0);
        v->MuerteVariosConyuges.setValue(f.varios ? 1 : 0);
        v->MuerteHijos.setText(std::to_string(f.hijos));
        v->MuerteFamiliares.setText(std::to_string(f.familiares));
        v->MuerteFami2.setText(std::to_string(f.subsidio));
        v->HorasTP.setText(std::to_string(f.horas));
        for (std::size_t i = 0; i < f.periodos.size(); ++i)
            Periodo(static_cast<int>(i), plat::formatDate(f.periodos[i].desde, "dd-mm-yyyy"),
                    plat::formatDate(f.periodos[i].hasta, "dd-mm-yyyy"));
        VentanaMuerte::Calcula();
        return Lee();
    }
    Familia Lee() {
        EXPECT_TRUE(mensajes().empty()) << mensajes().front();
        Familia r;
        r.texto = v->MuerteConclusion().text();
        r.derecho = v->Resultado;
        r.base = PrimerImporteTras({"La base reguladora es de ", "es decir "}).value_or(0);
        r.viudo = ImporteTras("pensión vitalicia de ").value_or(0);
        r.huerfano = ImporteTras("Cada huérfano tiene derecho a una pensión de ").value_or(0);
        // A single relative has the minimum of 65 only at that age: the figure of the other ages is taken.
        r.familiar = PrimerImporteTras({"En los demás casos, el familiar tiene derecho a una pensión de ",
                                        "Cada familiar tiene derecho a una pensión de "})
                         .value_or(0);
        r.subsidio = ImporteTras("12 mensualidades\r\nde ").value_or(0);
        return r;
    }
};

TEST_F(PropiedadesMuerte, EveryFamilyKeepsTheBoundsOfSoundPensions) {
    Comparaciones huerfano{"un huérfano más"}, base{"una base más alta"};
    std::mt19937 azar(2005);
    const auto entre = [&](int a, int b) { return Entre(azar, a, b); };
    for (int n = 0; n < 100; ++n) {
        const Fallecido f = Genera(azar);
        SCOPED_TRACE(f.describe());
        const Familia r = Calcula(f);
        if (HasFailure()) return;
        // 1. The case saved and loaded gives the same conclusions.
        GrabaYCarga("Caso " + std::to_string(n));
        VentanaMuerte::Calcula();
        EXPECT_EQ(Lee().texto, r.texto);

        const double B = r.base, p = f.porcentaje();
        const int hijos = f.hijos, familiares = f.familiares;

        // Each member's minimum. The widow(er)'s rises at 60 and at 65, and with orphans; an orphan with no
        // widow(er) shares the widow(er)'s minimum with the others; relatives alone share an increase.
        const double minViudo = f.edad >= 65 ? MinimoViudo65
                                : f.edad >= 60 || hijos > 0 ? MinimoViudo60
                                                            : MinimoViudoMenor60;
        const double minHuerfano = MinimoOrfandad + (f.conViudo() ? 0 : MinimoViudoMenor60 / std::max(hijos, 1));
        const bool familiaresSolos = !f.conViudo() && hijos == 0;
        const double minFamiliar = !familiaresSolos ? MinimoOrfandad
                                   : familiares == 1 ? MinimoFamiliarSolo
                                                     : MinimoOrfandad + IncrementoFamiliares / std::max(familiares, 1);
        // Each member's share of the base: the widow(er)'s percentage; a fifth for each orphan, with the
        // widow(er)'s percentage shared when none is left; a fifth for each relative, or with none but
        // relatives, what a widow(er) and an orphan would take, shared.
        const double cuotaHuerfano = 0.2 * B + (f.conViudo() ? 0 : p * B / std::max(hijos, 1));
        const double cuotaFamiliar = familiaresSolos ? std::min((0.2 + p) * B, B / std::max(familiares, 1)) : 0.2 * B;

        if (r.derecho) {
            // 2. Every member's pension lies between its minimum and its share of the base, unless the
            // minimum lifts it; none above the maximum pension.
            if (f.viudo) {
                EXPECT_GE(r.viudo, minViudo - Centimo) << r.texto;
                EXPECT_LE(r.viudo, std::max(minViudo, p * B) + 2 * Centimo) << r.texto;
                EXPECT_LE(r.viudo, Maxima) << r.texto;
            }
            if (hijos > 0) {
                EXPECT_GE(r.huerfano, minHuerfano - Centimo) << r.texto;
                EXPECT_LE(r.huerfano, std::max(minHuerfano, cuotaHuerfano) + 2 * Centimo) << r.texto;
            }
            if (familiares > 0) {
                EXPECT_GE(r.familiar, minFamiliar - Centimo) << r.texto;
                EXPECT_LE(r.familiar, std::max(minFamiliar, cuotaFamiliar) + 2 * Centimo) << r.texto;
            }
            if (f.subsidio > 0) {
                EXPECT_GE(r.subsidio, MinimoOrfandad - Centimo) << r.texto;
                EXPECT_LE(r.subsidio, std::max(MinimoOrfandad, 0.2 * B) + Centimo) << r.texto;
            }

            // 3. The survivors' pensions together stay within the base, but for those a minimum lifts.
            // Proviso: with no widow(er) and fewer than three orphans each orphan takes a fifth and half the
            // widow(er)'s percentage; with family burdens (70 %) two orphans take 110 % of the base.
            const bool dosHuerfanosConCargas = !f.conViudo() && f.cargas && hijos == 2;
            double sobreMinimos = 0;
            if (f.viudo && r.viudo > minViudo + Centimo) sobreMinimos += r.viudo;
            if (r.huerfano > minHuerfano + Centimo) sobreMinimos += hijos * r.huerfano;
            if (r.familiar > minFamiliar + Centimo) sobreMinimos += familiares * r.familiar;
            if (!dosHuerfanosConCargas) {
                EXPECT_LE(sobreMinimos, B + Centimo * (1 + hijos + familiares)) << r.texto;
            }
        }

        // 4. One more orphan never lowers the family's total, but for each share's rounding to the cent.
        // Proviso: the same two orphans with family burdens (110 %): from three on the orphans share the
        // base (100 %).
        Fallecido otro = f;
        ++otro.hijos;
        const Familia o = Calcula(otro);
        if (!(!f.conViudo() && f.cargas && hijos == 2)) {
            if (r.derecho) huerfano.Anota(o.total(otro), r.total(f));
            EXPECT_GE(o.total(otro), r.total(f) - Centimo * (3 + 2 * (hijos + familiares))) << r.texto << "\n" << o.texto;
        }

        // 5. A higher base never gives anyone a lower pension or subsidy.
        Fallecido alto = f;
        alto.importe = std::floor(f.importe * (1 + entre(1, 50) / 100.0) * 100) / 100;
        const Familia a = Calcula(alto);
        if (r.derecho) base.Anota(a.total(alto), r.total(f));
        EXPECT_GE(a.viudo, r.viudo) << a.texto;
        EXPECT_GE(a.huerfano, r.huerfano) << a.texto;
        EXPECT_GE(a.familiar, r.familiar) << a.texto;
        EXPECT_GE(a.subsidio, r.subsidio) << a.texto;

        // 6. More days of contribution never take a right away, nor change a figure: the periods only
        // decide the right.
        if (r.derecho && f.periodos.size() < RegistroMuerte::FilasPeriodo) {
            Fallecido mas = f;
            mas.periodos.push_back(PeriodoAntes(azar, f.muerte, 6000));
            EXPECT_EQ(Calcula(mas).texto, r.texto);
        }

        // 7. A part-time worker's hours a year run to a full-time year's 1.826 (RD 1131/2002, art. 3: the hours
        // over 5 are the days a year holds): on the same death of a common illness, tenths of an hour past it
        // are refused on the box, stating the range, and the hours typed keep the conclusions' look-back.
        if (n % 4 == 0) {
            Fallecido parcial = f;
            parcial.situacion = TiempoParcial;
            parcial.causa = EnfermedadComun;
            const std::string conclusiones = Calcula(parcial).texto;
            ASSERT_TRUE(v->HorasTP.visible());
            const std::string pasadas = "1.826," + std::to_string(entre(1, 9));
            SCOPED_TRACE("horas " + pasadas);
            v->HorasTP.setText(pasadas);
            ui->boxes.clear();
            VentanaMuerte::Calcula();
            EXPECT_EQ(mensajes(), std::vector<std::string>{HorasFuera});
            EXPECT_EQ(v->activeControl(), &v->HorasTP);
            EXPECT_EQ(v->HorasTP.text(), pasadas);
            v->HorasTP.setText(std::to_string(f.horas));
            ui->boxes.clear();
            VentanaMuerte::Calcula();
            EXPECT_EQ(Lee().texto, conclusiones);
        }

        if (HasFailure()) return;
    }
    EsperaDistintas({huerfano, base});
}

}  // namespace

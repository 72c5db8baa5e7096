#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "payroll/engine/NominasDiasNomina.h"
#include "payroll_workbench/CasoNomina.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "shared/General.h"

// Bounds every sound payroll of 2005 keeps, checked on months drawn at random (seeded, so that a failure
// repeats) and run through the window: the engine, the TC1 and the TC2 it feeds.
namespace {

constexpr double Maximo = 2813.40;
constexpr double MaximoDiario = 93.78;
constexpr double MinimoDiarioATEP = 19.95;
constexpr double Tolerancia = 0.005;
// Contributions are rounded part by part (days worked, incidence, leave): a few cents may differ.
constexpr double ToleranciaCuotas = 0.035;

struct Tramo {
    int tipo, desde, hasta;
};

// One month of one worker.
struct Mes {
    int mes = 3, grupo = 5;
    bool parcial = false;  // contract 200 by hours on `patron`
    std::string patron = "LMWJVSD";
    int alta = 0, baja = 0;  // a start or an end within the month, 0 for none
    std::vector<Tramo> incidencias;
    int importe = 1200;  // a month's pay ("M") for groups 1 to 7, a day's ("D") for 8 to 11
    int paga = 0;        // each of two extras
    bool pagaExtra = false;  // a payroll of the extra payment of the first half of 2005 alone

    bool mensual() const { return grupo < 8; }
    // Every absence falls on a day the pattern works: a day off the pattern costs part time nothing.
    bool ausenciasEnElPatron() const {
        for (const Tramo& t : incidencias)
            for (int dia = t.desde; dia <= t.hasta; ++dia)
                if (patron.find(NominasDiasNomina::LetraDiaSemana(plat::Date::fromYmd(2005, mes, dia))) ==
                    std::string::npos)
                    return false;
        return true;
    }
    bool incapacidadHastaElDia31() const {
        for (const Tramo& t : incidencias)
            if (t.hasta == 31 && t.tipo <= 3) return true;
        return false;
    }
    bool mesEntero() const { return alta == 0 && baja == 0; }
    double pagaMes() const { return mensual() ? importe : importe * 30.0; }
    std::string describe() const {
        std::ostringstream o;
        o << "mes " << mes << ", grupo " << grupo << (parcial ? ", parcial " + patron : "") << ", alta " << alta
          << ", baja " << baja << ", importe " << importe << ", pagas " << paga << (pagaExtra ? ", paga extra" : "");
        for (const Tramo& t : incidencias) o << ", tipo " << t.tipo << " del " << t.desde << " al " << t.hasta;
        return o.str();
    }
};

int DiasDe(int mes) { return mes == 2 ? 28 : mes == 4 ? 30 : 31; }

Mes Genera(std::mt19937& azar) {
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Mes m;
    m.mes = entre(2, 4);
    m.grupo = entre(1, 11);
    const int dias = DiasDe(m.mes);
    if (entre(0, 2) == 0) {
        m.parcial = true;
        m.patron.clear();
        for (char letra : std::string("LMWJVSD"))
            if (entre(0, 1) == 1) m.patron += letra;
        if (m.patron.empty()) m.patron = "L";
    }
    if (entre(0, 4) == 0) m.alta = entre(2, 20);
    if (entre(0, 5) == 0) m.baja = entre(std::max(m.alta, 1) + 5, dias);
    // None, one or two incidences inside the contract, apart from each other.
    const int primero = std::max(m.alta, 1), ultimo = m.baja != 0 ? m.baja : dias;
    const int n = entre(0, 4) == 0 ? 0 : entre(1, ultimo - primero >= 4 ? 2 : 1);
    const int mitad = n == 2 ? entre(primero + 1, ultimo - 2) : ultimo;
    for (int i = 0; i < n; ++i) {
        const int desde = entre(i == 0 ? primero : mitad + 1, i == 0 ? mitad : ultimo);
        const int hasta = entre(desde, i == 0 ? mitad : ultimo);
        m.incidencias.push_back({entre(1, 5), desde, hasta});
    }
    m.importe = m.mensual() ? 100 * entre(7, 35) : 5 * entre(5, 24);
    if (entre(0, 1) == 1) m.paga = 300 * entre(2, 8);
    m.pagaExtra = entre(0, 7) == 0;
    return m;
}

// What a month comes to, with its TC2 lines.
struct Linea {
    std::string epigrafe, clave;
    int dias;
    double importe;
};
struct Resultado {
    CalculoNomina c;
    std::string tc101, tc105, tc301, totalCC, totalATEP;
    std::vector<Linea> tc2;
    double salario = 0;  // the "01" line
};

double Importe(const std::string& texto) { return plat::Regional::parseNumber(texto).value_or(0); }

class PropiedadesNomina : public VentanaNomina {
protected:
    // The month through the window; `mensual` types a daily group's pay as a month of 30 days.
    Resultado Calcula(const Mes& m, bool mensual = false) {
        const bool porMes = m.mensual() || mensual;
        NuevoCaso(w, m.mes, m.grupo, std::to_string(porMes ? static_cast<int>(m.pagaMes()) : m.importe).c_str(), {});
        w.NomiPeriod[0].setText(porMes ? "M" : "D");
        if (m.pagaExtra) {
            w.NomiTipoPaga.setListIndex(1);
            w.NomiFechaExtra1.setText("01-01-2005");
            w.NomiFechaExtra2.setText("30-06-2005");
        }
        PagasExtra(w, m.paga ? std::to_string(m.paga) : "");
        for (std::size_t k = 0; k < m.incidencias.size(); ++k) {
            const int i = static_cast<int>(k);
            w.NomiIncidencia[i].setText(std::to_string(m.incidencias[k].tipo));
            w.NomiFechaInci1[i].setText(std::to_string(m.incidencias[k].desde));
            w.NomiFechaInci2[i].setText(std::to_string(m.incidencias[k].hasta));
        }
        // A previous base no higher than the pay (a whole number of cents a day), so that a day of
        // incidence is worth no more than a day worked.
        const double anterior = 30 * std::floor(m.pagaMes() / 30);
        const std::string base = plat::Regional::format(anterior, "0.00");
        if (m.parcial) {
            ContratoParcial(w, "200", m.patron.c_str(), base.c_str());
            w.NomiParcialHoras.setText("80");
        }
        w.NomiBaseCCAnt.setText(base);
        w.NomiBaseATEPAnt.setText(base);
        w.NomiDiasAnt.setText("30");
        w.NomiDias12.setText("365");
        w.NomiBase12.setText(plat::Regional::format(12 * anterior, "0.00"));
        if (m.alta != 0) w.NomiFechaAlta.setValue(plat::Date::fromYmd(2005, m.mes, m.alta));
        if (m.baja != 0) w.NomiFechaBaja.setText(plat::formatDate(plat::Date::fromYmd(2005, m.mes, m.baja), "dd-mm-yyyy"));
        ::Calcula(w);
        Resultado r;
        EXPECT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes().back());
        r.c = w.Calculo;
        for (int i = 0; i < r.c.NumLineas; ++i)
            if (r.c.ConceptoLinea[i].str() == "01") r.salario += r.c.ImporteLinea[i];
        r.tc101 = w.tc101[0].text();
        r.tc105 = w.tc105[0].text();
        r.tc301 = w.tc301[0].text();
        r.totalCC = w.Tc2Tot[0].text();
        r.totalATEP = w.Tc2Tot[1].text();
        for (int l = 0; w.Tc2.exists(NominaFrm::MiembroTC2(l, 0)); ++l) {
            const auto celda = [&](int k) { return w.Tc2[NominaFrm::MiembroTC2(l, k)].text(); };
            if (celda(2).empty()) continue;
            r.tc2.push_back({celda(0), celda(2), plat::Regional::toInteger(Importe(celda(1))), Importe(celda(3))});
        }
        return r;
    }
    // The pay slip of the month last calculated, printed: the rows of its common base block, top to bottom
    // (the incidence beside leave, the leave or incidence, the pay, the extras), its TOTAL and its days.
    struct BloqueBase {
        std::vector<double> filas;
        double total;
        std::vector<double> dias;
    };
    BloqueBase ImprimeRecibo() {
        w.BotonPrint()->userClick();
        w.ImpresionImprime.userClick();
        BloqueBase b{{}, 0, ImportesEn(5.2)};
        for (double y : {20.75, 21.1, 21.45, 21.8})
            for (double v : ImportesEn(y)) b.filas.push_back(v);
        const std::vector<double> total = ImportesEn(22.15);
        b.total = total.empty() ? 0 : total[0];
        return b;
    }
};

bool LineaATEP(const Linea& l) { return l.clave == "00" || l.clave == "02" || l.clave == "20"; }

// A group's daily minimum of common contingencies, as a monthly group's bounds round it.
double MinimoDiarioCC(int grupo) { return grupo == 1 ? 27.87 : grupo == 2 ? 23.12 : grupo == 3 ? 20.13 : 19.95; }

}  // namespace

TEST_F(PropiedadesNomina, EveryMonthKeepsTheBoundsOfASoundPayroll) {
    plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 30));
    std::mt19937 azar(2005);
    for (int n = 0; n < 150; ++n) {
        const Mes m = Genera(azar);
        SCOPED_TRACE(m.describe());
        const Resultado r = Calcula(m);
        if (HasFailure()) return;
        const CalculoNomina& c = r.c;
        const DiasPorEstado& d = c.Cuenta.dias;
        const int cotizados = c.DiasCotizados;

        // 1. A monthly group employed the whole month counts 30 days: worked, leave, strike and incidence.
        if (m.mensual() && m.mesEntero()) {
            EXPECT_EQ(d.trabajados + d.permiso + d.huelga + d.incidencia(), 30);
        }
        EXPECT_EQ(cotizados, d.cotizados());

        // 2. Every base within the maximum of the days the month contributes; full time within the minimum.
        for (double base : {c.BaseCCTotal, c.BaseATEP}) EXPECT_LE(base, Maximo * cotizados / 30 + Tolerancia);
        // An extra payment alone has no base.
        if (!m.parcial && !m.pagaExtra) {
            EXPECT_GE(c.BaseCCTotal, MinimoDiarioCC(m.grupo) * cotizados - 0.01 * cotizados);
            EXPECT_GE(c.BaseATEP, MinimoDiarioATEP * cotizados - 0.01 * cotizados);
        }
        // Each TC2 line's base within the bounds of its own days (a contract by hours declares hours on its
        // month's lines, days on its incidence lines).
        for (const Linea& l : r.tc2) {
            if (m.parcial && l.epigrafe != "126") continue;
            EXPECT_LE(l.importe, MaximoDiario * l.dias + Tolerancia) << l.clave;
            if (!m.parcial && !m.pagaExtra && LineaATEP(l)) {
                EXPECT_GE(l.importe, (MinimoDiarioATEP - 0.01) * l.dias) << l.clave;
            }
        }

        // 6. The TC2 adds up: its totals are the TC1's boxes, its AT/EP lines their total, and on full time
        // the lines declare the days of contribution between them (an extra payment alone contributes
        // nothing); box 105 only with maternity.
        EXPECT_EQ(r.totalCC, r.tc101);
        EXPECT_EQ(r.totalATEP, r.tc301);
        double atep = 0;
        int diasLineas = 0;
        for (const Linea& l : r.tc2)
            if (LineaATEP(l)) {
                atep += l.importe;
                diasLineas += l.dias;
            }
        EXPECT_NEAR(atep, Importe(r.totalATEP), Tolerancia);
        if (!m.parcial && !m.pagaExtra) {
            EXPECT_EQ(diasLineas, cotizados);
        }
        if (!r.tc105.empty()) {
            EXPECT_GT(d.maternidad, 0);
        }

        // 7. The printed slip adds up: the rows of its common base make the TOTAL beside it, which is the base
        // itself unless a bound took the pay (the incidence row keeps the daily base's thousandths), and it
        // declares the days the returns declare.
        const BloqueBase recibo = ImprimeRecibo();
        if (!m.pagaExtra) {
            double filas = 0;
            for (double v : recibo.filas) filas += v;
            EXPECT_NEAR(filas, recibo.total, Tolerancia);
            if (c.BaseCCTrabajados == General::Redondea(c.RemuneracionCCProrrata, 2)) {
                EXPECT_NEAR(recibo.total, c.BaseCCTotal, 0.005 * d.incidencia() + Tolerancia);
            }
            if (!m.parcial) {
                EXPECT_EQ(recibo.dias, std::vector<double>{double(cotizados)});
            }
        }

        // 8. In an extra payment a line by the day pays what a line of the month does: a month of days.
        if (m.pagaExtra && !m.mensual()) {
            const Resultado mensual = Calcula(m, true);
            EXPECT_NEAR(r.salario, mensual.salario, Tolerancia);
        }

        // 3. A day of leave, strike or incidence never raises the salary, a base, the contributions or the
        // net pay: the same month without them.
        if (!m.incidencias.empty()) {
            Mes sin = m;
            sin.incidencias.clear();
            const Resultado s = Calcula(sin);
            EXPECT_LE(r.salario, s.salario + Tolerancia);
            EXPECT_LE(c.BaseCCTotal, s.c.BaseCCTotal + Tolerancia);
            EXPECT_LE(c.BaseATEP, s.c.BaseATEP + Tolerancia);
            EXPECT_LE(c.TotalSS, s.c.TotalSS + ToleranciaCuotas);
            // The benefits are paid by the calendar day: an incidence to the end of a 31-day month has its
            // 31st paid as benefit while the month pays 30 days, so the net pay is left out there.
            if (!m.incapacidadHastaElDia31()) {
                EXPECT_LE(c.Liquido, s.c.Liquido + ToleranciaCuotas);
            }
        }

        // 4. A part-time month never contributes on more than its full-time twin when its absences fall on days
        // it works (one off the pattern costs it no pay, and the twin loses the day) and do not reach the
        // month's end (where the twin's month of 30 days gives the absence February's two days).
        bool antesDelFin = true;
        for (const Tramo& t : m.incidencias) antesDelFin = antesDelFin && t.hasta < DiasDe(m.mes);
        if (m.parcial && m.ausenciasEnElPatron() && antesDelFin) {
            Mes completo = m;
            completo.parcial = false;
            const Resultado t = Calcula(completo);
            EXPECT_LE(c.BaseCCTotal, t.c.BaseCCTotal + Tolerancia);
            EXPECT_LE(c.BaseATEP, t.c.BaseATEP + Tolerancia);
        }

        // 5. A monthly group employed the whole month gets the same in February, March and April when its
        // absences do not reach the month's end.
        bool antesDeFebrero = true;
        for (const Tramo& t : m.incidencias) antesDeFebrero = antesDeFebrero && t.hasta < 28;
        if (m.mensual() && m.mesEntero() && !m.parcial && antesDeFebrero) {
            for (int otro : {2, 3, 4}) {
                if (otro == m.mes) continue;
                Mes gemelo = m;
                gemelo.mes = otro;
                const Resultado g = Calcula(gemelo);
                EXPECT_DOUBLE_EQ(g.salario, r.salario) << otro;
                EXPECT_DOUBLE_EQ(g.c.BaseCCTotal, c.BaseCCTotal) << otro;
                EXPECT_DOUBLE_EQ(g.c.BaseATEP, c.BaseATEP) << otro;
                EXPECT_EQ(g.c.DiasCotizados, c.DiasCotizados) << otro;
            }
        }
        if (HasFailure()) return;
    }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll_workbench/CasoNomina.h"
#include "platform/Date.h"

// An incidence day's base is its own: a day off a part-time pattern is no day of incidence, one incidence never
// moves another's base, and what a line pays for an incapacity day leaves the days worked by the day's own
// share. Every case has no withholding; net = pay less 4,70 % (CC) of the days worked and of the incapacity days,
// 1,55 % (unemployment) and 0,10 % (training) of the month's base.
namespace {

class BaseDeIncidencia : public VentanaNomina {};

// Each TC2 line of epigraph 126 as "days|key|base", in screen order.
std::vector<std::string> Lineas126(NominaFrm& w) {
    std::vector<std::string> r;
    for (int l = 0; l < LineasTC2(w); ++l)
        if (CeldaTC2(w, l, 0) == "126") r.push_back(CeldaTC2(w, l, 1) + "|" + CeldaTC2(w, l, 2) + "|" + CeldaTC2(w, l, 3));
    return r;
}

using Lineas = std::vector<std::string>;

}  // namespace

// A day off the pattern is no day the contract works: an incapacity or maternity on it is no incidence day of
// the month, has no base and takes no share of the maximum from the days worked.
// - "LMWJV", 100 hours, group 5, March, 3.000 a month, previous 9.000 over 90 days (100 a day, above the
//   maximum's 93,78 a day): the month is at the maximum, 2.813,40, SS 6,35 % of it 178,65, net 2.821,35, with or
//   without a sick (or maternity) weekend 5 and 6. A sick Friday 4 to Sunday 6 is one day of incidence (the
//   first, no benefit) at 93,78 and 29 days worked at 2.813,40 x 29 / 30 = 2.719,62 (the pay, 3.000 x 21 / 22
//   pattern days = 2.863,64, is above): still 2.813,40, net 2.863,64 - 132,23 - 43,61 - 2,81 = 2.684,99.
// - "M", 59 hours, group 7, hired Wednesday 19 January, 2.900 a month, a strike 20 to 24, previous 1.219,14
//   over 13 days: 1.219,14 and net 1.179,25 with or without a maternity (or sickness) on Sunday 30.
// - "MJVS", 100 hours, group 5, March, 3.000 a month, previous 8.100 over 90 days (90 a day): an accident
//   Monday 7 (its first day, paid as salary) to Friday 11 has 3 pattern days, 8, 10 and 11, 270,00, and its
//   benefit 3 x 67,50 = 202,50. Wednesday 9 is worked in the count: 27 days worked within 2.532,06, paid
//   3.000 x 14 / 17 = 2.470,59 (the "01" pays no incidence day). Base 2.740,59, net 2.673,09 - 116,12 - 12,69
//   - 42,48 - 2,74 = 2.499,06. A sickness on Monday 14 (off the pattern) changes nothing.
TEST_F(BaseDeIncidencia, ADayOffThePatternIsNoDayOfIncidence) {
    const struct {
        const char* que;
        const char* patron;
        const char* horas;
        int mes, grupo, alta;  // the day of a start in the month, 0 for none
        const char* importe;
        const char* baseAnterior;
        const char* diasAnteriores;
        std::vector<Incidencia> incidencias;
        const char* comun;  // TC1 box 101
        const char* liquido;
        Lineas lineas126;
    } casos[] = {
        {"at the maximum, no incidence", "LMWJV", "100", 3, 5, 0, "3000", "9000", "90", {}, "2.813,40", "2.821,35",
         {}},
        {"at the maximum, a sick weekend", "LMWJV", "100", 3, 5, 0, "3000", "9000", "90", {{"1", "5", "6"}},
         "2.813,40", "2.821,35", {}},
        {"at the maximum, a maternity weekend", "LMWJV", "100", 3, 5, 0, "3000", "9000", "90", {{"3", "5", "6"}},
         "2.813,40", "2.821,35", {}},
        {"at the maximum, sick Friday to Sunday", "LMWJV", "100", 3, 5, 0, "3000", "9000", "90", {{"1", "4", "6"}},
         "2.813,40", "2.684,99", {"1|02|93,78"}},
        {"hired on the 19th, a strike", "M", "59", 1, 7, 19, "2900", "1219,14", "13", {{"5", "20", "24"}},
         "1.219,14", "1.179,25", {}},
        {"hired on the 19th, a strike, maternity on Sunday 30", "M", "59", 1, 7, 19, "2900", "1219,14", "13",
         {{"5", "20", "24"}, {"3", "30", "30"}}, "1.219,14", "1.179,25", {}},
        {"hired on the 19th, a strike, sick on Sunday 30", "M", "59", 1, 7, 19, "2900", "1219,14", "13",
         {{"5", "20", "24"}, {"1", "30", "30"}}, "1.219,14", "1.179,25", {}},
        {"an accident 7 to 11", "MJVS", "100", 3, 5, 0, "3000", "8100", "90", {{"2", "7", "11"}}, "2.740,59",
         "2.499,06", {"3|02|270,00"}},
        {"an accident 7 to 11, sick on Monday 14", "MJVS", "100", 3, 5, 0, "3000", "8100", "90",
         {{"2", "7", "11"}, {"1", "14", "14"}}, "2.740,59", "2.499,06", {"3|02|270,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoMes(w, c.mes, c.grupo, c.importe, c.incidencias);
        w.NomiPeriod[0].setText("M");
        ContratoParcial(w, "200", c.patron, c.baseAnterior);
        w.NomiDiasAnt.setText(c.diasAnteriores);
        w.NomiParcialHoras.setText(c.horas);
        if (c.alta != 0) w.NomiFechaAlta.setValue(plat::Date::fromYmd(2005, c.mes, c.alta));
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        EXPECT_EQ(w.tc101[0].text(), c.comun);
        EXPECT_EQ(w.PagaLiquido.text(), c.liquido);
        EXPECT_EQ(Lineas126(w), c.lineas126);
    }
}

// What a line by the day contributed pays for a sick day leaves the remuneration only where the day contributes
// on a base of its own. "M", 59 hours, group 5, January, "01" 600 a month and "44" 10 a day contributed,
// previous 900 over 90 days (10 a day): 900,00, net 900 - 42,30 - 13,95 - 0,90 = 842,85, and the same with a sick
// Sunday 30 (off the pattern). Sick on Tuesday 25 (a pattern day, the first): the "01" pays 3 of the 4 pattern
// days, 450, the "44" 300 of which the 29 days worked remunerate 290 and the sick day contributes its own 10:
// 750,00, net 750 - 34,78 - 0,47 - 11,63 - 0,75 = 702,37.
TEST_F(BaseDeIncidencia, ALineByTheDayPaysTheDayOffThePatternIntoTheBase) {
    const struct {
        const char* que;
        std::vector<Incidencia> incidencias;
        const char* comun;
        const char* liquido;
    } casos[] = {
        {"no incidence", {}, "900,00", "842,85"},
        {"sick on Sunday 30", {{"1", "30", "30"}}, "900,00", "842,85"},
        {"sick on Tuesday 25", {{"1", "25", "25"}}, "750,00", "702,37"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoMes(w, 1, 5, "600", c.incidencias);
        w.NomiPeriod[0].setText("M");
        w.NomiConcepto[1].setText("44");
        w.NomiImporte[1].setText("10");
        w.NomiPeriod[1].setText("X");
        ContratoParcial(w, "200", "M", "900");
        w.NomiParcialHoras.setText("59");
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        EXPECT_DOUBLE_EQ(w.Calculo.ImporteLinea[1], 300);
        EXPECT_EQ(w.tc101[0].text(), c.comun);
        EXPECT_EQ(w.PagaLiquido.text(), c.liquido);
    }
}

// Each incidence's base is capped on its own, by the share of the maximum its own days carry, and its TC2 line
// declares that base.
// - Contract 510 of 134 hours on "MWJSD", group 3, April, 50 % of the day (maximum 1.406,70, 46,89 a day),
//   2.550 a month, previous 2.178,42 over 30 days (72,61 a day). A maternity Monday 4 to Friday 8 has 3 pattern
//   days, kept to 3 x 46,89 = 140,67 (box 105); a sickness Wednesday 13 to Wednesday 20 has 6, 281,34. The days
//   worked fill the maximum, 1.406,70 in each month: box 101 holds 1.406,70 - 140,67.
// - "LMWJVSD", 100 hours, group 5, February, 3.000 a month, previous 9.000 over 90 days (100 a day): a maternity
//   on Tuesday 1 and Wednesday 2 is kept to 2 x 93,78 = 187,56. A sickness on Monday 28 reaches the month's end
//   and takes its 2 days to 30: 3 days of contribution, of which its one pattern day contributes 100, which the
//   maternity's cap never takes. The 28 days worked alone within 2.625,84, the 25 beside the sickness within
//   2.344,50 (box 101 also holds the sickness's 100).
TEST_F(BaseDeIncidencia, OneIncidenceNeverMovesAnothersBase) {
    const struct {
        const char* que;
        const char* contrato;
        const char* horas;
        const char* patron;
        int mes, grupo;
        const char* pluriempleo;
        const char* importe;
        const char* baseAnterior;
        const char* diasAnteriores;
        std::vector<Incidencia> incidencias;
        const char* comun;       // TC1 box 101, the month's base but the maternity's
        const char* maternidad;  // TC1 box 105
        Lineas lineas126;
    } casos[] = {
        {"50 %, maternity 4 to 8", "510", "134", "MWJSD", 4, 3, "50", "2550", "2178,42", "30", {{"3", "4", "8"}},
         "1.266,03", "140,67", {"3|20|140,67"}},
        {"50 %, maternity 4 to 8, sick 13 to 20", "510", "134", "MWJSD", 4, 3, "50", "2550", "2178,42", "30",
         {{"3", "4", "8"}, {"1", "13", "20"}}, "1.266,03", "140,67", {"6|02|281,34", "3|20|140,67"}},
        {"February, maternity 1 to 2", "200", "100", "LMWJVSD", 2, 5, "", "3000", "9000", "90", {{"3", "1", "2"}},
         "2.625,84", "187,56", {"2|20|187,56"}},
        {"February, maternity 1 to 2, sick on the 28th", "200", "100", "LMWJVSD", 2, 5, "", "3000", "9000", "90",
         {{"3", "1", "2"}, {"1", "28", "28"}}, "2.444,50", "187,56", {"3|02|100,00", "2|20|187,56"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoMes(w, c.mes, c.grupo, c.importe, c.incidencias);
        w.NomiPeriod[0].setText("M");
        ContratoParcial(w, c.contrato, c.patron, c.baseAnterior);
        w.NomiDiasAnt.setText(c.diasAnteriores);
        w.NomiParcialHoras.setText(c.horas);
        w.NomiPluriempleo.setText(c.pluriempleo);
        w.NomiDias12.setText("365");
        w.NomiBase12.setText("26141,04");
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        EXPECT_EQ(w.tc101[0].text(), c.comun);
        EXPECT_EQ(w.tc105[0].text(), c.maternidad);
        EXPECT_EQ(Lineas126(w), c.lineas126);
    }
}

// A daily group's monthly line paid on incapacity days leaves the days worked by the calendar, as its extras
// accrue: the incapacity day's own base already holds its share. Group 9, full time, "01" 50 a day worked and
// "92" 300 a month. March, previous 1.850,08 over 31 days (59,68 a day): 50 x 31 + 300 = 1.850 is 59,68 a day,
// 1.850,08, net 1.850 - 86,95 - 28,68 - 1,85 = 1.732,52. Sick on Thursday 3 (a first day): 1.500 and 300 x 30 /
// 31 = 290,32 over 30 days, 59,68 a day, 1.790,40, and the day's 59,68: 1.850,08, net 1.800 - 84,15 - 2,80 -
// 28,68 - 1,85 = 1.682,52. On maternity the day's base is the company's: net 1.800 - 84,15 - 27,75 - 1,79 =
// 1.686,31. An accident on Thursday 3 to Friday 4 (the 3rd worked) is the same day of incidence with its benefit
// of 44,76: net 1.844,76 - 117,48 = 1.727,28. February, previous 1.699,88 over 28 days (60,71 a day): sick on
// Friday 11, 1.350 and 300 x 27 / 28 = 289,29 over 27 days, 60,71 a day, 1.639,17, and 60,71: 1.699,88, net
// 1.650 - 77,04 - 2,85 - 26,35 - 1,70 = 1.542,06.
TEST_F(BaseDeIncidencia, ADailyGroupsMonthlyLineLeavesTheDaysWorkedByTheCalendar) {
    const struct {
        const char* que;
        int mes;
        const char* baseAnterior;
        const char* diasAnteriores;
        std::vector<Incidencia> incidencias;
        const char* comun;  // TC1 box 101, the month's base but a maternity's
        const char* liquido;
    } casos[] = {
        {"March, no incidence", 3, "1850,08", "31", {}, "1.850,08", "1.732,52"},
        {"March, sick on Thursday 3", 3, "1850,08", "31", {{"1", "3", "3"}}, "1.850,08", "1.682,52"},
        {"March, maternity on Thursday 3", 3, "1850,08", "31", {{"3", "3", "3"}}, "1.790,40", "1.686,31"},
        {"March, an accident 3 to 4", 3, "1850,08", "31", {{"2", "3", "4"}}, "1.850,08", "1.727,28"},
        {"February, sick on Friday 11", 2, "1699,88", "28", {{"1", "11", "11"}}, "1.699,88", "1.542,06"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoMes(w, c.mes, 9, "50", c.incidencias);
        w.NomiPeriod[0].setText("D");
        w.NomiConcepto[1].setText("92");
        w.NomiImporte[1].setText("300");
        w.NomiPeriod[1].setText("M");
        w.NomiBaseCCAnt.setText(c.baseAnterior);
        w.NomiBaseATEPAnt.setText(c.baseAnterior);
        w.NomiDiasAnt.setText(c.diasAnteriores);
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        EXPECT_DOUBLE_EQ(w.Calculo.ImporteLinea[1], 300);
        EXPECT_EQ(w.tc101[0].text(), c.comun);
        EXPECT_EQ(w.PagaLiquido.text(), c.liquido);
    }
}

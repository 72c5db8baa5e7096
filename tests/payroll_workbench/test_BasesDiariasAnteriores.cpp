#include <gtest/gtest.h>

#include "payroll_workbench/CasoNomina.h"

// The daily bases of an incapacity read each box of the previous month's figures on its own: the common
// base for the sickness, the occupational base less the last month's overtime for the work accident, plus
// the previous year's overtime over the year (360 days for a monthly group, 365 for a daily one). Every
// box holds another amount, so a box read for another shows.
namespace {

class BasesDiariasAnteriores : public VentanaNomina {};

}  // namespace

TEST_F(BasesDiariasAnteriores, TheWorkAccidentsDailyBaseTakesThePreviousYearsOvertimeFromItsOwnBox) {
    const struct {
        const char* que;
        int grupo;
        const char* importe;
        const char* unidad;
        double comun, accidente;  // the daily bases
        double prestacion;        // the accident's benefit: 75 % of its daily base, for 9 days
    } casos[] = {
        // 1.800 / 30 = 60; (1.500 - 300) / 30 + 720 / 360 = 40 + 2 = 42; 31,50 x 9.
        {"monthly group", 5, "1500", "M", 60, 42, 283.50},
        // The previous month's 30 days: 60, and 40 + 720 / 365 = 41,97; 31,48 x 9.
        {"daily group", 9, "50", "D", 60, 41.97, 283.32},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The accident's first day is worked: 9 days of accident, 12 to 20 April.
        NuevoCaso(w, 4, c.grupo, c.importe, {{"2", "11", "20"}});
        w.NomiPeriod[0].setText(c.unidad);
        w.NomiBaseCCAnt.setText("1800");
        w.NomiBaseATEPAnt.setText("1500");
        w.NomiHEAnt.setText("300");
        w.NomiHEAñoAnt.setText("720");
        w.NomiDiasAnt.setText("30");
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        EXPECT_DOUBLE_EQ(w.Calculo.BaseDiariaIT, c.comun);
        EXPECT_DOUBLE_EQ(w.Calculo.BaseDiariaAT, c.accidente);
        EXPECT_NEAR(w.Calculo.ImporteAT, c.prestacion, 0.001);
    }
}

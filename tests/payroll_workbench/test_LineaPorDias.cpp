#include <gtest/gtest.h>

#include <vector>

#include "payroll_workbench/CasoNomina.h"

// A monthly line is paid by the days its concept pays: the salary "01" by the days worked alone, the
// computable distance allowance "92" (its second and third flags "N") by the days worked, every day of
// incapacity (maternity included) and the unpaid leave; neither pays a strike. April, group 5, "01"
// 1.500 "M" and "92" 300 "M", incidences 11 to 15 (the maternity 1 to 15).
namespace {

class LineaPorDias : public VentanaNomina {};

}  // namespace

TEST_F(LineaPorDias, AMonthlyLineFlaggedSoPaysEveryIncapacityDayAndTheLeave) {
    const struct {
        const char* que;
        bool parcial;  // contract 200 on "LMW" (12 pattern days in April)
        std::vector<Incidencia> incidencias;
        double salario, plus;  // the "01" and "92" lines
    } casos[] = {
        {"nothing", false, {}, 1500, 300},
        // 15 days worked: 1.500 x 15 / 30; the plus whole.
        {"maternity 1 to 15", false, {{"3", "1", "15"}}, 750, 300},
        {"sick 11 to 15", false, {{"1", "11", "15"}}, 1250, 300},
        // The accident's first day is worked: 26 days of 50.
        {"work accident 11 to 15", false, {{"2", "11", "15"}}, 1300, 300},
        {"unpaid leave 11 to 15", false, {{"4", "11", "15"}}, 1250, 300},
        // Neither pays a strike: 25 days of 10.
        {"strike 11 to 15", false, {{"5", "11", "15"}}, 1250, 250},
        // Sick, then maternity: the plus pays both.
        {"sick 1 to 5, maternity 11 to 20", false, {{"1", "1", "5"}, {"3", "11", "20"}}, 750, 300},
        // Part time: 6 of the 12 pattern days worked, 1.500 x 6 / 12; the plus whole.
        {"part time, maternity 1 to 15", true, {{"3", "1", "15"}}, 750, 300},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoCaso(w, 4, 5, "1500", c.incidencias);
        w.NomiPeriod[0].setText("M");
        w.NomiConcepto[1].setText("92");
        w.NomiImporte[1].setText("300");
        w.NomiPeriod[1].setText("M");
        w.NomiDiasAnt.setText("30");
        if (c.parcial) {
            ContratoParcial(w, "200", "LMW", "4500");
            w.NomiParcialHoras.setText("60");
            w.NomiDias12.setText("365");
        }
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        ASSERT_EQ(w.Calculo.ConceptoLinea[1].str(), "92");
        EXPECT_DOUBLE_EQ(w.Calculo.ImporteLinea[0], c.salario);
        EXPECT_DOUBLE_EQ(w.Calculo.ImporteLinea[1], c.plus);
    }
}

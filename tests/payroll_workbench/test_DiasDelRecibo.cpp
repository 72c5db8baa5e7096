#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "payroll_workbench/CasoNomina.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// The days the printed slip gives beside the common base are the month's days of contribution, whatever
// days the month pays: in a part-time month counted on its pattern they are the calendar's, and they add
// up to the 30 days the month contributes.
namespace {

class DiasDelRecibo : public VentanaNomina {};

// The texts printed at x centimetres on the first page of the last document, top to bottom.
std::vector<std::string> ColumnaImpresa(double x) {
    std::map<double, std::string> porAltura;
    for (const plat::headless::PrintOp& op : plat::headless::install().documents.back().pages.at(0))
        if (op.kind == plat::headless::PrintOp::Text && std::abs(op.x1 - x * plat::Printer::kTwipsPerCm) < 1)
            porAltura[op.y1] += op.text;
    std::vector<std::string> r;
    for (const auto& [y, texto] : porAltura) r.push_back(texto);
    return r;
}

}  // namespace

// Contract 200 on "LMW" (Monday, Tuesday, Wednesday: 12 pattern days in April), 600 "M". Sick 11 to 15
// is 3 days of IT, its pattern days: Thursday and Friday are off the pattern, days in activity, so 27 days in
// activity, not the 9 pattern days worked.
TEST_F(DiasDelRecibo, APartTimeMonthOnItsPatternPrintsItsDaysOfContribution) {
    const struct {
        const char* que;
        std::vector<Incidencia> incidencias;
        std::vector<std::string> dias;  // what the slip prints at 13,1 cm in the common base's block
    } casos[] = {
        {"sick 11 to 15", {{"1", "11", "15"}}, {"( 3 días en IT)", "( 27 días en activo)"}},
        // Leave on Monday 18 and Tuesday 19: 2 days of contribution and of pattern alike.
        {"sick 11 to 15, leave 18 to 19",
         {{"1", "11", "15"}, {"4", "18", "19"}},
         {"( 3 días en IT)", "( 2 días de permiso)", "( 25 días en activo)"}},
        // Leave typed 20 to 24: only Wednesday 20 is a day of the pattern, and leave off the pattern is no
        // absence: 1 day of leave, 26 in activity.
        {"sick 11 to 15, leave 20 to 24",
         {{"1", "11", "15"}, {"4", "20", "24"}},
         {"( 3 días en IT)", "( 1 días de permiso)", "( 26 días en activo)"}},
        // 6 pattern days of rest; the 9 days off the pattern among 1 to 15 are in activity.
        {"maternity 1 to 15", {{"3", "1", "15"}}, {"( 6 días de descanso)", "( 24 días en activo)"}},
    };
    plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        NuevoCaso(w, 4, 5, "600", c.incidencias);
        w.NomiPeriod[0].setText("M");
        ContratoParcial(w, "200", "LMW", "1800");
        w.NomiParcialHoras.setText("60");
        w.NomiDias12.setText("365");
        Calcula(w);
        ASSERT_EQ(w.PantallaActual, 3) << (mensajes().empty() ? "" : mensajes()[0]);
        w.BotonPrint()->userClick();
        w.ImpresionImprime.userClick();
        EXPECT_EQ(ColumnaImpresa(13.1), c.dias);
    }
}

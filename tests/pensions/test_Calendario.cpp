#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pensions/Pensiones.h"
#include "platform/Date.h"

namespace {

using plat::Date;

Date fecha(int d, int m, int a) { return Date::fromYmd(a, m, d); }

TEST(RedondeaArriba, WholeNumbersStayAndOthersGoUp) {
    struct Caso {
        double x;
        double esperado;
    };
    const std::vector<Caso> casos = {{3, 3}, {3.2, 4}, {-3.2, -3}, {0, 0}, {0.0001, 1}, {-0.9, 0}, {2737.5, 2738}, {-5, -5}};
    for (const auto& c : casos) EXPECT_EQ(c.esperado, Pensiones::RedondeaArriba(c.x)) << c.x;
}

TEST(MesesAntes, YearAndMonthOfTheMonthNMonthsBefore) {
    struct Caso {
        Date f;
        int n;
        int anio;
        int mes;
    };
    const std::vector<Caso> casos = {
        {fecha(15, 3, 2005), 1, 2005, 2},   {fecha(15, 3, 2005), 3, 2004, 12},  {fecha(15, 3, 2005), 0, 2005, 3},
        {fecha(31, 1, 2005), 1, 2004, 12},  {fecha(1, 1, 2005), 24, 2003, 1},   {fecha(31, 1, 2005), 25, 2002, 12},
        {fecha(29, 2, 2004), 12, 2003, 2},  {fecha(31, 12, 2005), 11, 2005, 1}, {fecha(31, 12, 2005), 12, 2004, 12},
        {fecha(31, 12, 2005), 96, 1997, 12}, {fecha(1, 6, 2005), -7, 2006, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.anio, Pensiones::AnioMesesAntes(c.f, c.n)) << plat::formatDate(c.f, "dd-mm-yyyy") << " n=" << c.n;
        EXPECT_EQ(c.mes, Pensiones::MesMesesAntes(c.f, c.n)) << plat::formatDate(c.f, "dd-mm-yyyy") << " n=" << c.n;
    }
}

TEST(MesesEntre, CountsMonthsAndIgnoresDays) {
    EXPECT_EQ(-1, Pensiones::MesesEntre(fecha(31, 1, 2005), fecha(1, 2, 2005)));
    EXPECT_EQ(1, Pensiones::MesesEntre(fecha(1, 3, 2005), fecha(28, 2, 2005)));
    EXPECT_EQ(12, Pensiones::MesesEntre(fecha(29, 2, 2004), fecha(28, 2, 2003)));
    EXPECT_EQ(0, Pensiones::MesesEntre(fecha(31, 12, 2005), fecha(1, 12, 2005)));
    EXPECT_EQ(1, Pensiones::MesesEntre(fecha(1, 1, 2005), fecha(31, 12, 2004)));
}

TEST(PrimeroDeMes, FirstDayOfTheMonth) {
    EXPECT_EQ(fecha(1, 2, 2004), Pensiones::PrimeroDeMes(2004, 2));
    EXPECT_EQ(fecha(1, 12, 2005), Pensiones::PrimeroDeMes(2005, 12));
    EXPECT_EQ(fecha(1, 1, 1984), Pensiones::PrimeroDeMes(1984, 1));
}

TEST(TextosAniosMeses, DaysAsYearsAndMonths) {
    const std::vector<std::pair<double, std::string>> casos = {
        {0, "0 meses"},     {30, "0 meses"},   {31, "1 meses"},  {364, "11 meses"}, {365, "1 años"},
        {4000, "10 años y 11 meses"}, {730, "2 años"}, {760.5, "2 años y 1 meses"},
    };
    for (const auto& [dias, texto] : casos) EXPECT_EQ(texto, Pensiones::TextoDiasEnAniosMeses(dias)) << dias;
}

TEST(TextosAniosMeses, YearsAndMonthsAsGiven) {
    EXPECT_EQ("12 años y 3 meses", Pensiones::TextoAniosMeses(12, 3));
    EXPECT_EQ("5 años", Pensiones::TextoAniosMeses(5, 0));
    EXPECT_EQ("7 meses", Pensiones::TextoAniosMeses(0, 7));
    EXPECT_EQ("0 meses", Pensiones::TextoAniosMeses(0, 0));
}

TEST(TextosAniosMeses, AgeBetweenTwoDates) {
    struct Caso {
        Date hasta;
        Date desde;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {fecha(10, 3, 2005), fecha(15, 3, 1960), "44 años y 12 meses"},
        {fecha(10, 3, 2005), fecha(20, 1, 1960), "45 años y 2 meses"},
        {fecha(15, 3, 2005), fecha(15, 3, 1960), "45 años"},
        {fecha(29, 2, 2004), fecha(28, 2, 1964), "40 años"},
        {fecha(28, 2, 2005), fecha(29, 2, 1964), "40 años y 12 meses"},
        {fecha(31, 1, 2005), fecha(1, 1, 2005), "0 meses"},
        {fecha(1, 3, 2005), fecha(31, 1, 2005), "2 meses"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.texto, Pensiones::TextoAntiguedad(c.hasta, c.desde));
}

TEST(DiasDesde, WindowOfYearsOrDays) {
    const Date f = fecha(1, 1, 2005);
    const Pensiones::Fechas lejos = {f.addDays(-40000)};
    const Pensiones::Fechas lejosFin = {f.addDays(-36000)};
    EXPECT_DOUBLE_EQ(525, Pensiones::DiasDesde(lejos, lejosFin, f));
    EXPECT_DOUBLE_EQ(525, Pensiones::DiasDesde(lejos, lejosFin, f, 100));
    EXPECT_DOUBLE_EQ(0, Pensiones::DiasDesde(lejos, lejosFin, f, 101));

    const Pensiones::Fechas cerca = {f.addDays(-200)};
    const Pensiones::Fechas cercaFin = {f.addDays(-1)};
    EXPECT_DOUBLE_EQ(100, Pensiones::DiasDesde(cerca, cercaFin, f, 101));
    EXPECT_DOUBLE_EQ(199, Pensiones::DiasDesde(cerca, cercaFin, f, 1));

    // 15 years of 365.25 days: a fractional start.
    const Pensiones::Fechas antiguo = {fecha(1, 1, 1980)};
    const Pensiones::Fechas antiguoFin = {f};
    EXPECT_DOUBLE_EQ(15 * 365.25, Pensiones::DiasDesde(antiguo, antiguoFin, f, 15));
}

TEST(DiasDesde, PeriodsThatCount) {
    const Date f = fecha(31, 12, 2005);
    // The end day itself is not counted, and periods are not cut at fecha.
    EXPECT_DOUBLE_EQ(365, Pensiones::DiasDesde({fecha(1, 1, 2000)}, {fecha(31, 12, 2000)}, f));
    const Pensiones::Fechas desde = {fecha(1, 1, 2000), fecha(1, 12, 2005)};
    const Pensiones::Fechas hasta = {fecha(31, 12, 2000), fecha(30, 1, 2006)};
    EXPECT_DOUBLE_EQ(365 + 60, Pensiones::DiasDesde(desde, hasta, f));
    EXPECT_DOUBLE_EQ(60, Pensiones::DiasDesde(desde, hasta, f, 1));
    EXPECT_DOUBLE_EQ(0, Pensiones::DiasDesde({}, {}, f));

    // A period ending exactly at the window's start adds nothing.
    EXPECT_DOUBLE_EQ(0, Pensiones::DiasDesde({fecha(1, 1, 2000)}, {f.addDays(-150)}, f, 150));
    EXPECT_DOUBLE_EQ(1, Pensiones::DiasDesde({fecha(1, 1, 2000)}, {f.addDays(-149)}, f, 150));
}

TEST(DiasDesde, EmptySlotsAreSkipped) {
    const Date f = fecha(31, 12, 2005);
    const Pensiones::Fechas desde = {fecha(1, 1, 2000), std::nullopt, fecha(1, 1, 2002), fecha(1, 1, 2004)};
    const Pensiones::Fechas hasta = {fecha(31, 12, 2000), fecha(31, 12, 2001), std::nullopt};
    // Row 3 has no end and row 4 none at all: only row 1 counts.
    EXPECT_DOUBLE_EQ(365, Pensiones::DiasDesde(desde, hasta, f));
    EXPECT_DOUBLE_EQ(0, Pensiones::DiasEntre1940y1966(desde, hasta));
}

TEST(DiasEntre1940y1966, PartInsideTheWindow) {
    struct Caso {
        Date desde;
        Date hasta;
        double dias;
    };
    const std::vector<Caso> casos = {
        {fecha(1, 1, 1950), fecha(31, 12, 1970), 6208},
        {fecha(1, 1, 1980), fecha(31, 12, 1990), 0},
        {fecha(1, 1, 1930), fecha(1, 1, 1941), 366},
        {fecha(1, 1, 1930), fecha(1, 1, 1940), 0},
        {fecha(1, 1, 1935), fecha(1, 1, 1970), fecha(31, 12, 1966).serial() - fecha(1, 1, 1940).serial()},
        {fecha(1, 6, 1960), fecha(1, 6, 1960), 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(c.dias, Pensiones::DiasEntre1940y1966({c.desde}, {c.hasta}))
            << plat::formatDate(c.desde, "dd-mm-yyyy");

    EXPECT_DOUBLE_EQ(6208 + 366, Pensiones::DiasEntre1940y1966({fecha(1, 1, 1950), fecha(1, 1, 1930)},
                                                               {fecha(31, 12, 1970), fecha(1, 1, 1941)}));
}

}  // namespace

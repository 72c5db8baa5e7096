#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "disability/Capitalizacion.h"
#include "platform/Regional.h"
#include "shared/RutinasImpresion.h"
#include "test_CapitVentana.h"

namespace {

using plat::Date;

class Capitaliza : public VentanaCapit {
protected:
    // The capital line of the last conclusions.
    std::string Capital() {
        const std::string& t = v->Conclusion().text();
        const std::string inicio = "El capital coste de renta es de ";
        const auto p = t.find(inicio);
        if (p == std::string::npos) return "(sin capital)";
        return t.substr(p + inicio.size(), t.find(" €", p) - p - inicio.size());
    }
    // A death case with two widow(er)s married 3000 and 1000 days.
    void Muerte(int tipo, const char* base, Date reconocimiento, Date viudo, Date viudoB, Date e1, Date e2,
                std::optional<Date> e3 = std::nullopt) {
        v->Situacion.setListIndex(3);
        v->Papel.setListIndex(tipo);
        v->Capital.setText(base);
        v->fConce.setValue(reconocimiento);
        v->Edad.setValue(viudo);
        v->EdadB.setValue(viudoB);
        v->Dias1.setText("3000");
        v->Dias2.setText("1000");
        v->Edad1.setValue(e1);
        v->Edad2.setValue(e2);
        if (e3) v->Edad3.setValue(*e3);
        Conclusiones();
    }
    // On 10-01-2005, widow(er)s born 15-07-1960 and 02-02-1955, base 25000.
    void Muerte(int tipo, Date e1, Date e2, std::optional<Date> e3 = std::nullopt) {
        Muerte(tipo, "25000", F(10, 1, 2005), F(15, 7, 1960), F(2, 2, 1955), e1, e2, e3);
    }
    // On 04-04-2005, base 1.635, descendants born 10-10-1989 (15 years 6 months), 22-11-1991 (13 years
    // 5 months) and, where the type has a third, 01-01-1991 (14 years 3 months).
    void ConHijos(int tipo, Date viudo, Date viudoB) {
        Muerte(tipo, "1635", F(4, 4, 2005), viudo, viudoB, F(10, 10, 1989), F(22, 11, 1991), F(1, 1, 1991));
    }
    // Born `anios` years and `meses` months before 04-04-2005, the reference date of the cases below.
    static Date Edad(int anios, int meses = 0) { return F(4, 4, 2005).addMonths(-(12 * anios + meses)); }
    // A case on 04-04-2005, base 1.000: a death of the type (widow(er)s married 3000 and 1000 days) or,
    // with a cause below 3, an incapacity declared on `declaracion`.
    struct Caso {
        const char* caso;
        int causa = 3;
        int tipo = 2;
        Date viudo = Edad(70), viudoB = Edad(75);  // for an incapacity, the worker in viudo
        Date e1 = Edad(40), e2 = Edad(45), e3 = Edad(50);
        Date declaracion = F(4, 4, 2005);
        std::string esperado;  // the capital, or the refusal
    };
    void Calcula(const Caso& c) {
        v->Situacion.setListIndex(c.causa);
        if (c.causa < 3) {
            v->Capital.setText("1000");
            v->fConce.setValue(F(4, 4, 2005));
            v->fCapi.setValue(c.declaracion);
            v->Edad.setValue(c.viudo);
            Conclusiones();
        } else {
            Muerte(c.tipo, "1000", F(4, 4, 2005), c.viudo, c.viudoB, c.e1, c.e2, c.e3);
        }
    }
    // Each case's capital.
    void Capitales(const std::vector<Caso>& casos) {
        for (const Caso& c : casos) {
            ui->boxes.clear();
            Calcula(c);
            EXPECT_TRUE(ui->boxes.empty()) << c.caso << ": " << (ui->boxes.empty() ? "" : ui->boxes[0].text);
            EXPECT_EQ(Capital(), c.esperado) << c.caso;
            EXPECT_TRUE(v->Resultado) << c.caso;
        }
    }
};

TEST(CapitalizacionEdades, AgesCountCalendarMonthsAndRoundHalvesToEven) {
    using namespace Capitalizacion;
    const Date accidente = Date::fromYmd(1991, 1, 10);
    EXPECT_EQ(Meses(Date::fromYmd(1960, 7, 15), accidente), 366);
    EXPECT_EQ(EdadExacta(Date::fromYmd(1960, 7, 15), accidente), 30.5);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1960, 7, 15), accidente), 30);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1959, 7, 15), accidente), 32);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1961, 7, 15), accidente), 30) << "29 years and 6 months";
    EXPECT_EQ(EdadEntera(Date::fromYmd(1960, 6, 30), accidente), 31) << "30 years and 7 months";
    EXPECT_EQ(Meses(Date::fromYmd(2005, 3, 1), Date::fromYmd(2005, 1, 31)), -2);
}

// The limits read the months reached by the day: a birthday in a month without that day falls on its last.
TEST(CapitalizacionEdades, MonthsReachedCountTheDay) {
    using Capitalizacion::MesesCumplidos;
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(1960, 7, 15), Date::fromYmd(1991, 1, 14)), 365);
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(1960, 7, 15), Date::fromYmd(1991, 1, 15)), 366);
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(1984, 2, 29), Date::fromYmd(2005, 2, 27)), 251);
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(1984, 2, 29), Date::fromYmd(2005, 2, 28)), 252) << "21 on the 28th";
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(2005, 1, 31), Date::fromYmd(2005, 2, 28)), 1);
    EXPECT_EQ(MesesCumplidos(Date::fromYmd(2005, 4, 4), Date::fromYmd(2005, 4, 4)), 0);
}

TEST(CapitalizacionOrden, OrdenaTresSortsAscendingInPlace) {
    for (const auto& [a, b, c] : std::vector<std::array<double, 3>>{
             {18, 12, 5}, {5, 18, 12}, {12, 5, 18}, {5, 5, 1}, {1.5, 1.25, 1.75}}) {
        double x = a, y = b, z = c;
        Capitalizacion::OrdenaTres(x, y, z);
        EXPECT_LE(x, y);
        EXPECT_LE(y, z);
        EXPECT_DOUBLE_EQ(x + y + z, a + b + c);
    }
}

// Incapacity: accident 10-01-1991, base 25000. The years from the accident to the declaration count
// calendar months and round them like an age: 5 months make none, 7 make one (the days of the month do
// not count), 17 one and 19 two; a half year goes to the even. T3 at 30 is 18,79399, 18,70564 and 18,61211
// for 0, 1 and 2 years.
TEST_F(Capitaliza, IncapacityCapitalIsTheBaseTimesT3AtTheDegreesPercentage) {
    struct Caso {
        int causa;
        Date nacimiento;
        Date declaracion;
        const char* capital;
    };
    const Date dosAnios = F(10, 1, 1993);
    const Caso casos[] = {
        {0, F(15, 7, 1960), dosAnios, "255.916,51"},  // 0.55 of the absolute
        {1, F(15, 7, 1960), dosAnios, "465.302,75"},  // T3(30, 2) itself
        {2, F(15, 7, 1960), dosAnios, "697.954,13"},  // 1.5 times
        {1, F(15, 7, 1959), dosAnios, "460.284,23"},  // 31.5 rounds to 32
        {1, F(15, 7, 1960), F(10, 6, 1991), "469.849,73"},  // 5 months: T3(30, 0)
        {1, F(15, 7, 1960), F(10, 7, 1991), "469.849,73"},  // 6 months: half a year, to the even 0
        {1, F(15, 7, 1960), F(10, 8, 1991), "467.641,02"},  // 7 months: T3(30, 1)
        {1, F(15, 7, 1960), F(5, 8, 1991), "467.641,02"},   // 6 months and 26 days: 7 calendar months
        {1, F(15, 7, 1960), F(10, 6, 1992), "467.641,02"},  // 17 months: one year
        {1, F(15, 7, 1960), F(10, 7, 1992), "465.302,75"},  // 18 months: one and a half, to the even 2
        {1, F(15, 7, 1960), F(10, 8, 1992), "465.302,75"},  // 19 months: two years
    };
    for (const Caso& c : casos) {
        v->Situacion.setListIndex(c.causa);
        v->Capital.setText("25000");
        v->fConce.setValue(F(10, 1, 1991));
        v->fCapi.setValue(c.declaracion);
        v->Edad.setValue(c.nacimiento);
        Conclusiones();
        EXPECT_EQ(Capital(), c.capital) << c.causa << " " << plat::formatDate(c.declaracion, "dd-mm-yyyy");
        EXPECT_TRUE(v->Resultado);
        EXPECT_EQ(v->Edad2.value(), c.nacimiento) << "the incapacity copies Edad into Edad2";
    }
    EXPECT_FALSE(v->Mal().visible());
    EXPECT_TRUE(v->Ok().visible());
}

// Death on 10-01-2005: widow(er)s born 15-07-1960 and 02-02-1955, shares 0.75 and 0.25 where they apply.
TEST_F(Capitaliza, DeathCapitalByBeneficiaryType) {
    struct Caso {
        int tipo;
        Date e1, e2;
        std::optional<Date> e3;
        const char* capital;
    };
    const Date hijo = F(20, 3, 1994);  // 10 years and 10 months
    const Caso casos[] = {
        {0, hijo, hijo, {}, "151.142,39"},
        {1, hijo, hijo, {}, "330.914,20"},
        {2, hijo, hijo, {}, "204.116,41"},
        {3, hijo, hijo, {}, "201.628,66"},
        {4, hijo, hijo, {}, "244.919,45"},
        {5, hijo, hijo, {}, "331.571,32"},
        {6, hijo, F(5, 8, 1997), {}, "231.356,91"},
        {7, F(1, 1, 1930), F(1, 1, 1935), {}, "266.361,81"},
        {8, hijo, hijo, {}, "242.491,98"},
        {9, hijo, hijo, {}, "331.535,01"},
        // 12, 18 and 5 years in any order: T4 at 5 and 12, T7(18, 5), T9 at 18.
        {10, F(3, 1, 1993), F(25, 1, 1987), F(9, 1, 2000), "306.905,90"},
        // 10 years and 6 months enter the tables as 10.5 and T5 takes 21 - 10.5 (7 years 5 months the other).
        {11, F(10, 7, 1994), F(5, 8, 1997), {}, "295.738,95"},
        {12, F(10, 7, 1994), F(5, 8, 1997), F(1, 1, 1991), "318.514,35"},
        {13, F(1, 1, 1994), F(1, 1, 1997), {}, "434.600,51"},
        {14, F(10, 7, 1994), F(5, 8, 1997), {}, "293.726,13"},
        {15, F(10, 7, 1994), F(5, 8, 1997), F(1, 1, 1991), "316.501,53"},
        {16, F(1, 1, 1994), F(1, 1, 1997), {}, "434.576,64"},
    };
    for (const Caso& c : casos) {
        Muerte(c.tipo, c.e1, c.e2, c.e3);
        EXPECT_EQ(Capital(), c.capital) << c.tipo;
        EXPECT_TRUE(v->Resultado);
    }
}

// Past 70 the widow(er)'s term beside descendants under 21 is read from the tables, as below 70: the
// capital moves by little with a month of age and never falls below the widow(er)'s alone.
TEST_F(Capitaliza, WidowPastSeventyKeepsHerTermBesideTheDescendants) {
    struct Caso {
        const char* caso;
        int tipo;
        Date viudo, viudoB;
        const char* capital;
    };
    const Date setenta = F(4, 4, 1935), setentaYUnMes = F(4, 3, 1935), setentaYUno = F(4, 4, 1934);
    const Caso casos[] = {
        {"widow alone, 70", 2, setenta, setenta, "9.065,30"},
        {"widow alone, 71", 2, setentaYUno, setenta, "8.811,11"},
        {"two descendants, 70 years 0 months", 11, setenta, setenta, "13.181,13"},
        {"two descendants, 70 years 1 month (line of 70)", 11, setentaYUnMes, setenta, "13.181,13"},
        {"two descendants, 71", 11, setentaYUno, setenta, "12.948,91"},
        {"three descendants, 71", 12, setentaYUno, setenta, "14.499,39"},
        {"one descendant, 70", 4, setenta, setenta, "10.604,76"},
        {"one descendant, 71", 4, setentaYUno, setenta, "10.358,04"},
        // Two widow(er)s of 75 and 80 sharing 3/4 and 1/4.
        {"two widows alone", 3, F(4, 4, 1930), F(4, 4, 1925), "7.390,93"},
        {"two widows and a descendant", 8, F(4, 4, 1930), F(4, 4, 1925), "9.008,03"},
        {"two widows and two descendants", 14, F(4, 4, 1930), F(4, 4, 1925), "11.726,49"},
    };
    for (const Caso& c : casos) {
        ConHijos(c.tipo, c.viudo, c.viudoB);
        EXPECT_EQ(Capital(), c.capital) << c.caso;
        EXPECT_TRUE(v->Resultado) << c.caso;
    }
}

// The tables change line where an age rounds to the next: at a whole year (the old limit of 70) and
// about the half year. Each such month and the one after it, from 68 to the last age of the tables.
TEST_F(Capitaliza, CapitalMovesLittleMonthByMonthAndDescendantsNeverLowerIt) {
    using namespace Capitalizacion;
    EdadMaximaDescendientes = 21;
    const Date reconocimiento = F(4, 4, 2005), nadie;
    const Date hijo1 = F(10, 10, 1989), hijo2 = F(22, 11, 1991), hijo3 = F(1, 1, 1991);
    // Types 4, 11 and 12, each checked against the widow(er) alone.
    const auto familia = [&](int meses) {
        const Date viudo = reconocimiento.addMonths(-meses);
        const double solo = CapitalUnBeneficiario(2, reconocimiento, viudo, nadie, 1, 0, nadie, 4);
        const std::array<double, 3> f = {
            CapitalDosBeneficiarios(4, reconocimiento, viudo, nadie, 1, 0, hijo1),
            CapitalTresBeneficiarios(11, reconocimiento, viudo, nadie, 1, 0, hijo1, hijo2),
            CapitalTresBeneficiarios(12, reconocimiento, viudo, nadie, 1, 0, hijo1, hijo2, hijo3)};
        for (double valor : f) EXPECT_GE(valor, solo) << meses << " months";
        return f;
    };
    for (int anios = 68; anios <= 103; ++anios) {
        for (int mes : {0, 5, 6}) {
            const int meses = 12 * anios + mes;
            const auto antes = familia(meses), despues = familia(meses + 1);
            for (std::size_t k = 0; k < antes.size(); ++k)
                EXPECT_NEAR(despues[k], antes[k], 0.05 * antes[k]) << meses << " months, family " << k;
        }
    }
}

// A youngest descendant under 21 is valued: the widow(er)'s annuity is deferred 21 less his age,
// rounded as the columns are, and a deferral that rounds to none is her whole-life annuity; the orphans'
// annuities to 21 read at most the line of 20 (1,00000 each), so from 20 years and 6 months the capital
// stays where it was. Widow(er)s of 70 and 75, base 1.635, both (or all three) descendants of the same
// age: type 11 is the widow(er)'s 9.065,30 and 2 x 0,2 x 1.635 = 654,00; type 12 another 0,15 x 1.635.
TEST_F(Capitaliza, AYoungestDescendantUnderTwentyOneIsValued) {
    struct Fila {
        int tipo;
        int meses;  // past 20 years
        const char* capital;
    };
    const Fila filas[] = {
        {11, 0, "9.719,30"},  {11, 1, "9.719,30"},  {11, 5, "9.719,30"},  {11, 6, "9.719,30"},  {11, 11, "9.719,30"},
        {12, 1, "9.964,55"},  {12, 6, "9.964,55"},  {14, 1, "9.388,18"},  {14, 6, "9.388,18"},  {15, 1, "9.633,43"},
        {15, 11, "9.633,43"},
        // One and two lives read whole ages: 20 years and 6 months is 20, 7 months 21, read on the line of 20:
        // 9.065,30 + 1.635 x (0,65 x T4(20) - 0,45 x T6(70, 20)) = 9.065,30 + 1.635 x 0,2.
        {4, 6, "9.392,30"},   {4, 7, "9.392,30"},   {4, 8, "9.392,30"},
    };
    for (const Fila& f : filas) {
        const Date hijo = Edad(20, f.meses);
        Muerte(f.tipo, "1635", F(4, 4, 2005), Edad(70), Edad(75), hijo, hijo, hijo);
        EXPECT_EQ(Capital(), f.capital) << f.tipo << ", 20 years and " << f.meses << " months";
    }
    // The widow(er) alone, for comparison.
    Muerte(2, "1635", F(4, 4, 2005), Edad(70), Edad(75), Edad(1), Edad(1));
    EXPECT_EQ(Capital(), "9.065,30");
    // Beside a descendant of 13 years and 5 months.
    Muerte(11, "1635", F(4, 4, 2005), Edad(70), Edad(75), Edad(20, 1), F(22, 11, 1991));
    EXPECT_EQ(Capital(), "11.765,98");
}

// A descendant is covered to the day before his 21st (or 23rd) birthday, and until then his terms read at
// most the line under the limit (20, or 22): the figure of the same family a month younger, never 0,00.
// Base 1.000, recognised 04-04-2005, the widow(er) born 04-04-1935 (T1(70) x 0,45 = 5.544,53).
TEST_F(Capitaliza, ADescendantIsValuedUntilHisBirthdayAtTheLastLineUnderHisLimit) {
    Capitales({
        // Type 4: the widow(er)'s term, with 0,65 x T4(20) - 0,45 x T6(70, 20) = 0,65 - 0,45 beside it.
        {.caso = "20 years 5 months", .tipo = 4, .e1 = Edad(20, 5), .esperado = "5.744,53"},
        {.caso = "20 years 6 months", .tipo = 4, .e1 = Edad(20, 6), .esperado = "5.744,53"},
        {.caso = "20 years 7 months", .tipo = 4, .e1 = Edad(20, 7), .esperado = "5.744,53"},
        {.caso = "20 years 11 months", .tipo = 4, .e1 = F(5, 5, 1984), .esperado = "5.744,53"},
        {.caso = "turns 21 the next day", .tipo = 4, .e1 = F(5, 4, 1984), .esperado = "5.744,53"},
        // Type 0: 0,65 x T4(22) = 0,65 x 1,00000.
        {.caso = "lone descendant, 22 years 5 months", .tipo = 0, .e1 = Edad(22, 5), .esperado = "650,00"},
        {.caso = "lone descendant, 22 years 7 months", .tipo = 0, .e1 = Edad(22, 7), .esperado = "650,00"},
        {.caso = "lone descendant, turns 23 the next day", .tipo = 0, .e1 = F(5, 4, 1982), .esperado = "650,00"},
        // Type 6 beside one of 10: (T4(22) + T4(10)) x 0,65 - T7(22, 10) x 0,45 = 10,85764 x 0,65 - 0,45.
        {.caso = "two, the elder turns 23 the next day", .tipo = 6, .e1 = F(5, 4, 1982), .e2 = F(4, 4, 1995), .esperado = "6.607,47"},
        {.caso = "two, the elder 22 years 11 months", .tipo = 6, .e1 = F(5, 5, 1982), .e2 = F(4, 4, 1995), .esperado = "6.607,47"},
        // Type 6 beside one of 15: 7,78305 x 0,65 - 0,45.
        {.caso = "two, the elder 22 years 7 months", .tipo = 6, .e1 = Edad(22, 7), .e2 = Edad(15), .esperado = "4.608,98"},
        // Type 10 beside 15 and 17: (6,78305 + 5,32729) x 0,65 - T7(22, 15) x 0,45 + T9(22) x 0,15.
        {.caso = "three, the eldest 22 years 6 months", .tipo = 10, .e1 = Edad(15), .e2 = Edad(17), .e3 = Edad(22, 6), .esperado = "7.571,72"},
        {.caso = "three, the eldest 22 years 7 months", .tipo = 10, .e1 = Edad(15), .e2 = Edad(17), .e3 = Edad(22, 7), .esperado = "7.571,72"},
        {.caso = "three, the eldest turns 23 the next day", .tipo = 10, .e1 = Edad(15), .e2 = Edad(17), .e3 = F(5, 4, 1982), .esperado = "7.571,72"},
    });
}

// Three descendants under 23 (9 years 5 months, 13 years 5 months and the oldest): the oldest's terms
// read the line his age rounds to, at most that of 22, whichever box holds him, and the capital moves by
// little month by month.
TEST_F(Capitaliza, TheOldestOfThreeDescendantsIsValuedToTwentyThree) {
    const Date menor = F(30, 11, 1995), medio = F(22, 11, 1991);
    const std::pair<int, const char*> filas[] = {
        {0, "11.719,21"}, {1, "11.719,21"}, {5, "11.719,21"}, {6, "11.719,21"}, {11, "11.719,21"}};
    for (const auto& [meses, capital] : filas) {
        const Date mayor = Edad(22, meses);
        for (const auto& [a, b, c] : std::vector<std::array<Date, 3>>{{menor, medio, mayor}, {mayor, menor, medio}, {medio, mayor, menor}}) {
            Muerte(10, "1000", F(4, 4, 2005), Edad(70), Edad(70), a, b, c);
            EXPECT_EQ(Capital(), capital) << "22 years and " << meses << " months";
        }
    }
    double antes = 0;
    for (int meses = 12 * 14; meses < 12 * 23; ++meses) {
        Muerte(10, "1000", F(4, 4, 2005), Edad(70), Edad(70), menor, medio, Edad(0, meses));
        const double capital = *plat::Regional::parseNumber(Capital());
        if (antes > 0) {
            EXPECT_NEAR(capital, antes, 0.03 * antes) << meses << " months";
        }
        antes = capital;
    }
}

// Two ascendants, typed in either order, and a disabled descendant valued at his own age beside the
// widow(er)(s), older or younger than they are. Widow(er)s of 40 and 45, base 1.000.
TEST_F(Capitaliza, TwoLifeTermsReadEachBeneficiaryAtHisOwnAge) {
    Capitales({
        {.caso = "ascendants 86 and 101", .tipo = 7, .e1 = Edad(86), .e2 = Edad(101), .esperado = "4.863,74"},
        {.caso = "ascendants 101 and 86", .tipo = 7, .e1 = Edad(101), .e2 = Edad(86), .esperado = "4.863,74"},
        {.caso = "ascendants 99 and 101", .tipo = 7, .e1 = Edad(99), .e2 = Edad(101), .esperado = "2.863,00"},
        {.caso = "ascendants 101 and 99", .tipo = 7, .e1 = Edad(101), .e2 = Edad(99), .esperado = "2.863,00"},
        {.caso = "ascendants 104 and 100", .tipo = 7, .e1 = Edad(104), .e2 = Edad(100), .esperado = "2.598,67"},
        {.caso = "disabled of 40", .tipo = 5, .viudo = Edad(40), .e1 = Edad(40), .esperado = "12.434,44"},
        {.caso = "disabled of 45", .tipo = 5, .viudo = Edad(40), .e1 = Edad(45), .esperado = "12.229,90"},
        {.caso = "disabled of 50", .tipo = 5, .viudo = Edad(40), .e1 = Edad(50), .esperado = "12.011,45"},
        {.caso = "two widows, disabled of 40", .tipo = 9, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(40), .esperado = "12.413,66"},
        {.caso = "two widows, disabled of 45", .tipo = 9, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(45), .esperado = "12.200,15"},
        {.caso = "two widows, disabled of 50", .tipo = 9, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(50), .esperado = "11.972,34"},
        {.caso = "two disabled of 30 and 45", .tipo = 13, .viudo = Edad(40), .e1 = Edad(30), .e2 = Edad(45), .esperado = "16.401,62"},
        {.caso = "two disabled of 45 and 50", .tipo = 13, .viudo = Edad(40), .e1 = Edad(45), .e2 = Edad(50), .esperado = "15.681,73"},
        {.caso = "two disabled of 50 and 45", .tipo = 13, .viudo = Edad(40), .e1 = Edad(50), .e2 = Edad(45), .esperado = "15.681,73"},
        {.caso = "two widows, disabled of 30 and 45", .tipo = 16, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(30), .e2 = Edad(45), .esperado = "16.393,40"},
        {.caso = "two widows, disabled of 45 and 50", .tipo = 16, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(45), .e2 = Edad(50), .esperado = "15.651,98"},
        {.caso = "two widows, disabled of 55 and 50", .tipo = 16, .viudo = Edad(40), .viudoB = Edad(45), .e1 = Edad(55), .e2 = Edad(50), .esperado = "15.241,89"},
    });
}

// Every age a table holds is valued: a widow(er) to 104 beside a disabled descendant, an ascendant to
// 104, a worker past 70 at the accident (the whole-life annuity at the age reached) or from his 16th
// birthday. Base 1.000.
TEST_F(Capitaliza, EveryAgeTheTablesHoldIsValued) {
    const Date declarada = F(4, 10, 2006);  // 18 months: 2 years
    Capitales({
        {.caso = "widow 103 years 6 months (104)", .tipo = 5, .viudo = Edad(103, 6), .e1 = Edad(40), .esperado = "12.102,69"},
        {.caso = "widow 104 years 6 months (104)", .tipo = 5, .viudo = Edad(104, 6), .e1 = Edad(40), .esperado = "12.102,69"},
        {.caso = "two widows, 104 and 60", .tipo = 9, .viudo = Edad(104), .viudoB = Edad(60), .e1 = Edad(40), .esperado = "12.125,14"},
        {.caso = "widow 104 years 5 months, exact", .tipo = 13, .viudo = Edad(104, 5), .e1 = Edad(40), .e2 = Edad(45), .esperado = "15.705,00"},
        {.caso = "two widows, 104 years 5 months and 103 years 1 month", .tipo = 16, .viudo = Edad(104, 5), .viudoB = Edad(103, 1), .e1 = Edad(40), .e2 = Edad(45), .esperado = "15.705,02"},
        {.caso = "ascendant 104 years 6 months", .tipo = 1, .e1 = Edad(104, 6), .esperado = "1.512,62"},
        {.caso = "total, 70 years 6 months", .causa = 0, .viudo = Edad(70, 6), .declaracion = declarada, .esperado = "5.588,47"},
        {.caso = "absolute, 70 years 6 months", .causa = 1, .viudo = Edad(70, 6), .declaracion = declarada, .esperado = "10.160,85"},
        {.caso = "severe, 70 years 6 months", .causa = 2, .viudo = Edad(70, 6), .declaracion = declarada, .esperado = "15.241,27"},
        {.caso = "total, 70 years 7 months", .causa = 0, .viudo = Edad(70, 7), .declaracion = declarada, .esperado = "5.413,20"},
        {.caso = "absolute, 70 years 7 months", .causa = 1, .viudo = Edad(70, 7), .declaracion = declarada, .esperado = "9.842,18"},
        {.caso = "severe, 70 years 7 months", .causa = 2, .viudo = Edad(70, 7), .declaracion = declarada, .esperado = "14.763,27"},
        {.caso = "absolute, 16 on the day", .causa = 1, .viudo = Edad(16), .declaracion = declarada, .esperado = "19.601,81"},
        {.caso = "absolute, 16 years 0 months 25 days", .causa = 1, .viudo = F(10, 3, 1989), .declaracion = declarada, .esperado = "19.601,81"},
        {.caso = "absolute, 100 and declared 2 years later", .causa = 1, .viudo = Edad(100), .declaracion = F(4, 4, 2007), .esperado = "2.436,92"},
    });
}

TEST_F(Capitaliza, AnAgeOutsideEveryTableIsRefusedAndNothingIsComputed) {
    const std::string sinCalculo = "No se ha podido hacer el cálculo. ";
    const std::string reconocimiento = "en la fecha de reconocimiento de la pensión";
    // The range as the age is told: whole years round half to even (104 years 6 months is 104), the
    // three-life types read the line of the age plus one (104 years 6 months reads 105).
    const auto tablas = [](const char* desde, const char* hasta) {
        return "está fuera de las tablas actuariales, que van de " + std::string(desde) + " a " + hasta + ".";
    };
    const char* const hasta104 = "104 años y 6 meses";
    const char* const hasta104Exacta = "104 años y 5 meses";
    const char* const desde12 = "11 años y 6 meses";
    const char* const desde12Exacta = "11 años y 7 meses";
    const std::string dosVidas = "está fuera de las tablas actuariales de dos vidas, que van de 0 a 100 años y 6 meses "
                                 "para la más joven de las dos personas.";
    const std::string tipo21 = "no es menor de 21 años, como pide el tipo de beneficiario.";
    const std::string tipo23 = "no es menor de 23 años, como pide el tipo de beneficiario.";
    const std::vector<Caso> casos = {
        {.caso = "widow alone", .tipo = 2, .viudo = Edad(104, 7),
         .esperado = "La edad del viudo/a " + reconocimiento + " (104 años y 7 meses) " + tablas("0", hasta104)},
        {.caso = "beside a descendant under 21", .tipo = 4, .viudo = Edad(104, 7), .e1 = Edad(10),
         .esperado = "La edad del viudo/a " + reconocimiento + " (104 años y 7 meses) " + tablas(desde12, hasta104)},
        {.caso = "a widow of 1 year and 1 month", .tipo = 8, .viudo = Edad(1, 1), .e1 = Edad(0, 1),
         .esperado = "La edad del viudo/a " + reconocimiento + " (1 año y 1 mes) " + tablas(desde12, hasta104)},
        {.caso = "exact age in the three-life types", .tipo = 11, .viudo = Edad(105, 3), .e1 = Edad(10),
         .esperado = "La edad del viudo/a " + reconocimiento + " (105 años y 3 meses) " + tablas(desde12Exacta, hasta104Exacta)},
        {.caso = "second widow", .tipo = 14, .viudoB = Edad(105, 3), .e1 = Edad(10), .e2 = Edad(12),
         .esperado = "La edad del segundo viudo/a " + reconocimiento + " (105 años y 3 meses) " + tablas(desde12Exacta, hasta104Exacta)},
        {.caso = "beside a disabled descendant", .tipo = 5, .viudo = Edad(104, 7),
         .esperado = "La edad del viudo/a " + reconocimiento + " (104 años y 7 meses) " + tablas("0", hasta104)},
        {.caso = "exact 104 years 6 months: the line 105.5 rounds to 106", .tipo = 13, .viudo = Edad(104, 6),
         .esperado = "La edad del viudo/a " + reconocimiento + " (104 años y 6 meses) " + tablas("0", hasta104Exacta)},
        {.caso = "ascendant", .tipo = 1, .e1 = Edad(104, 7),
         .esperado = "La edad del primer beneficiario " + reconocimiento + " (104 años y 7 meses) " + tablas("0", hasta104)},
        {.caso = "two ascendants past 100", .tipo = 7, .e1 = Edad(102), .e2 = Edad(101),
         .esperado = "La edad del segundo beneficiario " + reconocimiento + " (101 años) " + dosVidas},
        {.caso = "a widow past 100 and an older disabled descendant", .tipo = 9, .viudo = Edad(60), .viudoB = Edad(101, 1),
         .e1 = Edad(102), .esperado = "La edad del segundo viudo/a " + reconocimiento + " (101 años y 1 mes) " + dosVidas},
        {.caso = "a descendant of 21", .tipo = 11, .e1 = Edad(10), .e2 = Edad(21),
         .esperado = "La edad del segundo beneficiario " + reconocimiento + " (21 años) " + tipo21},
        {.caso = "the youngest of 21 years and 1 month", .tipo = 4, .e1 = Edad(21, 1),
         .esperado = "La edad del primer beneficiario " + reconocimiento + " (21 años y 1 mes) " + tipo21},
        {.caso = "a third descendant of 23", .tipo = 10, .e1 = Edad(10), .e2 = Edad(12), .e3 = Edad(23),
         .esperado = "La edad del tercer beneficiario " + reconocimiento + " (23 años) " + tipo23},
        {.caso = "one descendant of 23 years and 2 months", .tipo = 0, .e1 = Edad(23, 2),
         .esperado = "La edad del primer beneficiario " + reconocimiento + " (23 años y 2 meses) " + tipo23},
        {.caso = "a worker under 16", .causa = 1, .viudo = Edad(15, 5),
         .esperado = "La edad del beneficiario en la fecha del accidente (15 años y 5 meses) " + tablas("16", "102 años y 6 meses")},
        // 15 years and 6 months round to 16 whole years, but he is not 16 until his birthday: his age is told
        // by the months he has completed.
        {.caso = "a worker of 15 years 6 months", .causa = 1, .viudo = Edad(15, 6), .declaracion = F(4, 10, 2006),
         .esperado = "La edad del beneficiario en la fecha del accidente (15 años y 6 meses) está fuera de las tablas "
                     "actuariales, que van de 16 a 100 años y 6 meses para una invalidez declarada 2 años después del accidente."},
        {.caso = "a worker who turns 16 the next day", .causa = 1, .viudo = F(5, 4, 1989),
         .esperado = "La edad del beneficiario en la fecha del accidente (15 años y 11 meses) " + tablas("16", "102 años y 6 meses")},
        {.caso = "a worker of 0 months", .causa = 0, .viudo = Edad(0),
         .esperado = "La edad del beneficiario en la fecha del accidente (0 meses) " + tablas("16", "102 años y 6 meses")},
        {.caso = "a worker past the table at the declaration", .causa = 2, .viudo = Edad(101), .declaracion = F(4, 4, 2007),
         .esperado = "La edad del beneficiario en la fecha del accidente (101 años) está fuera de las tablas actuariales, "
                     "que van de 16 a 100 años y 6 meses para una invalidez declarada 2 años después del accidente."},
        // Declared 86 years later the tables hold the age of 16 alone, 87 years later none: the refused age is
        // never told as one the tables hold.
        {.caso = "a worker of 17 declared 86 years later", .causa = 1, .viudo = Edad(17), .declaracion = F(4, 4, 2091),
         .esperado = "La edad del beneficiario en la fecha del accidente (17 años) está fuera de las tablas actuariales, "
                     "que van de 16 a 16 años y 6 meses para una invalidez declarada 86 años después del accidente."},
        {.caso = "a worker of 16 declared 87 years later", .causa = 1, .viudo = Edad(16), .declaracion = F(4, 4, 2092),
         .esperado = "La edad del beneficiario en la fecha del accidente (16 años) está fuera de las tablas actuariales, "
                     "que no tienen ninguna edad para una invalidez declarada 87 años después del accidente."},
        {.caso = "a worker of 16 declared 88 years later", .causa = 1, .viudo = Edad(16), .declaracion = F(4, 4, 2093),
         .esperado = "La edad del beneficiario en la fecha del accidente (16 años) está fuera de las tablas actuariales, "
                     "que no tienen ninguna edad para una invalidez declarada 88 años después del accidente."},
        {.caso = "a declaration 90 years after the accident", .causa = 1, .viudo = Edad(40), .declaracion = F(4, 4, 2095),
         .esperado = "La edad del beneficiario en la fecha del accidente (40 años) está fuera de las tablas actuariales, "
                     "que no tienen ninguna edad para una invalidez declarada 90 años después del accidente."},
        {.caso = "a worker of 102 declared a year later", .causa = 1, .viudo = Edad(102), .declaracion = F(4, 4, 2006),
         .esperado = "La edad del beneficiario en la fecha del accidente (102 años) está fuera de las tablas actuariales, "
                     "que van de 16 a 101 años y 5 meses para una invalidez declarada 1 año después del accidente."},
    };
    // Each refusal leads to the birth date it names.
    const std::pair<std::string, const plat::DTPicker*> fechas[] = {
        {"La edad del viudo/a", &v->Edad},           {"La edad del segundo viudo/a", &v->EdadB},
        {"La edad del primer beneficiario", &v->Edad1}, {"La edad del segundo beneficiario", &v->Edad2},
        {"La edad del tercer beneficiario", &v->Edad3}, {"La edad del beneficiario", &v->Edad}};
    for (const Caso& c : casos) {
        ui->boxes.clear();
        Calcula(c);
        ASSERT_EQ(ui->boxes.size(), 1u) << c.caso;
        EXPECT_EQ(ui->boxes[0].text, sinCalculo + c.esperado) << c.caso;
        EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante") << c.caso;
        for (const auto& [quien, fecha] : fechas) {
            if (c.esperado.starts_with(quien + " ")) {
                EXPECT_EQ(v->activeControl(), fecha) << c.caso;
            }
        }
        EXPECT_EQ(v->Conclusion().text(), "") << c.caso;
        EXPECT_FALSE(v->Resultado) << c.caso;
        EXPECT_FALSE(v->Ok().visible()) << c.caso;
        EXPECT_FALSE(v->Mal().visible()) << c.caso;
        ui->boxes.clear();
        v->BotonPrint()->userClick();
        EXPECT_TRUE(ui->documents.empty()) << c.caso;
        ASSERT_EQ(ui->boxes.size(), 1u) << c.caso;
        EXPECT_EQ(ui->boxes[0].text, VentanaCalculo::SinCalcular) << c.caso;
    }
}

// No descendant or ascendant is valued before he is born: the arrow refuses his birth date after the
// recognition of the pension, in every type that reads it, with the focus on it. Born earlier in the
// same month, he is 0 months old and valued; a date in a box the type hides is not read.
TEST_F(Capitaliza, ABeneficiaryNotYetBornIsRefusedOnTheArrow) {
    const Date despues = F(5, 4, 2005), antes = F(3, 4, 2005);
    struct Fila {
        int tipo;
        int caja;  // 1 to 3: Edad1 to Edad3
    };
    const Fila filas[] = {{0, 1}, {1, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 1}, {10, 3},
                          {11, 1}, {12, 3}, {13, 2}, {14, 2}, {15, 3}, {16, 1}};
    const char* const ordinal[] = {"", "primer", "segundo", "tercer"};
    for (const Fila& f : filas) {
        std::array<Date, 4> e = {Date(), Edad(10), Edad(12), Edad(14)};
        e[static_cast<std::size_t>(f.caja)] = despues;
        ui->boxes.clear();
        v->Navegacion("Anterior").userClick();
        Muerte(f.tipo, "1000", F(4, 4, 2005), Edad(40), Edad(45), e[1], e[2], e[3]);
        ASSERT_EQ(ui->boxes.size(), 1u) << f.tipo;
        EXPECT_EQ(ui->boxes[0].text, "La fecha de nacimiento del " + std::string(ordinal[f.caja]) +
                                         " beneficiario (05-04-2005) es posterior a la fecha de reconocimiento de la "
                                         "pensión (04-04-2005).")
            << f.tipo;
        EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante") << f.tipo;
        const plat::DTPicker* cajas[] = {nullptr, &v->Edad1, &v->Edad2, &v->Edad3};
        EXPECT_EQ(v->activeControl(), cajas[f.caja]) << f.tipo;
        e[static_cast<std::size_t>(f.caja)] = antes;
        ui->boxes.clear();
        Muerte(f.tipo, "1000", F(4, 4, 2005), Edad(40), Edad(45), e[1], e[2], e[3]);
        EXPECT_TRUE(ui->boxes.empty()) << f.tipo;
        EXPECT_TRUE(v->Resultado) << f.tipo << ": 0 months old";
    }
    // Type 11 reads two descendants: the third box is not looked at.
    ui->boxes.clear();
    v->Navegacion("Anterior").userClick();
    Muerte(11, "1000", F(4, 4, 2005), Edad(40), Edad(45), Edad(10), Edad(12), despues);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_TRUE(v->Resultado);
}

TEST_F(Capitaliza, SharesOfTwoWidowsComeFromTheDaysMarriedOnlyWhenTheyAreShown) {
    const Date hijo = F(20, 3, 1994);
    v->Dias1.setText("0");
    v->Dias2.setText("0");
    v->Situacion.setListIndex(3);
    v->Papel.setListIndex(3);
    v->Capital.setText("25000");
    v->fConce.setValue(F(10, 1, 2005));
    v->Edad.setValue(F(15, 7, 1960));
    Conclusiones();
    ASSERT_EQ(ui->boxes.size(), 1u) << "zero days married: the day box refuses it on the arrow";
    EXPECT_EQ(ui->boxes[0].text, "El número no es correcto. Debe introducir un número entre 1 y 99999999");
    EXPECT_EQ(v->activeControl(), &v->Dias1);
    EXPECT_EQ(Capital(), "(sin capital)");
    // A single widow(er) takes the whole pension whatever the hidden day fields hold.
    Muerte(2, hijo, hijo);
    EXPECT_EQ(Capital(), "204.116,41");
    v->Dias1.setText("1");
    v->Dias2.setText("99999");
    Conclusiones();
    EXPECT_EQ(Capital(), "204.116,41");
}

// A base left at 0, as a new case has it, capitalises no pension: refused on its box as one that is no
// number, the smallest base it takes a cent.
TEST_F(Capitaliza, BaseThatIsNoNumberOrNotAbove0GivesNoCapital) {
    struct Caso {
        const char* base;
        const char* mensaje;
    };
    const Caso casos[] = {{"", "El dato \"Base Reguladora\" no es un número."},
                          {"abc", "El número no es correcto. Debe introducir un número entre 0 y 99999999"},
                          {"0", "El dato \"Base Reguladora\" no es un número entre 0,01 y 99999999."},
                          {"0,00", "El dato \"Base Reguladora\" no es un número entre 0,01 y 99999999."},
                          {"-100", "El número no es correcto. Debe introducir un número entre 0 y 99999999"}};
    for (const Caso& c : casos) {
        ui->boxes.clear();
        v->Capital.setText(c.base);
        Conclusiones();
        ASSERT_EQ(ui->boxes.size(), 1u) << c.base;
        EXPECT_EQ(ui->boxes[0].text, c.mensaje);
        EXPECT_EQ(v->activeControl(), &v->Capital) << c.base;
        EXPECT_EQ(v->Conclusion().text(), "") << c.base;
        EXPECT_FALSE(v->Resultado);
        EXPECT_FALSE(v->Mal().visible());
        EXPECT_FALSE(v->Ok().visible());
    }
    ui->boxes.clear();
    v->Navegacion("Anterior").userClick();
    v->Edad.setValue(F(15, 7, 1960));
    v->Capital.setText("1.000,5");
    Conclusiones();
    EXPECT_TRUE(v->Resultado);
    EXPECT_TRUE(v->Ok().visible());
    v->Navegacion("Anterior").userClick();
    ui->boxes.clear();
    v->Capital.setText("0,01");
    Conclusiones();
    EXPECT_TRUE(v->Resultado);
    EXPECT_EQ(mensajes(), std::vector<std::string>{});
}

TEST_F(Capitaliza, NoBeneficiaryTypeGivesACapitalOfZero) {
    Muerte(2, F(1, 1, 1990), F(1, 1, 1990));
    v->Papel.setListIndex(-1);
    Conclusiones();
    EXPECT_EQ(Capital(), "0,00");
    EXPECT_TRUE(v->Resultado);
}

TEST_F(Capitaliza, ConclusionsTextLineByLineAndTheSameOnEveryShowing) {
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    const std::string texto = v->Conclusion().text();
    EXPECT_EQ(texto,
              "El interesado/a desea Capitalizar una pensión de la Seguridad Social.\r\n"
              "El capital coste de renta es de 201.628,66 €\r\n"
              "\r\n"
              "Nota: Este capital está calculado a partir de las tablas de mortalidad,\r\n"
              "      considerando un 5 por 100 anual de interés de \r\n"
              "      capitalización compuesta, con los recargos legales vigentes.");
    EXPECT_EQ(v->Subtitulo().caption(), "CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES");
    v->Navegacion("Anterior").userClick();
    EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
    EXPECT_EQ(v->Conclusion().text(), texto);
    Conclusiones();
    EXPECT_EQ(v->Conclusion().text(), texto) << "recomputed, not appended";
}

TEST_F(Capitaliza, IncapacityBirthDateReachesEdad2ForALaterDeathCase) {
    v->Edad.setValue(F(1, 2, 1970));
    Conclusiones();
    v->Navegacion("Anterior").userClick();
    v->Situacion.setListIndex(3);
    v->Papel.setListIndex(6);
    EXPECT_TRUE(v->Edad2.visible());
    EXPECT_EQ(v->Edad2.value(), F(1, 2, 1970));
}

// The report's lines: the texts printed on one line joined, in printing order.
std::vector<std::string> Lineas(const plat::headless::PrintedDocument& d) {
    std::vector<std::string> r;
    for (const auto& pagina : d.pages) {
        std::map<double, std::string> porLinea;
        for (const auto& op : pagina)
            if (op.kind == plat::headless::PrintOp::Text) porLinea[op.y1] += op.text;
        for (const auto& [y, texto] : porLinea) r.push_back(texto);
    }
    return r;
}

TEST_F(Capitaliza, ReportOfTwoWidowsPrintsTheShownInputsThenTheConclusions) {
    RutinasImpresion::Estado() = {};
    v->Nombre.setText("Rosa Gil");
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    v->Capital.setText("25000,5");
    Conclusiones();
    v->BotonPrint()->userClick();
    ASSERT_EQ(ui->documents.size(), 1u);
    const auto& doc = ui->documents[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<std::string> esperadas = {
        "CAPITALIZACION DE PENSIONES",
        "Nombre:Rosa Gil",
        "Causa de la pensión: Muerte",
        "Base Reguladora: 25.000,50",
        "Beneficiarios: Dos Viudos/as",
        "Fecha de reconocimiento de la pensión 10-01-2005",
        "Fecha de nacimiento del viudo/a:15-07-1960",
        "Del segundo/a:02-02-1955",
        "Días casado con el/la primer/a viudo/a:3.000",
        "Días segundo/a:1.000",
        "CONCLUSIONES",
        "El interesado/a desea Capitalizar una pensión de la Seguridad Social.",
        "El capital coste de renta es de 201.632,70 €",
        "Nota: Este capital está calculado a partir de las tablas de mortalidad,",
        "      considerando un 5 por 100 anual de interés de",  // the printer drops trailing blanks
        "      capitalización compuesta, con los recargos legales vigentes.",
    };
    const std::vector<std::string> lineas = Lineas(doc);
    // The page number and the empty lines print no text of their own.
    std::vector<std::string> textos;
    for (const auto& l : lineas)
        if (l.find_first_not_of(' ') != std::string::npos && l.find("Página") == std::string::npos &&
            l.find_first_not_of("0123456789") != std::string::npos)
            textos.push_back(l);
    EXPECT_EQ(textos, esperadas);
    bool nombreEnNegrita = false, tituloSubrayado = false;
    for (const auto& op : doc.pages[0]) {
        if (op.text == "Rosa Gil") nombreEnNegrita = op.font.bold && op.font.name == "Arial" && op.font.size == 12;
        if (op.text == "CONCLUSIONES") tituloSubrayado = op.font.bold && op.font.underline;
    }
    EXPECT_TRUE(nombreEnNegrita);
    EXPECT_TRUE(tituloSubrayado);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().text, "Impresión terminada");
}

TEST_F(Capitaliza, ReportOfAnIncapacityPrintsItsOwnInputs) {
    RutinasImpresion::Estado() = {};
    v->Situacion.setListIndex(2);
    v->Capital.setText("20000");
    v->fConce.setValue(F(10, 1, 1991));
    v->fCapi.setValue(F(10, 1, 1993));
    v->Edad.setValue(F(15, 7, 1960));
    Conclusiones();
    v->BotonPrint()->userClick();
    ASSERT_EQ(ui->documents.size(), 1u);
    const std::vector<std::string> lineas = Lineas(ui->documents[0]);
    const auto en = [&lineas](const std::string& t) { return std::find(lineas.begin(), lineas.end(), t) != lineas.end(); };
    EXPECT_TRUE(en("Causa de la pensión: Gran Invalidez"));
    EXPECT_TRUE(en("Base Reguladora: 20.000,00"));
    EXPECT_TRUE(en("Fecha del accidente: 10-01-1991"));
    EXPECT_TRUE(en("Fecha de declaración de la invalidez: 10-01-1993"));
    EXPECT_TRUE(en("Fecha de nacimiento del beneficiario:15-07-1960"));
    EXPECT_TRUE(en("CONCLUSIONES"));
    for (const auto& l : lineas) EXPECT_EQ(l.find("Beneficiarios"), std::string::npos);
}

TEST_F(Capitaliza, ReportCutsTheConclusionsAtEachLineBreak) {
    RutinasImpresion::Estado() = {};
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    v->Conclusion().setText("uno\r\n\r\ndos\r\n");
    v->BotonPrint()->userClick();
    const std::vector<std::string> lineas = Lineas(ui->documents[0]);
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_EQ(lineas[lineas.size() - 2], "uno");
    EXPECT_EQ(lineas.back(), "dos") << "the final line break adds nothing";
    // The empty piece moved the position: "dos" stands two advances below "uno".
    double yUno = 0, yDos = 0;
    for (const auto& op : ui->documents[0].pages.back()) {
        if (op.text == "uno") yUno = op.y1;
        if (op.text == "dos") yDos = op.y1;
    }
    EXPECT_NEAR(yDos - yUno, 2 * 0.6 * 1440 / 2.54, 2);
}

}  // namespace

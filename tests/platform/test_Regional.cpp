#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Regional.h"
#include "platform/RuntimeError.h"
#include "platform/Variant.h"

namespace rg = plat::Regional;

TEST(Regional, NumberTextWritesFifteenDigitsWithDecimalComma) {
    struct Case {
        double value;
        const char* expected;
    };
    for (const Case& c : {Case{0.6799999999999999, "0,68"}, Case{1234.5, "1234,5"}, Case{-3, "-3"}, Case{0, "0"},
                          Case{0.1 + 0.2, "0,3"}, Case{1e16, "1E+16"}, Case{1.5e-5, "1,5E-05"}, Case{0.0001, "0,0001"},
                          Case{999999999999999, "999999999999999"}, Case{1e15, "1E+15"}, Case{-2.5e-7, "-2,5E-07"},
                          Case{1e100, "1E+100"}, Case{-0.0, "0"}})
        EXPECT_EQ(rg::numberText(c.value), c.expected) << c.value;
    EXPECT_EQ(rg::numberText(1234567.89f), "1234568");
    EXPECT_EQ(rg::numberText(0.1f), "0,1");
    EXPECT_EQ(rg::numberText(12345678.0f), "1,234568E+07");
}

// A stored Single shows, and is taken by a calculation, as the decimal it was typed as.
TEST(Regional, SingleShowsItsOwnSevenDigits) {
    struct Case {
        float value;
        const char* text;
        double shown;
    };
    for (const Case& c : {Case{15.37f, "15,37", 15.37}, Case{33.333f, "33,333", 33.333}, Case{-0.1f, "-0,1", -0.1},
                          Case{0, "0", 0}, Case{1234567.89f, "1234568", 1234568}, Case{1.5e-5f, "1,5E-05", 1.5e-5},
                          Case{12345678.0f, "1,234568E+07", 12345680}}) {
        EXPECT_EQ(rg::numberText(c.value), c.text) << c.value;
        EXPECT_EQ(rg::shownValue(c.value), c.shown) << c.value;
    }
    EXPECT_EQ(rg::numberText(static_cast<double>(15.37f)), "15,3699998855591");
    EXPECT_EQ(plat::Variant(15.37f).text(), "15,37");
}

TEST(Regional, FormatRoundsTheDecimalTextHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    for (const Case& c : {
             Case{1234.5, "##,###,###,##0.00", "1.234,50"},
             Case{1010.765, "###,##0.00", "1.010,77"},
             Case{0, "##,###,###,##0.00", "0,00"},
             Case{-3, "##,###,###,##0.00", "-3,00"},
             Case{1234567.891, "##,###,###,##0.00", "1.234.567,89"},
             Case{2.675, "0.00", "2,68"},
             Case{-2.675, "0.00", "-2,68"},
             Case{-0.001, "0.00", "0,00"},
             Case{999.995, "#,##0.00", "1.000,00"},
             Case{0.5, "0", "1"},
             Case{1234.5, "#,##0", "1.235"},
             Case{12.34, "0.0", "12,3"},
             Case{5, "0#", "05"},
             Case{12, "0#", "12"},
             Case{0.047, "##0.00%", "4,70%"},
             Case{0.0155, " (##0.00%) ", " (1,55%) "},
             Case{5, "00", "05"},
             Case{0, "##", ""},
             Case{0, "#0", "0"},
             Case{23.6, "##.###", "23,6"},
             Case{0.75, "#,###,###.##", ",75"},
             Case{1000, "#,###,###.##", "1.000,"},
             Case{12.35, "###.##", "12,35"},
             Case{2.996, "##.##", "3,"},
             Case{1234567, "###,###,###", "1.234.567"},
             Case{1e16, "0", "10000000000000000"},
         })
        EXPECT_EQ(rg::format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    EXPECT_THROW(rg::format(std::numeric_limits<double>::infinity(), "0.00"), plat::RuntimeError);
}

TEST(Regional, ParseNumberReadsTheRegionalFormatWhileValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        std::optional<double> regional;
        double leading;
    };
    for (const Case& c : {
             Case{"1.234,5", 1234.5, 1.234},
             Case{" 12,75 ", 12.75, 12},
             Case{"12,5", 12.5, 12},
             Case{"abc", std::nullopt, 0},
             Case{"", std::nullopt, 0},
             Case{"-3", -3, -3},
             Case{"+7", 7, 7},
             Case{",5", 0.5, 0},
             Case{"1.234.567", 1234567, 1.234},
             Case{"1e3x", std::nullopt, 1000},
             Case{"1,5E3", 1500, 1},
             Case{" 1 2 3", std::nullopt, 123},
             Case{"12.5", 125, 12.5},
             Case{"-", std::nullopt, 0},
             Case{"1,2,3", std::nullopt, 1},
             Case{"1e", std::nullopt, 1},
             Case{".5", std::nullopt, 0.5},
             Case{"1e999", std::nullopt, 0},
         }) {
        EXPECT_EQ(rg::parseNumber(c.text), c.regional) << c.text;
        EXPECT_EQ(rg::val(c.text), c.leading) << c.text;
        if (c.regional) EXPECT_EQ(rg::toDouble(c.text), *c.regional) << c.text;
        else EXPECT_THROW(rg::toDouble(c.text), plat::RuntimeError) << c.text;
    }
}

// A data table's number in its own format only: a point where the table writes a comma is no number.
TEST(Regional, ParseTableNumberReadsOnlyTheTablesOwnFormat) {
    const struct {
        const char* text;
        char separador;
        std::optional<double> leido;
    } casos[] = {
        {"94,244", ',', 94.244}, {" 42,987\t", ',', 42.987}, {"100", ',', 100}, {"0,5", ',', 0.5},
        {"94.244", ',', std::nullopt}, {"1.094,2", ',', std::nullopt}, {"94,", ',', std::nullopt},
        {",5", ',', std::nullopt}, {"9,4,2", ',', std::nullopt}, {"-3,5", ',', std::nullopt},
        {"+3", ',', std::nullopt}, {"1e3", ',', std::nullopt}, {"9 4", ',', std::nullopt}, {"", ',', std::nullopt},
        {"85.5", '.', 85.5}, {"85,5", '.', std::nullopt}, {"7", '\0', 7}, {"2.5", '\0', std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(rg::parseTableNumber(c.text, c.separador), c.leido) << c.text;
    // A NUL is no separator of whole numbers.
    EXPECT_EQ(rg::parseTableNumber(std::string_view("1\0" "2", 3), '\0'), std::nullopt);
}

TEST(Regional, IntegerConversionsRoundHalfToEvenAndOverflow) {
    EXPECT_EQ(rg::toLong(2.5), 2);
    EXPECT_EQ(rg::toLong(3.5), 4);
    EXPECT_EQ(rg::toLong(-2.5), -2);
    EXPECT_EQ(rg::toLong(2.51), 3);
    EXPECT_EQ(rg::toLong(2147483647.4), 2147483647);
    EXPECT_EQ(rg::toLong(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(rg::toInteger(32767.0), 32767);
    EXPECT_EQ(rg::toByte(255.4), 255);
    EXPECT_EQ(rg::toByte(-0.4), 0);
    EXPECT_EQ(rg::toSingle(1234567.89), 1234567.875f);
    for (double v : {2147483647.5, -2147483649.0, std::nan("")})
        EXPECT_THROW(rg::toLong(v), plat::RuntimeError) << v;
    EXPECT_THROW(rg::toInteger(32767.5), plat::RuntimeError);
    EXPECT_THROW(rg::toByte(-0.6), plat::RuntimeError);
    EXPECT_THROW(rg::toByte(255.5), plat::RuntimeError);
    EXPECT_THROW(rg::toSingle(1e39), plat::RuntimeError);
    try {
        rg::toLong(1e10);
    } catch (const plat::RuntimeError& e) {
        EXPECT_EQ(e.code(), plat::ErrorCode::Overflow);
    }
}

TEST(Regional, SaturatingGivesTheNearestValueInsteadOfRaisingAndEndsWithItsScope) {
    {
        const rg::Saturating saturando;
        EXPECT_EQ(rg::toByte(256), 255);
        EXPECT_EQ(rg::toByte(-1), 0);
        EXPECT_EQ(rg::toInteger(32768), 32767);
        EXPECT_EQ(rg::toLong(9999999999.0), 2147483647);
        EXPECT_EQ(rg::toLong(-9999999999.0), -2147483647 - 1);
        EXPECT_EQ(rg::toSingle(1e39), std::numeric_limits<float>::max());
        EXPECT_EQ(rg::toSingle(-1e39), -std::numeric_limits<float>::max());
        EXPECT_TRUE(std::isnan(rg::toDouble("")));
        EXPECT_TRUE(std::isnan(rg::toDouble("doce")));
        EXPECT_EQ(rg::toByte(rg::toDouble("")), 255);
        // What fits is converted as ever.
        EXPECT_EQ(rg::toByte(254.5), 254);
        EXPECT_EQ(rg::toDouble("1.000,5"), 1000.5);
    }
    EXPECT_THROW(rg::toByte(256), plat::RuntimeError);
    EXPECT_THROW(rg::toDouble(""), plat::RuntimeError);
}

TEST(Variant, TextWritesEachKindInTheSpanishFormat) {
    using plat::Variant;
    EXPECT_EQ(Variant().text(), "");
    EXPECT_EQ(Variant(Variant::Null{}).text(), "");
    EXPECT_EQ(Variant(true).text(), "Verdadero");
    EXPECT_EQ(Variant(false).text(), "Falso");
    EXPECT_EQ(Variant(std::int16_t{-7}).text(), "-7");
    EXPECT_EQ(Variant(0.6799999999999999).text(), "0,68");
    EXPECT_EQ(Variant(1234567.89f).text(), "1234568");
    EXPECT_EQ(Variant(plat::Date::fromYmd(2005, 3, 5)).text(), "05-03-2005");
    EXPECT_EQ(Variant("12,5").text(), "12,5");
    EXPECT_EQ(Variant(true).number(), -1);
    EXPECT_EQ(Variant(plat::Date(38717)).number(), 38717);
    EXPECT_EQ(Variant().number(), 0);
    EXPECT_TRUE(Variant(std::int32_t{1}).isNumber());
    EXPECT_FALSE(Variant("1").isNumber());
}

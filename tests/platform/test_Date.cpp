#include <gtest/gtest.h>

#include <limits>

#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/RuntimeError.h"

using plat::Date;

TEST(Date, SerialsCountDaysFrom30December1899) {
    struct Case {
        int y, m, d;
        double serial;
    };
    for (const Case& c : {Case{1899, 12, 30, 0}, Case{1900, 1, 1, 2}, Case{2005, 12, 31, 38717}, Case{1899, 12, 29, -1}}) {
        const Date date = Date::fromYmd(c.y, c.m, c.d);
        EXPECT_EQ(date.serial(), c.serial) << c.d << "-" << c.m << "-" << c.y;
        EXPECT_EQ(Date(c.serial).year(), c.y);
        EXPECT_EQ(Date(c.serial).month(), c.m);
        EXPECT_EQ(Date(c.serial).day(), c.d);
    }
}

TEST(Date, FromYmdNormalisesAsDateSerialDid) {
    EXPECT_EQ(Date::fromYmd(2004, 13, 1), Date::fromYmd(2005, 1, 1));
    EXPECT_EQ(Date::fromYmd(2005, 3, 0), Date::fromYmd(2005, 2, 28));
    EXPECT_EQ(Date::fromYmd(2005, 0, 15), Date::fromYmd(2004, 12, 15));
    EXPECT_EQ(Date::fromYmd(2005, 1, 32), Date::fromYmd(2005, 2, 1));
}

TEST(Date, WeekdayCountsFromSunday) {
    EXPECT_EQ(Date::fromYmd(2005, 3, 6).weekday(), 1);  // Sunday
    EXPECT_EQ(Date::fromYmd(2005, 3, 5).weekday(), 7);  // Saturday
    EXPECT_EQ(Date(0).weekday(), 7);
}

TEST(Date, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(Date::isLeapYear(2004));
    EXPECT_TRUE(Date::isLeapYear(2000));
    EXPECT_FALSE(Date::isLeapYear(1900));
    EXPECT_FALSE(Date::isLeapYear(2005));
    EXPECT_EQ(Date::daysInMonth(2004, 2), 29);
    EXPECT_EQ(Date::daysInMonth(2000, 2), 29);
    EXPECT_EQ(Date::daysInMonth(1900, 2), 28);
    EXPECT_EQ(Date::daysInMonth(2005, 4), 30);
    EXPECT_EQ(Date::daysInMonth(2005, 12), 31);
}

TEST(Date, AddMonthsCapsTheDayAtTheMonthEnd) {
    EXPECT_EQ(Date::fromYmd(2005, 1, 31).addMonths(1), Date::fromYmd(2005, 2, 28));
    EXPECT_EQ(Date::fromYmd(2004, 1, 31).addMonths(1), Date::fromYmd(2004, 2, 29));
    EXPECT_EQ(Date::fromYmd(2005, 3, 31).addMonths(-1), Date::fromYmd(2005, 2, 28));
    EXPECT_EQ(Date::fromYmd(2005, 11, 15).addMonths(3), Date::fromYmd(2006, 2, 15));
    EXPECT_EQ(Date::fromYmd(2004, 2, 29).addYears(1), Date::fromYmd(2005, 2, 28));
    EXPECT_EQ(Date::fromYmd(2005, 1, 1).daysUntil(Date::fromYmd(2005, 12, 31)), 364);
    EXPECT_EQ(Date::fromYmd(2004, 3, 1).daysUntil(Date::fromYmd(2004, 2, 1)), -29);
}

TEST(Date, SerialsOutsideTheRuntimeRangeOverflow) {
    EXPECT_THROW(Date(1e12).year(), plat::RuntimeError);
    EXPECT_THROW(Date(std::numeric_limits<double>::quiet_NaN()).day(), plat::RuntimeError);
    EXPECT_THROW(Date::fromYmd(10000, 1, 1), plat::RuntimeError);
    EXPECT_THROW(Date::fromYmd(2005, 1, 1).addMonths(100000), plat::RuntimeError);
}

TEST(Date, ParseDateReadsSpanishDates) {
    plat::Clock::setToday(Date::fromYmd(2005, 6, 15));
    struct Case {
        const char* text;
        Date expected;
    };
    for (const Case& c : {
             Case{"05-03-2005", Date::fromYmd(2005, 3, 5)},
             Case{"5-3-2005", Date::fromYmd(2005, 3, 5)},
             Case{"5/3/2005", Date::fromYmd(2005, 3, 5)},
             Case{"5.3.2005", Date::fromYmd(2005, 3, 5)},
             Case{" 5-3-2005 ", Date::fromYmd(2005, 3, 5)},
             Case{"5-3-05", Date::fromYmd(2005, 3, 5)},
             Case{"5-3-29", Date::fromYmd(2029, 3, 5)},
             Case{"5-3-30", Date::fromYmd(1930, 3, 5)},
             Case{"29-02-2004", Date::fromYmd(2004, 2, 29)},
             Case{"05-mar-2005", Date::fromYmd(2005, 3, 5)},
             Case{"5 Diciembre 2005", Date::fromYmd(2005, 12, 5)},
             Case{"2005-03-05", Date::fromYmd(2005, 3, 5)},
             Case{"1-3", Date::fromYmd(2005, 3, 1)},
         }) {
        const auto d = plat::parseDate(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(*d, c.expected) << c.text;
    }
    for (const char* text : {"", "  ", "abc", "29-02-2005", "31-04-2005", "0-1-2005", "1-13-2005", "5-3-2005x", "5--",
                             "12,5", "1-2-3-4", "5-3-99999", "1-1-197", "1-1-5", "197-1-1", "5-3-005"})
        EXPECT_FALSE(plat::parseDate(text).has_value()) << text;
}

// A three-digit year reads as no date, so a date before the year 1000 is written with four digits to
// read back as itself.
TEST(Date, YearsBeforeOneThousandAreWrittenWithFourDigits) {
    const Date antigua = Date::fromYmd(197, 1, 1);
    EXPECT_EQ(plat::formatDate(antigua, "dd-mm-yyyy"), "01-01-0197");
    EXPECT_EQ(plat::parseDate(plat::formatDate(antigua, "dd-mm-yyyy")), antigua);
}

TEST(Date, FormatDatePatterns) {
    const Date d = Date::fromYmd(2005, 3, 5);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    for (const Case& c : {Case{"dd-mm-yyyy", "05-03-2005"}, Case{"dd-MM-yyyy", "05-03-2005"}, Case{"mmm-yy", "mar-05"},
                          Case{"dd-mmm-yyyy", "05-mar-2005"}, Case{"mmm/yyyy", "mar/2005"}, Case{"d", "5"},
                          Case{"dd", "05"}, Case{"mm", "03"}, Case{"yyyy", "2005"}, Case{"mmmm", "marzo"},
                          Case{"dddd", "sábado"}})
        EXPECT_EQ(plat::formatDate(d, c.pattern), c.expected) << c.pattern;
    EXPECT_EQ(plat::formatDate(Date::fromYmd(1996, 11, 1), "mmm-yy"), "nov-96");
    EXPECT_EQ(plat::formatDate(Date::fromYmd(2005, 9, 30), "mmmm"), "septiembre");
    EXPECT_EQ(plat::formatDate(Date::fromYmd(2005, 9, 30), "dd-mmm-yyyy"), "30-sep-2005");
}

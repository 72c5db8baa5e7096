#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A calendar date stored as the runtime stored it: days from 30-12-1899 (serial 0).
// Only whole days are used by the calculators. Reading the calendar of a serial outside 01-01-0100 to
// 31-12-9999 (a garbage record) raises RuntimeError(Overflow), as does building such a date.
class Date {
public:
    Date() = default;
    explicit Date(double serial) : serial_(serial) {}
    // Normalises out-of-range months and days as DateSerial did (month 13 is January of the next year,
    // day 0 is the last day of the previous month).
    static Date fromYmd(int year, int month, int day);

    double serial() const { return serial_; }
    int year() const;
    int month() const;
    int day() const;
    // 1 = Sunday ... 7 = Saturday, as Weekday() answered by default.
    int weekday() const;

    Date addDays(int n) const { return Date(serial_ + n); }
    // Adds calendar months; the day is capped at the last day of the target month (DateAdd "m").
    Date addMonths(int n) const;
    Date addYears(int n) const { return addMonths(12 * n); }
    // Whole days from this date to other (other - this).
    int daysUntil(const Date& other) const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    auto operator<=>(const Date&) const = default;

private:
    double serial_ = 0;
};

// Spanish regional reading of a date text, as IsDate/CDate did with the Spanish setting:
// "d-m-yyyy", "d/m/yyyy", "d.m.yyyy" (blanks also separate), the month as a number or a Spanish name or
// abbreviation ("5-mar-2005"), two-digit years (0-29 -> 20xx, 30-99 -> 19xx), "yyyy-mm-dd", and "d-m" in
// the current year of plat::Clock; nullopt when the text is not a date, a year of one or three digits
// included ("1-1-197", "1-1-5").
std::optional<Date> parseDate(std::string_view text);

// Format patterns for dates: "dd-mm-yyyy", "dd-MM-yyyy", "mmm-yy", "dd-mmm-yyyy", "mmm/yyyy", "d", "dd", "mm",
// "yyyy", "mmmm" and "dddd" (Spanish month and weekday names, lower case as the Spanish setting wrote them).
// Other characters are written as they stand.
std::string formatDate(const Date& date, std::string_view pattern);

}  // namespace plat

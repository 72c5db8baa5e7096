/*
 * Converts between day serials (whole days counted from 30-12-1899) and calendar dates, and reads
 * and writes Spanish date texts. Every calendar value goes through daysOf, which checks the
 * serial's range and truncates it to a std::chrono day; building a date goes through
 * Date::fromYmd, which normalises months and days. parseDate splits the text into tokens, decides
 * the field order from the token count and shape, and validates the fields before calling fromYmd.
 * formatDate reads a pattern as runs of the same letter and writes each run from the date's day,
 * month, weekday or year.
 */
#include "Date.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "Clock.h"
#include "RuntimeError.h"

namespace plat {

namespace {

using namespace std::chrono;

// Serial 0 is this day, so serial 1 is 31-12-1899 and negative serials fall before it.
constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};

constexpr std::array<const char*, 12> kMonthNames = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                                     "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::array<const char*, 12> kMonthAbbreviations = {"ene", "feb", "mar", "abr", "may", "jun",
                                                             "jul", "ago", "sep", "oct", "nov", "dic"};
// Sunday first, as weekday() counts.
constexpr std::array<const char*, 7> kDayNames = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
constexpr std::array<const char*, 7> kDayAbbreviations = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};

// The runtime's oldest and newest dates: 01-01-0100 and 31-12-9999.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr double kFirstSerial = -657434;
constexpr double kLastSerial = 2958465;

// The whole day of a serial; the fraction would be the time of day, which the calculators never use.
// A serial outside the runtime's range (a garbage record, say) is an overflow, as it was there.
sys_days daysOf(double serial) {
    // The negated test also rejects NaN, and the upper bound lets any fraction of the last day
    // through.
    if (!(serial >= kFirstSerial && serial < kLastSerial + 1)) raiseOverflow();
    // trunc rounds toward zero, so -1.5 becomes day -1, which is 29-12-1899, and 2.75 becomes day
    // 2.
    return kDayZero + days{static_cast<long>(std::trunc(serial))};
}

year_month_day ymdOf(double serial) { return year_month_day{daysOf(serial)}; }

// The inverse of daysOf for whole days; the serial it produces has no fraction.
Date dateOf(sys_days d) { return Date(static_cast<double>((d - kDayZero).count())); }

std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    // 7 becomes "07", while 12 is returned unchanged.
    return s.size() < 2 ? "0" + s : s;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// 1..12 for a Spanish month name or abbreviation, 0 otherwise.
int monthFromName(std::string_view word) {
    // Only ASCII is lowered; every Spanish month name is ASCII, so "MARZO" and "Mar" both match.
    const std::string w = asciiLower(word);
    for (std::size_t i = 0; i < kMonthNames.size(); ++i)
        if (w == kMonthNames[i] || w == kMonthAbbreviations[i]) return static_cast<int>(i) + 1;
    return 0;
}

bool isSeparator(char c) { return c == '-' || c == '/' || c == '.' || c == ' '; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Splits a date text into runs of digits and runs of letters; nullopt on any other character or
// on a run that mixes both.
std::optional<std::vector<std::string_view>> dateTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (isSeparator(text[pos])) {
            ++pos;
            continue;
        }
        const bool digits = isDigit(text[pos]);
        std::size_t end = pos;
        while (end < text.size() && (digits ? isDigit(text[end]) : isLetter(text[end]))) ++end;
        // A run must end at a separator or at the end, so "5mar" is rejected; a character outside
        // ASCII letters, digits and separators gives end == pos. Empty text yields an empty list,
        // not nullopt.
        if (end == pos || (end < text.size() && !isSeparator(text[end]))) return std::nullopt;
        tokens.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return tokens;
}

// A run of at most 4 digits as a number, -1 otherwise.
int smallNumber(std::string_view token) {
    // Tokens from dateTokens are never mixed, so a letter run is caught here by its first
    // character.
    if (token.empty() || token.size() > 4 || !isDigit(token[0])) return -1;
    int n = 0;
    for (char c : token) n = n * 10 + (c - '0');
    return n;
}

// Two-digit years fall in 1930..2029, as the Spanish setting windows them. A year of one or three
// digits is a slip ("1-1-197" for 1970), not the year 197: no date.
int fullYear(std::string_view token) {
    if (token.size() != 2 && token.size() != 4) return -1;
    const int y = smallNumber(token);
    if (y < 0) return -1;
    // "05" gives 2005, "30" gives 1930, and "0005" gives 5, which parseDate then rejects as below
    // year 100.
    if (token.size() == 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

}  // namespace

Date Date::fromYmd(int y, int m, int d) {
    const long long monthIndex = y * 12LL + (m - 1);
    // Floor division, so a month index of -1 gives year -1 and month 12, not year 0.
    const long long normalYear = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    // One year of slack on each side, because day offsets can bring the result back into range:
    // fromYmd(10000, 1, 0) is 31-12-9999. The check also keeps the value inside
    // std::chrono::year's range before it is built.
    if (normalYear < kFirstYear - 1 || normalYear > kLastYear + 1) raiseOverflow();
    const auto normalMonth = static_cast<unsigned>(monthIndex - normalYear * 12 + 1);
    const sys_days first{std::chrono::year{static_cast<int>(normalYear)} / std::chrono::month{normalMonth} / 1};
    // The day is an offset from the 1st, so day 0 is the previous month's last day and day 32
    // spills into the next month.
    const double serial = static_cast<double>((first - kDayZero).count()) + (static_cast<double>(d) - 1);
    if (serial < kFirstSerial || serial > kLastSerial) raiseOverflow();
    return Date(serial);
}

// Each accessor recomputes the calendar from the serial and raises an overflow if the serial is
// out of range.
int Date::year() const { return static_cast<int>(ymdOf(serial_).year()); }
int Date::month() const { return static_cast<int>(static_cast<unsigned>(ymdOf(serial_).month())); }
int Date::day() const { return static_cast<int>(static_cast<unsigned>(ymdOf(serial_).day())); }

// c_encoding counts Sunday as 0, so adding 1 gives 1 for Sunday through 7 for Saturday.
int Date::weekday() const { return static_cast<int>(std::chrono::weekday{daysOf(serial_)}.c_encoding()) + 1; }

Date Date::addMonths(int n) const {
    const year_month_day ymd = ymdOf(serial_);
    const long long monthIndex = static_cast<int>(ymd.year()) * 12LL + static_cast<unsigned>(ymd.month()) - 1 + n;
    // The target month must lie between January 0100 and December 9999. Because the index is
    // non-negative past this check, the / and % below are plain floor operations.
    if (monthIndex < kFirstYear * 12LL || monthIndex >= (kLastYear + 1) * 12LL) raiseOverflow();
    const std::chrono::year_month target{std::chrono::year{static_cast<int>(monthIndex / 12)}, std::chrono::month{static_cast<unsigned>(monthIndex % 12 + 1)}};
    // 31-01-2024 plus one month targets February 2024, whose last day is 29, so the result is
    // 29-02-2024.
    const std::chrono::day d = std::min(ymd.day(), year_month_day_last{target.year(), month_day_last{target.month()}}.day());
    return dateOf(sys_days{target / d});
}

// Fractions are dropped from both serials first, so only calendar days count, and the result is
// negative when other is earlier.
int Date::daysUntil(const Date& other) const { return static_cast<int>((daysOf(other.serial_) - daysOf(serial_)).count()); }

bool Date::isLeapYear(int y) { return std::chrono::year{y}.is_leap(); }

// Day 0 of the next month is this month's last day: (2024, 2) gives 29, and month 12 rolls over to
// the next January.
int Date::daysInMonth(int y, int m) { return fromYmd(y, m + 1, 0).day(); }

std::optional<Date> parseDate(std::string_view text) {
    const auto tokens = dateTokens(text);
    // Empty text and lone tokens have fewer than two tokens, so they are not dates.
    if (!tokens || tokens->size() < 2 || tokens->size() > 3) return std::nullopt;
    const auto& t = *tokens;
    // dateTokens never emits an empty token, so token[0] is always readable.
    const auto monthOf = [](std::string_view token) { return isDigit(token[0]) ? smallNumber(token) : monthFromName(token); };
    int y = 0;
    int m = 0;
    int d = 0;
    if (t.size() == 2) {  // day and month: the current year
        d = smallNumber(t[0]);
        m = monthOf(t[1]);
        y = Clock::today().year();
    } else if (isDigit(t[0][0]) && t[0].size() > 2) {  // year first: yyyy-mm-dd
        y = fullYear(t[0]);
        m = monthOf(t[1]);
        d = smallNumber(t[2]);
    } else {
        d = smallNumber(t[0]);
        m = monthOf(t[1]);
        y = fullYear(t[2]);
    }
    // Short-circuiting means daysInMonth only runs with a valid year and month, so fromYmd cannot
    // raise here; "31-2-2024" is rejected.
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > Date::daysInMonth(y, m)) return std::nullopt;
    return Date::fromYmd(y, m, d);
}

std::string formatDate(const Date& date, std::string_view pattern) {
    std::string out;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char c = pattern[pos];
        // The uppercase letters behave like their lowercase forms, so "MM" is the month, not
        // minutes.
        const char key = static_cast<char>(c == 'M' || c == 'D' || c == 'Y' ? c - 'A' + 'a' : c);
        std::size_t run = 1;
        while (pos + run < pattern.size() && pattern[pos + run] == c) ++run;
        pos += run;
        if (key == 'd') {
            if (run == 1) out += std::to_string(date.day());
            else if (run == 2) out += twoDigits(date.day());
            else if (run == 3) out += kDayAbbreviations[date.weekday() - 1];
            else out += kDayNames[date.weekday() - 1];
        } else if (key == 'm') {
            if (run == 1) out += std::to_string(date.month());
            else if (run == 2) out += twoDigits(date.month());
            else if (run == 3) out += kMonthAbbreviations[date.month() - 1];
            else out += kMonthNames[date.month() - 1];
        } else if (key == 'y') {
            // Four digits always, so that a written date reads back ("01-01-0197", never "01-01-197").
            const std::string year = std::to_string(date.year());
            // A run of one or two gives the last two digits (2005 becomes "05"); longer runs pad
            // to four digits (197 becomes "0197").
            out += run <= 2 ? twoDigits(date.year() % 100) : std::string(4 - std::min<std::size_t>(4, year.size()), '0') + year;
        } else {
            // Other characters are copied run for run, separators included.
            out.append(run, c);
        }
    }
    return out;
}

}  // namespace plat

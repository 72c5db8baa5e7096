#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Date.h"

// The runtime's conversions between text and numbers under the Spanish regional setting
// ("," decimal, "." thousands), whatever the machine's locale.
namespace plat::Regional {

// CStr of a Double: up to 15 significant digits, "," as decimal point, no grouping, no trailing zeros,
// exponent form past 15 integer digits or below 1E-4 ("1E+16", "1,5E-05"). 0.6799999999999999 -> "0,68".
std::string numberText(double value);
// CStr of a Single: up to 7 significant digits, exponent form past 7 integer digits. 15.37f -> "15,37",
// where the Single widened to a Double would write "15,3699998855591".
std::string numberText(float value);
// The Double a Single shows: the number its 7-digit text reads as (15.37f -> 15.37). What a box shows of
// a stored Single is what a calculation takes from it.
double shownValue(float value);

// Format(value, pattern) for the numeric patterns in use: "##,###,###,##0.00", "###,##0.00", "#,##0.00",
// "0.00", "0", "#,##0", "0.0", "00" and the like ("," grouping, "." decimal point in the pattern;
// the output uses "." to group and "," as decimal point). Rounds half away from zero on the decimal
// digits of the value as the runtime did (1010.765 -> "1.010,77"). A "0" placeholder forces its digit and
// every one to its right ("0#" -> "05"); with only "#" a zero integer part is left out (0 with "##" -> "",
// 0.75 with "#,###,###.##" -> ",75"); the decimal comma is written whenever the pattern has a point
// (1000 with "#,###,###.##" -> "1.000,"). A result that rounds to zero has no minus sign.
// Non-finite values (which the runtime could not hold) raise RuntimeError(Overflow) here and in numberText.
std::string format(double value, std::string_view pattern);

// CDbl/IsNumeric under the regional setting: blanks around, a sign, "." as thousands separator (anywhere
// in the integer part), one "," as decimal point, an optional exponent; nullopt when not a number.
std::optional<double> parseNumber(std::string_view text);

// CDbl of a text: parseNumber, RuntimeError(TypeMismatch) when the text is no number.
double toDouble(std::string_view text);

// Val: the leading-number rule. Blanks, tabs and line feeds are skipped wherever they stand; an optional
// sign, digits, at most one "." as decimal point, an optional exponent; stops at the first other
// character (a "," ends the number); 0 when there is no leading number. Never fails.
double val(std::string_view text);

// CLng / CInt: round half to even; RuntimeError(Overflow) outside the type's range.
std::int32_t toLong(double value);
std::int16_t toInteger(double value);
// CByte: 0..255, RuntimeError(Overflow) outside.
std::uint8_t toByte(double value);
// CSng: narrowing to single precision; RuntimeError(Overflow) past the single range.
float toSingle(double value);

// While one lives, toDouble, toLong, toInteger, toByte and toSingle never raise: a text that is no number
// reads as NaN, and a number the type cannot hold gives the nearest one it can (NaN its largest). A
// collection that failed runs again under it to find the field the record's rules refuse.
class Saturating {
public:
    Saturating();
    ~Saturating();
    Saturating(const Saturating&) = delete;
    Saturating& operator=(const Saturating&) = delete;
};

}  // namespace plat::Regional

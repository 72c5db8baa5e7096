#include "Regional.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "RuntimeError.h"

namespace plat::Regional {

namespace {

// The value's decimal digits at a given precision, as the runtime saw them: digits without leading or
// trailing zeros and the power of ten of the first one (0.68 -> "68", -1).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal decimalOf(double magnitude, int significant) {
    if (!std::isfinite(magnitude)) raiseOverflow();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);
    const std::string_view text(buf);
    const std::size_t e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), d.exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string exponentText(int exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, "0");
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

// CStr: positional up to the given number of integer digits and down to 1E-4, exponent form beyond.
std::string numberTextOf(double value, int significant) {
    const Decimal d = decimalOf(std::fabs(value), significant);
    if (d.digits.empty()) return "0";
    std::string out = value < 0 ? "-" : "";
    if (d.exponent >= significant || d.exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "," + d.digits.substr(1);
        return out + exponentText(d.exponent);
    }
    if (d.exponent < 0) return out + "0," + std::string(-d.exponent - 1, '0') + d.digits;
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= whole) return out + d.digits + std::string(whole - d.digits.size(), '0');
    return out + d.digits.substr(0, whole) + "," + d.digits.substr(whole);
}

// Adds one unit at the last digit of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(0, "1");
}

// A numeric Format pattern: placeholders "0" (always written) and "#" (written when significant),
// "," anywhere in the integer part to group thousands, "." before the decimals.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minInteger = 0;
    bool grouping = false;
    bool point = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool isPatternChar(char c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

NumberPattern parsePattern(std::string_view pattern) {
    NumberPattern p;
    std::size_t first = 0;
    while (first < pattern.size() && !isPatternChar(pattern[first])) ++first;
    std::size_t last = pattern.size();
    while (last > first && !isPatternChar(pattern[last - 1])) --last;
    p.prefix = pattern.substr(0, first);
    p.suffix = pattern.substr(last);
    bool decimals = false;
    bool forced = false;
    for (char c : pattern.substr(first, last - first)) {
        if (c == '.' && !decimals) {
            decimals = p.point = true;
        } else if (c == ',' && !decimals) {
            p.grouping = true;
        } else if (c == '0' || c == '#') {
            if (decimals) {
                ++p.maxDecimals;
                if (c == '0') p.minDecimals = p.maxDecimals;
            } else {
                // Every placeholder after the first "0" of the integer part is written too ("0#" -> "05").
                forced = forced || c == '0';
                if (forced) ++p.minInteger;
            }
        }
    }
    return p;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

double roundHalfEven(double value) {
    const double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2 * std::round(value / 2);
    return r;
}

int saturating = 0;

template <class Int>
Int roundedInRange(double value) {
    const double r = roundHalfEven(value);
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (saturating > 0) {
        if (std::isnan(r) || r > highest) return std::numeric_limits<Int>::max();
        if (r < lowest) return std::numeric_limits<Int>::min();
    }
    if (!(r >= lowest && r <= highest)) raiseOverflow();
    return static_cast<Int>(r);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an exponent ("E", optional sign, digits) at pos into out; false, with pos unmoved, when there is none.
bool readExponent(std::string_view s, std::size_t& pos, std::string& out) {
    std::size_t p = pos;
    if (p >= s.size() || (s[p] != 'E' && s[p] != 'e')) return false;
    std::string exp = "e";
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) exp += s[p++];
    if (p >= s.size() || !isDigit(s[p])) return false;
    while (p < s.size() && isDigit(s[p])) exp += s[p++];
    out += exp;
    pos = p;
    return true;
}

std::optional<double> toDouble(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string numberText(double value) { return numberTextOf(value, 15); }

std::string numberText(float value) { return numberTextOf(value, 7); }

double shownValue(float value) {
    const Decimal d = decimalOf(std::fabs(value), 7);
    if (d.digits.empty()) return 0;
    const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    const double magnitude = std::strtod(text.c_str(), nullptr);
    return value < 0 ? -magnitude : magnitude;
}

std::string format(double value, std::string_view pattern) {
    const NumberPattern p = parsePattern(pattern);
    if (p.prefix.size() == pattern.size()) return numberText(value);

    // A percent sign in the pattern shows the value times 100, as the runtime's Format did.
    const bool percent = (p.prefix + p.suffix).find('%') != std::string::npos;
    if (percent) value *= 100;
    // Round the 15-digit decimal text, half away from zero, not the binary value.
    const Decimal d = decimalOf(std::fabs(value), 15);
    std::string integer;
    std::string fraction;
    if (!d.digits.empty()) {
        const int whole = d.exponent + 1;
        if (whole <= 0) {
            fraction = std::string(-whole, '0') + d.digits;
        } else if (static_cast<std::size_t>(whole) >= d.digits.size()) {
            integer = d.digits + std::string(whole - d.digits.size(), '0');
        } else {
            integer = d.digits.substr(0, whole);
            fraction = d.digits.substr(whole);
        }
    }
    const auto maxDecimals = static_cast<std::size_t>(p.maxDecimals);
    if (fraction.size() > maxDecimals) {
        const bool up = fraction[maxDecimals] >= '5';
        fraction.resize(maxDecimals);
        if (up) {
            std::string all = "0" + integer + fraction;
            incrementDigits(all);
            integer = all.substr(0, all.size() - maxDecimals);
            fraction = all.substr(all.size() - maxDecimals);
        }
    }
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < static_cast<std::size_t>(p.minInteger)) integer.insert(0, p.minInteger - integer.size(), '0');
    while (fraction.size() > static_cast<std::size_t>(p.minDecimals) && fraction.back() == '0') fraction.pop_back();
    if (fraction.size() < static_cast<std::size_t>(p.minDecimals)) fraction.append(p.minDecimals - fraction.size(), '0');

    const bool zero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out += p.prefix;
    out += p.grouping ? groupThousands(integer) : integer;
    if (p.point) out += "," + fraction;
    return out + p.suffix;
}

std::optional<double> parseNumber(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return std::nullopt;
    const std::string_view s = text.substr(begin, text.find_last_not_of(" \t") - begin + 1);

    std::size_t pos = 0;
    std::string number;
    if (s[pos] == '+' || s[pos] == '-') number += s[pos++] == '-' ? "-" : "";
    bool anyDigit = false;
    while (pos < s.size() && (isDigit(s[pos]) || (s[pos] == '.' && anyDigit))) {
        if (s[pos] != '.') {
            number += s[pos];
            anyDigit = true;
        }
        ++pos;
    }
    if (pos < s.size() && s[pos] == ',') {
        number += '.';
        for (++pos; pos < s.size() && isDigit(s[pos]); ++pos) {
            number += s[pos];
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    readExponent(s, pos, number);
    if (pos != s.size()) return std::nullopt;
    if (number.front() == '.' || number.starts_with("-.")) number.insert(number.front() == '-' ? 1 : 0, "0");
    return toDouble(number);
}

double val(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    std::size_t pos = 0;
    std::string number;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) number += s[pos++] == '-' ? "-" : "";
    bool anyDigit = false;
    bool point = false;
    for (; pos < s.size(); ++pos) {
        if (isDigit(s[pos])) {
            anyDigit = true;
        } else if (s[pos] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += s[pos];
    }
    if (!anyDigit) return 0;
    readExponent(s, pos, number);
    if (number.front() == '.' || number.starts_with("-.")) number.insert(number.front() == '-' ? 1 : 0, "0");
    return toDouble(number).value_or(0);
}

double toDouble(std::string_view text) {
    const auto n = parseNumber(text);
    if (!n) {
        if (saturating > 0) return std::numeric_limits<double>::quiet_NaN();
        throw RuntimeError(ErrorCode::TypeMismatch, "No coinciden los tipos");
    }
    return *n;
}

std::int32_t toLong(double value) { return roundedInRange<std::int32_t>(value); }

std::int16_t toInteger(double value) { return roundedInRange<std::int16_t>(value); }

std::uint8_t toByte(double value) { return roundedInRange<std::uint8_t>(value); }

float toSingle(double value) {
    constexpr float mayor = std::numeric_limits<float>::max();
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(mayor)) {
        if (saturating == 0) raiseOverflow();
        return value > 0 ? mayor : -mayor;
    }
    return static_cast<float>(value);
}

Saturating::Saturating() { ++saturating; }

Saturating::~Saturating() { --saturating; }

}  // namespace plat::Regional

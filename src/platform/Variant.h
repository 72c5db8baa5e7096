#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "Date.h"

namespace plat {

// The loose value of the original runtime: the content of a field or an expression.
class Variant {
public:
    struct Empty {
        bool operator==(const Empty&) const = default;
    };
    struct Null {
        bool operator==(const Null&) const = default;
    };

    Variant() = default;
    Variant(Empty) {}
    Variant(Null n) : v_(n) {}
    Variant(bool b) : v_(b) {}
    Variant(std::int16_t i) : v_(i) {}
    Variant(std::int32_t i) : v_(i) {}
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(const Date& d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char* s) : v_(std::string(s)) {}

    bool isEmpty() const { return std::holds_alternative<Empty>(v_); }
    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isDate() const { return std::holds_alternative<Date>(v_); }
    // True for the Boolean, integer and floating-point kinds.
    bool isNumber() const;

    // The text of the value: itself when a text, otherwise its written form in the Spanish
    // regional format (numbers as CStr wrote them, dates "dd-mm-yyyy", True/False as "Verdadero"/"Falso").
    std::string text() const;
    // The numeric value of a number kind (Booleans -1/0, dates their serial); 0 for Empty.
    // Only meaningful when isNumber() or isDate() or isEmpty().
    double number() const;

    const std::variant<Empty, Null, bool, std::int16_t, std::int32_t, float, double, Date, std::string>& raw() const { return v_; }

private:
    std::variant<Empty, Null, bool, std::int16_t, std::int32_t, float, double, Date, std::string> v_;
};

}  // namespace plat

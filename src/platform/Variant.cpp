#include "Variant.h"

#include "Regional.h"

namespace plat {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

bool Variant::isNumber() const {
    return std::holds_alternative<bool>(v_) || std::holds_alternative<std::int16_t>(v_) ||
           std::holds_alternative<std::int32_t>(v_) || std::holds_alternative<float>(v_) ||
           std::holds_alternative<double>(v_);
}

std::string Variant::text() const {
    return std::visit(Overloaded{
                          [](Empty) { return std::string(); },
                          [](Null) { return std::string(); },
                          [](bool b) { return std::string(b ? "Verdadero" : "Falso"); },
                          [](std::int16_t i) { return std::to_string(i); },
                          [](std::int32_t i) { return std::to_string(i); },
                          [](float f) { return Regional::numberText(f); },
                          [](double d) { return Regional::numberText(d); },
                          [](const Date& d) { return formatDate(d, "dd-mm-yyyy"); },
                          [](const std::string& s) { return s; },
                      },
                      v_);
}

double Variant::number() const {
    return std::visit(Overloaded{
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](std::int16_t i) { return static_cast<double>(i); },
                          [](std::int32_t i) { return static_cast<double>(i); },
                          [](float f) { return static_cast<double>(f); },
                          [](double d) { return d; },
                          [](const Date& d) { return d.serial(); },
                          [](const auto&) { return 0.0; },
                      },
                      v_);
}

}  // namespace plat

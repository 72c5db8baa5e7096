#pragma once
#include <algorithm>

#include "platform/Date.h"

// The days of contribution a clerk counts for a pension: those of each period after the start of a
// look-back of `plazo` years of 365,25 days (a number of days when above 100) before `fecha`, the day of the
// end not counting, the periods as typed.
template <class Tramos>
double DiasDesde(const Tramos& periodos, const plat::Date& fecha, double plazo) {
    const double inicio = fecha.serial() - (plazo > 100 ? plazo : plazo * 365.25);
    double dias = 0;
    for (const auto& t : periodos)
        if (t.hasta.serial() > inicio) dias += t.hasta.serial() - std::max(t.desde.serial(), inicio);
    return dias;
}

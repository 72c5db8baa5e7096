#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/Date.h"

namespace plat {
class TextBox;
class MaskEdBox;
template <class T>
class ControlArray;
}  // namespace plat

// The contribution-period rows and the monthly bases boxes the pension and disability windows share.
namespace PeriodosCotizacion {

// A stored period text as the box shows it: "dd-mm-yyyy", or empty when it is no date (blank, never
// written, or anything else), so a case saved with a half-typed date still loads.
std::string FechaPeriodo(const std::string& texto);

// Which end a good start goes into: one that is no date (retirement, disability), or only an empty one
// (survivors).
enum class Relleno { FinSinFecha, FinVacio };

// The start date of a period on leaving its box: checked as a date. A start the user changed since the
// box got the focus also fills its row: emptied, it empties the row; a good one goes into its end, as
// `relleno` says. A row passed through, shown or loaded keeps what it holds.
void ValidaInicioPeriodo(plat::TextBox& desde, plat::TextBox& hasta, plat::TextBox& empresa, bool& hayError,
                         Relleno relleno = Relleno::FinSinFecha);

// The end date of a period on leaving its box: checked as a date; one before the start is refused and
// replaced by the start (the latch stays clear); an empty end beside a start is refused and given
// today's date as every date box shows it, with the latch set. Without a start date there is nothing
// to compare: the end stays. False when it refused the end.
bool ValidaFinPeriodo(plat::TextBox& desde, plat::TextBox& hasta, bool& hayError);

// The row's checks as the arrow runs them, in the order the user leaves its boxes: the start, then the
// end against it. Each sets `fuera` on a refusal.
std::function<void(bool& fuera)> CompruebaInicio(plat::TextBox& desde, plat::TextBox& hasta, plat::TextBox& empresa,
                                                 Relleno relleno = Relleno::FinSinFecha);
std::function<void(bool& fuera)> CompruebaFin(plat::TextBox& desde, plat::TextBox& hasta);

// The start and end of a row that has a start, for the rules. An end that is missing or no date would
// count from 1899: it raises the runtime's type mismatch, and the calculation fails.
std::pair<plat::Date, plat::Date> Periodo(const plat::TextBox& desde, const plat::TextBox& hasta);

// The typing aid of the monthly bases: box i, when the user changed it since it got the focus, goes into
// the boxes of the older months of the same calendar year, up to box `ultima`. Box k stands for month k
// before `fecha`, the date its label counts from, so the copy fills the months the labels show.
void CopiaBaseAlAnio(plat::ControlArray<plat::MaskEdBox>& bases, int i, int ultima, const plat::Date& fecha);

}  // namespace PeriodosCotizacion

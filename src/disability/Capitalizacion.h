#pragma once
#include <optional>

#include "disability/CapitalizacionTarifas.h"
#include "platform/Date.h"

class CapitFrm;

// Capital cost of a Social Security pension: the regulatory base times an actuarial factor built
// from the pension percentages of the beneficiaries and the actuarial tables (Tarifa1 to Tarifa9),
// at the ages that the birth dates give on the reference date.
namespace Capitalizacion {

// Pension percentages in force in 2005.
constexpr double PorcentajeTotal = 0.55;          // total incapacity
constexpr double PorcentajeAbsoluta = 1.0;        // absolute incapacity
constexpr double PorcentajeGranInvalidez = 1.5;   // severe disability: absolute plus the 50 % surcharge
constexpr double PorcentajeViudedad = 0.45;       // widow(er)
constexpr double PorcentajeHuerfanoUnico = 0.65;  // an orphan or relative alone, with the widow(er)'s share added
constexpr double PorcentajeOrfandad = 0.2;        // each orphan beside a widow(er)
constexpr double PorcentajeTercerHuerfano = 0.15; // the third orphan
// Interest of the actuarial tables, per 100 a year, compound.
constexpr int InteresTablas = 5;
// Age limit of the widow(er)'s temporary annuity in the three-life cases (not EdadMaximaDescendientes).
constexpr double EdadLimiteTemporal = 21;

// Ages and years from the calendar months between two dates, the days not counting.
int Meses(const plat::Date& desde, const plat::Date& hasta);
// Whole months from a birth to `fecha`, by the day: the age reached on the birthday (born on a 29th of
// February, on the 28th).
int MesesCumplidos(const plat::Date& nacimiento, const plat::Date& fecha);
// Whole-year age on `referencia`: months / 12 rounded half to even.
double EdadEntera(const plat::Date& nacimiento, const plat::Date& referencia);
// Exact age: months / 12 with its fraction.
double EdadExacta(const plat::Date& nacimiento, const plat::Date& referencia);

// One life, or two widow(er)s sharing one pension. causa 1 to 3: the incapacities; any other, death by tipo.
double CapitalUnBeneficiario(int tipo, const plat::Date& referencia, const plat::Date& nacimiento1,
                             const plat::Date& nacimiento2, float p1, float p2, const plat::Date& declaracion,
                             int causa);
// Two lives: the widow(er)(s) or first relative, and a descendant or second relative.
double CapitalDosBeneficiarios(int tipo, const plat::Date& referencia, const plat::Date& nacimiento1,
                               const plat::Date& nacimiento2, float p1, float p2, const plat::Date& nacimiento3);
// Three or more lives, at exact ages.
double CapitalTresBeneficiarios(int tipo, const plat::Date& referencia, const plat::Date& viudo1,
                                const plat::Date& viudo2, float p1, float p2, const plat::Date& descendiente1,
                                const plat::Date& descendiente2,
                                const std::optional<plat::Date>& descendiente3 = std::nullopt);
// Ascending order in place.
void OrdenaTres(double& a, double& b, double& c);
void Intercambia(double& a, double& b);

// Fills the window's conclusions from its screen 0 and sets its Resultado.
void Conclusiones(CapitFrm& frm);
// The report of the window on the current print job.
void ImprimeInforme(CapitFrm& frm);

}  // namespace Capitalizacion

#pragma once
#include <cstdint>

#include "pensions/Pensiones.h"
#include "platform/Date.h"

// The retirement rules of 2005 and the base period of the retirement window.
namespace Jubilacion {

// The base period prepared last: months, base steps of 48 boxes, divisor of the sum of the bases.
extern int MesesBaseReguladora;
extern int PantallasBases;
extern int DivisorBaseReguladora;

struct PeriodoBase {
    int meses;
    int pantallas;
    int divisor;
};
// The base period by the retirement year.
PeriodoBase PeriodoPorAnio(int anio);

// Months of contribution required: 180 for every date.
int MesesCotizacionExigidos(const plat::Date& fecha);
// Days of one period that count (desde and hasta as day counts).
double DiasPeriodoComputable(double desde, double hasta, int regimen);
// Bonus days of a mutualist by the age on 01-01-1967.
double DiasAbonoEdad1967(const plat::Date& fechaNac, int regimen);
// Percentage of the regulatory base for the years contributed.
double PorcentajePorAnios(double anios);
// Years for the percentage; mutualista comes back True when a period began before 1967.
double AniosCotizados(const Pensiones::Fechas& desde, const Pensiones::Fechas& hasta, const plat::Date& fechaNac,
                      int regimen, double diasTP, bool& mutualista);
// Reduction coefficient for retiring before 65; especial comes back True with the reduced yearly rates.
double CoeficienteReductor(int edad, double anios, bool& especial, bool mutualista, bool voluntario);

}  // namespace Jubilacion

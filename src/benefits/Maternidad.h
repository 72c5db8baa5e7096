#pragma once
#include <cstdint>

#include "platform/Date.h"

class MaterFrm;
struct RegistroMaternidad;

// Rules of the maternity benefit as they stood in 2005.
namespace Maternidad {

// Regime codes: the positions of the window's list.
constexpr int RegimenGeneral = 0;
constexpr int RegimenTiempoParcial = 1;
// Contribution type: the positions of the list DM.
constexpr int CotizacionDiaria = 0;

// Contribution required: 180 days within the last 5 years (part-time: within the reference period).
constexpr int DiasMinimosCotizacion = 180;
// Part-time contracts: full-time yearly hours, and five hours worked count one day of contribution.
constexpr double HorasAnualesCompletas = 1826;
constexpr double DiasPeriodoCompleto = 1825;
constexpr double HorasPorDiaCotizado = 5;
constexpr double DiasAnio = 365;
// Monthly bases are divided by 30 days.
constexpr double DiasMesCotizacion = 30;
constexpr double JornadaCompleta = 100;

// Reference period in days of a part-time contract of h yearly hours: 1825 days for a full-time
// year, growing as the hours fall.
double PeriodoReferencia(std::int32_t h);
// Days the monthly base is divided by: those of the month before the rest for a daily contribution
// in the general regime, otherwise 30.
double DivisorBase(std::int32_t S, std::int32_t DM, const plat::Date& f1);
// Days of contribution that d days of a part-time contract of h yearly hours represent.
std::int32_t DiasCotizados(std::int32_t h, std::int32_t d);

// Decides the entitlement and writes the conclusions through AddConc; sets Resultado.
void Conclusiones(MaterFrm& frm, const RegistroMaternidad& registro);
// Prints the report from the window's controls and conclusions on the current print job.
void ImprimeInforme(MaterFrm& frm);
// Shows the window's fields that the regime chosen needs.
void AjustaCampos(MaterFrm& frm);

}  // namespace Maternidad

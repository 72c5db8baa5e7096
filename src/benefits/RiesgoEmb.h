#pragma once
#include <cstdint>

#include "platform/Date.h"

class RiesgoEmbarazo;
struct RegistroRiesgoEmbarazo;

// Rules of the benefit for risk during pregnancy, 2005 (LGSS art. 134-135, RD 1251/2001).
namespace RiesgoEmb {

// The benefit: 75% of the daily regulatory base.
constexpr double PorcentajePrestacion = 0.75;
// Contribution required: 180 days within the last five years (1825 days).
constexpr std::int32_t DiasCotizacionMinimos = 180;
constexpr double DiasPeriodoReferencia = 1825;
// Part-time: a full year's hours, and the hours that make one theoretical day of contribution.
constexpr double HorasAnualesCompletas = 1826;
constexpr double HorasPorDiaCotizado = 5;
// Part-time base: the bases of the last three months over 90 days.
constexpr double DiasTrimestre = 90;
// Monthly contribution, self-employed and agrarian: a month of 30 days.
constexpr double DiasMesCotizacion = 30;
constexpr double MesesAnio = 12;
constexpr double DiasAnio = 365;

// Regime codes, the positions of the window's list.
enum Regimen { RegimenGeneral = 0, TiempoParcial = 1, Autonomos = 2, Agrario = 3 };

// Days of a month, February always 28.
std::int32_t DiasMes(int mes);
// The daily divisor of a daily base: the days of the month before the month of the leave.
double DiasMesAnterior(int mes);
// Reference period of a part-time contract, longer for fewer hours (913 h: 2738 days).
std::int32_t PeriodoReferencia(std::int32_t horas);
// Daily regulatory base of the case.
double BaseReguladora(const RegistroRiesgoEmbarazo& r);
// Theoretical days of contribution of a part-time contract from joining to the start of the leave.
std::int32_t DiasCotizadosTiempoParcial(const RegistroRiesgoEmbarazo& r);

// Shows the fields that the regime (and for the general regime, joining in the month of the leave) asks for.
void AjustaCampos(RiesgoEmbarazo& frm);
// Writes the conclusions of the collected record into the window and sets its Resultado.
void Conclusiones(RiesgoEmbarazo& frm, const RegistroRiesgoEmbarazo& registro);
// Prints the report from the window's controls and conclusions (the caller ends the job).
void ImprimeInforme(RiesgoEmbarazo& frm);

}  // namespace RiesgoEmb

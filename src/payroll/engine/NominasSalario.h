#pragma once
#include <string>

#include "payroll/engine/CalculoNomina.h"
#include "payroll/engine/RegistroNomina.h"

// Pay lines into money: the amount of each line of the month, the remunerations that feed the bases,
// the withholding base, the pay-slip lines, the prorated extra payments and the monthly salary.
namespace NominasSalario {

// Extra payments of the year prorated to the month (a daily amount for groups 8 to 11).
void ProrrataPagasExtra(CalculoNomina& Calculo, const RegistroNomina& Supuesto);
// The group's share of the year's extras, as a month without incidences prorates them: a month's in groups
// 1 to 7, a day's in 8 to 11; none in an extra-payment payroll or on contract 087.
double ProrrataGrupo(const CalculoNomina& Calculo, const RegistroNomina& Supuesto);
// Monthly salary from the pay lines, as the settlement reckons it.
void SalarioMensual(CalculoNomina& Calculo, const RegistroNomina& Supuesto);
// Every pay line of the case and of the engine, the totals accrued and the withholding.
void CalculaDevengos(CalculoNomina& Calculo, const RegistroNomina& Supuesto);
// One pay line: code, amount, unit ("M", "D", "X", "A", "E"), accrued fraction, extra-payment payroll.
void ProcesaConcepto(CalculoNomina& Calculo, const std::string& codigo, double importe, std::string unidad,
                     double fraccion, bool pagaExtra);
// Accrued fraction of an extra payment for the period inicio..fin, from the start date to the
// termination date (blank: none): in thirtieths of a month for a monthly group, in days for a daily one.
double ProporcionPagaExtra(const std::string& inicio, const std::string& fin, const std::string& alta,
                           const std::string& baja, bool mensual);

}  // namespace NominasSalario

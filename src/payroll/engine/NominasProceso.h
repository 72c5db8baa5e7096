#pragma once

#include "payroll/engine/CalculoNomina.h"
#include "payroll/engine/RegistroNomina.h"

namespace Nominas {

// The payroll of the month of 2005 from the stored case and the inputs already in Calculo: every
// step in order, each reading what the earlier ones wrote. Only Calculo is written. A failed step
// raises plat::RuntimeError, which the payroll window reports.
void ProcesaNomina(const RegistroNomina& Supuesto, CalculoNomina& Calculo);

}  // namespace Nominas

#include <benchmark/benchmark.h>

#include "payroll/engine/NominasConceptos.h"
#include "payroll/engine/NominasEpigrafes.h"
#include "payroll/engine/NominasProceso.h"
#include "payroll/engine/NominasTiposDeContrato.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// The tables the payroll window loads when it opens: one ordinary contract, one epigraph, the concepts.
void CargaTablas() {
    plat::headless::install();
    NominasTiposDeContrato::TipoDeContrato ordinario;
    ordinario.Codigo = "100 ";
    ordinario.TipoJornada = " ";
    ordinario.Clase = "R";
    ordinario.Indicadores = "NNNNN";
    NominasTiposDeContrato::Contratos = {ordinario};
    NominasEpigrafes::Epigrafes = {{plat::FixedText<3>("001"), plat::FixedText<50>("Oficinas"), 1.00, 1.10}};
    plat::Form form("Tablas");
    plat::ListBox lista(form, "Conceptos");
    NominasConceptos::CargaConceptos(lista);
}

// A March payroll of group 3 with two pay lines, two extra payments and a sick leave of ten days.
RegistroNomina Supuesto() {
    RegistroNomina s;
    s.FechaAlta = "01-01-2004";
    s.FechaBaja = "";
    for (auto& p : s.Periodo) p = "M";
    s.Concepto[0] = "01";
    s.Importe[0] = 1200;
    s.Concepto[1] = "02";
    s.Importe[1] = 150;
    s.NumPagas = {1, 1};
    s.PagaExtra = {1200, 1200};
    s.PorcentajeIRPF = 12;
    s.Incidencia[0] = "1";
    s.DiaInicioIncidencia[0] = 7;
    s.DiaFinIncidencia[0] = 16;
    return s;
}

// The inputs as the payroll window writes them into a cleared work record.
CalculoNomina Entradas(bool parcial) {
    CalculoNomina c;
    c.Mes = 3;
    c.Grupo = 3;
    c.IndiceContrato = 1;
    c.CoefPluriempleo = 1.0;
    c.Edad = 40;
    c.Epigrafe = "001";
    c.FechaBaja = "";
    c.BaseCCAnt = 1550;
    c.BaseATEPAnt = 1550;
    c.DiasAnt = 30;
    c.ContratoTPH = parcial;
    return c;
}

void Nomina(benchmark::State& state, const RegistroNomina& supuesto, const CalculoNomina& entradas) {
    CargaTablas();
    for (auto _ : state) {
        CalculoNomina calculo = entradas;
        Nominas::ProcesaNomina(supuesto, calculo);
        benchmark::DoNotOptimize(calculo.Liquido);
    }
}

void BM_ProcesaNominaCompleta(benchmark::State& state) { Nomina(state, Supuesto(), Entradas(false)); }
BENCHMARK(BM_ProcesaNominaCompleta)->Unit(benchmark::kMicrosecond);

// Part time on Mondays to Wednesdays: the working days of the month and of the year are counted by the pattern.
void BM_ProcesaNominaParcial(benchmark::State& state) {
    RegistroNomina supuesto = Supuesto();
    supuesto.DiasSemana = "LMW";
    supuesto.HorasDiarias = 4;
    Nomina(state, supuesto, Entradas(true));
}
BENCHMARK(BM_ProcesaNominaParcial)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#include <benchmark/benchmark.h>

#include "withholding/ConversorLiquidos.h"
#include "withholding/Retenciones.h"

namespace {

// Married, two children, one ascendant: every step of the engine has work to do.
RegistroRetencion Caso() {
    RegistroRetencion r;
    r.Retribuciones = 30000;
    r.Gastos = 1905;
    r.AñoNacimiento = 1970;
    r.SituacionFamiliar = 2;
    r.Descendientes[0] = {1, 1999, 1, 0, 0};
    r.Descendientes[1] = {1, 2003, 1, 0, 2};
    r.Ascendientes[0] = {1, 1930, 0, 2, 1};
    return r;
}

void BM_CalculaRetencion(benchmark::State& state) {
    const RegistroRetencion reg = Caso();
    for (auto _ : state) {
        Retenciones::CalculaRetencion(reg);
        benchmark::DoNotOptimize(Retenciones::TipoRetencion);
    }
}
BENCHMARK(BM_CalculaRetencion);

// A wanted net that settles on more than 15 digits: all 500 passes.
void BM_LiquidosCalcular(benchmark::State& state) {
    ConversorLiquidos::DatosConversion d;
    d.Grupo = 1;
    d.Liquido = "1500";
    d.Extras = "2";
    d.AñoNacimiento = "1970";
    d.SituacionFamiliar = 2;
    d.Pension = "0";
    d.Anualidades = "0";
    d.Descendientes = {{"1999-Sin discapacidad", 10000}, {"2003-Sin discapacidad", 10000}};
    d.Ascendientes = {{"1930-Discapacidad >=33% y <65%", 12}};
    RegistroRetencion reg;
    for (auto _ : state) {
        const auto r = ConversorLiquidos::LiquidosCalcular(d, reg);
        benchmark::DoNotOptimize(r.Bruto);
        state.counters["pasadas"] = r.Pasadas;
    }
}
BENCHMARK(BM_LiquidosCalcular)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

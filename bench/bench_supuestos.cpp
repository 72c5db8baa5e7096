// Opening the load dialog over a full scenario file, on the headless backend and on the Qt window
// (offscreen unless QT_QPA_PLATFORM says otherwise). Run with the two record counts the file format
// allows: 9,998 (the last that can be chosen) and 32,767 (the most a file holds).
// Then the store's operations on a file of the largest record (jubila.nom, 2,592 bytes) at 1, 10,000
// and 32,767 cases: a list, a load, a save under a new name, an overwrite and a delete. Goals: a list
// under 100 ms and a save under 5 ms at 32,767 cases.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "frame/CabeceraSupuesto.h"
#include "frame/CargaSupuesto.h"
#include "frame/DialogoSupuestos.h"
#include "frame/Supuestos.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtBackend.h"

namespace {

constexpr std::size_t kLongitud = 274;
const std::string kFichero = "ILT.nom";
constexpr std::size_t kLongitudMayor = 2592;
const std::string kFicheroMayor = "jubila.nom";

// The name of case i of n: in no particular order, accents and ñ among them.
std::string NombreDe(long i, long n) {
    static const char* const nombres[] = {"Álvarez", "Muñoz", "Martín", "Zapata", "Élida", "Ñandú", "Ortega"};
    return std::string(nombres[i % 7]) + " " + std::to_string((i * 7919) % n);
}

// A live record of `longitud` bytes under that name.
std::vector<std::uint8_t> Registro(const std::string& nombre, std::size_t longitud) {
    CabeceraSupuesto c;
    c.Estado = " ";
    c.NombreSupuesto = nombre;
    c.Nombre = "Persona";
    std::vector<std::uint8_t> registro = plat::packRecord(c);
    registro.resize(longitud, 0);
    return registro;
}

// A scenario file of n live records.
void EscribeFichero(long n, const std::string& fichero = kFichero, std::size_t longitud = kLongitud) {
    std::ofstream out(fichero, std::ios::binary | std::ios::trunc);
    for (long i = 1; i <= n; ++i) {
        const auto registro = Registro(NombreDe(i, n), longitud);
        out.write(reinterpret_cast<const char*>(registro.data()), static_cast<std::streamsize>(registro.size()));
    }
}

// Each benchmark runs in a folder of its own holding the file.
class Carpeta {
public:
    explicit Carpeta(long n, const std::string& fichero = kFichero, std::size_t longitud = kLongitud)
        : anterior_(plat::Files::currentFolder()) {
        carpeta_ = std::filesystem::temp_directory_path() / ("bench_supuestos_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_);
        plat::Files::setCurrentFolder(carpeta_);
        EscribeFichero(n, fichero, longitud);
    }
    ~Carpeta() {
        plat::Files::setCurrentFolder(anterior_);
        std::filesystem::remove_all(carpeta_);
    }

private:
    std::filesystem::path anterior_;
    std::filesystem::path carpeta_;
};

// Created, filled and shown as the load flow does, until the window has been laid out and painted.
void AbreDialogo() {
    CargaSupuesto d;
    d.Inicia(kFichero, kLongitud, 1);
    d.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(d.ListaSupuestos.listCount());
    d.unload();
}

void BM_AbreCargaHeadless(benchmark::State& state) {
    const Carpeta carpeta(state.range(0));
    plat::headless::install().reset();
    for (auto _ : state) AbreDialogo();
}
BENCHMARK(BM_AbreCargaHeadless)->Arg(9998)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_AbreCargaQt(benchmark::State& state) {
    const Carpeta carpeta(state.range(0));
    plat::qt::QtBackend qt;
    plat::setBackend(&qt);
    for (auto _ : state) AbreDialogo();
    plat::setBackend(nullptr);
}
BENCHMARK(BM_AbreCargaQt)->Arg(9998)->Arg(32767)->Unit(benchmark::kMillisecond);

// The list both dialogs show: every header, under the shared lock.
void BM_Lista(benchmark::State& state) {
    const Carpeta carpeta(state.range(0), kFicheroMayor, kLongitudMayor);
    for (auto _ : state) {
        const plat::RecordFile f(kFicheroMayor, kLongitudMayor);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        benchmark::DoNotOptimize(Supuestos::LeeCabeceras(f).size());
    }
}
BENCHMARK(BM_Lista)->Arg(1)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The last case loaded as the load dialog chose it.
void BM_Carga(benchmark::State& state) {
    const long n = state.range(0);
    const Carpeta carpeta(n, kFicheroMayor, kLongitudMayor);
    const Supuestos::NombreListado elegido(NombreDe(n, n));
    for (auto _ : state) {
        CabeceraSupuesto leido;
        Supuestos::LeeRegistro(kFicheroMayor, kLongitudMayor, static_cast<std::int16_t>(n), &elegido, leido);
        benchmark::DoNotOptimize(leido);
    }
}
BENCHMARK(BM_Carga)->Arg(1)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

// A new name saved over the last record, deleted beforehand (untimed): the name checked against every
// case and the first free record found.
void BM_GrabaNuevo(benchmark::State& state) {
    const long n = state.range(0);
    const Carpeta carpeta(n, kFicheroMayor, kLongitudMayor);
    const std::string nombre = "Caso nuevo";
    const auto registro = Registro(nombre, kLongitudMayor);
    for (auto _ : state) {
        state.PauseTiming();
        DialogoSupuestos::BorraRegistro(kFicheroMayor, static_cast<int>(n), kLongitudMayor);
        state.ResumeTiming();
        Supuestos::AnadeRegistro(kFicheroMayor, kLongitudMayor, registro, &nombre);
    }
}
BENCHMARK(BM_GrabaNuevo)->Arg(1)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The last case overwritten as the save dialog chose it.
void BM_Sobreescribe(benchmark::State& state) {
    const long n = state.range(0);
    const Carpeta carpeta(n, kFicheroMayor, kLongitudMayor);
    const Supuestos::NombreListado elegido(NombreDe(n, n));
    const auto registro = Registro(NombreDe(n, n), kLongitudMayor);
    for (auto _ : state)
        Supuestos::GrabaRegistro(kFicheroMayor, kLongitudMayor, static_cast<std::int16_t>(n), registro, &elegido);
}
BENCHMARK(BM_Sobreescribe)->Arg(1)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

// The last case deleted from a dialog, written back (untimed) for the next round.
void BM_Borra(benchmark::State& state) {
    const long n = state.range(0);
    const Carpeta carpeta(n, kFicheroMayor, kLongitudMayor);
    const Supuestos::NombreListado elegido(NombreDe(n, n));
    const auto registro = Registro(NombreDe(n, n), kLongitudMayor);
    for (auto _ : state) {
        DialogoSupuestos::BorraRegistro(kFicheroMayor, static_cast<int>(n), kLongitudMayor, &elegido);
        state.PauseTiming();
        Supuestos::GrabaRegistro(kFicheroMayor, kLongitudMayor, static_cast<std::int16_t>(n), registro);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Borra)->Arg(1)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Opening each window as the main menu does, on the Qt backend (offscreen): made, started, placed
// over the menu, shown and painted, then unloaded and deleted. The goal is under 50 ms a window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "app/RegistraVentanas.h"
#include "frame/Arranque.h"
#include "frame/Ventana.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Files.h"
#include "platform/qt/QtBackend.h"

namespace {

const char* const kVentanas[] = {"RetIrpfFrm", "NominaFrm", "LiquidosFrm", "FamiliarFrm", "NoConFrm",
                                 "MaterFrm",   "InvaFrm",   "CapitFrm",    "MuerteFrm",   "RiesgoEmbarazo",
                                 "DesempFrm",  "ILTFrm",    "PensionFrm",  "FondoFrm",    "PresentaFrm"};

void BM_AbreVentana(benchmark::State& state, const char* nombre) {
    for (auto _ : state) {
        std::unique_ptr<Ventana> v = Ventanas::Crea(nombre);
        v->Inicia();
        v->move(0, 0, v->width(), v->height());
        v->show();
        QCoreApplication::processEvents();
        if (QWidget* w = static_cast<plat::qt::QtBackend&>(plat::backend()).windowOf(*v)) w->repaint();
        v->unload();
        // The menu's event loop deletes the closed window; here no loop runs, so it is done by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::qt::QtBackend backend;
    plat::setBackend(&backend);
    // The windows read the shipped data; a copy keeps the source folder clean.
    const auto carpeta = std::filesystem::temp_directory_path() / "bench_ventanas";
    std::filesystem::remove_all(carpeta);
    std::filesystem::copy(CALC_DATA_DIR, carpeta, std::filesystem::copy_options::recursive);
    plat::Files::setCurrentFolder(carpeta);
    Arranque::CarpetaPrograma = carpeta;
    plat::Clock::setToday(*plat::parseDate("15-06-2005"));
    RegistraVentanas();
    for (const char* nombre : kVentanas)
        benchmark::RegisterBenchmark(nombre, BM_AbreVentana, nombre)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::setBackend(nullptr);
    std::filesystem::remove_all(carpeta);
    return 0;
}

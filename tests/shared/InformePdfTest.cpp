#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "comun/TextoPdf.h"
#include "platform/Printer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtPrinterDevice.h"
#include "shared/RutinasImpresion.h"

namespace RI = RutinasImpresion;

namespace {

TEST(InformePdf, AReportThroughTheQtPrinterReachesThePdf) {
    int argc = 1;
    char nombre[] = "test_shared";
    char* argv[] = {nombre, nullptr};
    const auto app = QApplication::instance() ? nullptr : std::make_unique<QApplication>(argc, argv);

    const auto pdf = std::filesystem::temp_directory_path() / "informe_prueba.pdf";
    std::filesystem::remove(pdf);
    auto& backend = plat::headless::install();
    backend.reset();
    backend.printerFactory = [&pdf] { return plat::qt::makePdfDevice(pdf.string()); };
    RI::Estado() = {};

    RI::CabeceraPagina(1, "RETENCIONES - RENTA 2003");
    RI::Fuente("Courier New", 10, "");
    RI::PosicionaXY(1, 6);
    RI::ImprimeParrafo("$N$SCONCLUSIONES$n$s", 1, 0.6f);
    RI::ImprimeParrafo("Importe: 1.234,50 $$", 1, 0.5f);
    RI::ImprimeParrafo("antes$Pdespués", 1, 0.5f);
    plat::printer().endDoc();
    backend.reset();

    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string texto = TextoDelPdf(pdf);
    for (const char* esperado : {"RETENCIONES - RENTA 2003", "CONCLUSIONES", "Importe: 1.234,50 $", "antes", "después"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
    // "$P" put the last piece on a second page.
    EXPECT_NE(texto.find('\f'), texto.rfind('\f')) << texto;
    std::filesystem::remove(pdf);
}

}  // namespace

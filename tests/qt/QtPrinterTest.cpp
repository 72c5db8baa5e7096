#include <QPrinterInfo>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "QtEnvironment.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "platform/qt/QtPrinterDevice.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

class QtPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qt-printer-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The text of a PDF as pdftotext reads it; pages are separated by form feeds.
    std::string pdfText(const fs::path& pdf) {
        const fs::path out = dir / "texto.txt";
        const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + out.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
};

TEST_F(QtPrinter, TwoPageReportIsWrittenAsPdf) {
    const fs::path pdf = dir / "informe.pdf";
    auto device = qt::makePdfDevice(pdf.string());
    EXPECT_EQ(device->paperWidth(), 11906);
    EXPECT_EQ(device->paperHeight(), 16838);
    const Font titulo{"Arial", 14, true, false, true};
    const Font cuerpo{"Arial", 10};
    EXPECT_GT(device->textWidth(cuerpo, "Base de cotización"), device->textWidth(cuerpo, "Base"));
    EXPECT_GT(device->textHeight(titulo), device->textHeight(cuerpo));
    device->drawText(1134, 1134, titulo, "Liquidación de la nómina");
    device->drawLine(1134, 1600, 10772, 1600);
    device->drawBox(1134, 1800, 5000, 2400, false);
    device->drawBox(5200, 1800, 6000, 2400, true);
    device->drawPicture("no-existe.bmp", 1134, 3000, 1000, 1000);
    device->newPage();
    device->drawText(1134, 1134, cuerpo, "Segunda página del informe");
    EXPECT_FALSE(fs::exists(pdf));
    device->endDoc();
    EXPECT_EQ(device->destination(), pdf.string());

    const std::string text = pdfText(pdf);
    const auto first = text.find("Liquidación de la nómina");
    const auto feed = text.find('\f');
    const auto second = text.find("Segunda página del informe");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, feed);
    EXPECT_LT(feed, second);
}

TEST_F(QtPrinter, FolderThatCannotBeCreatedIsAPrintFailure) {
    std::ofstream(dir / "fichero") << "no es una carpeta";
    const fs::path pdf = dir / "fichero" / "informes" / "informe.pdf";
    auto device = qt::makePdfDevice(pdf.string());
    device->drawText(0, 0, Font{"Arial", 10}, "Nada");
    try {
        device->endDoc();
        FAIL() << "a failed write was reported as printed";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code(), ErrorCode::PrinterError);
    }
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(QtPrinter, KilledJobWritesNothing) {
    const fs::path pdf = dir / "anulado.pdf";
    auto device = qt::makePdfDevice(pdf.string());
    device->drawText(0, 0, Font{"Arial", 10}, "Nada");
    device->killDoc();
    EXPECT_FALSE(fs::exists(pdf));
}

// Without a system printer, each report is numbered in informes/ of the program folder.
TEST_F(QtPrinter, WithoutPrinterReportsGoToNumberedPdfs) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    const fs::path before = Files::currentFolder();
    Files::setCurrentFolder(dir);
    for (const char* expected : {"informe-001.pdf", "informe-002.pdf"}) {
        printer().print("Informe", true);
        printer().endDoc();
        EXPECT_EQ(fs::path(printer().lastDestination()), dir / "informes" / expected);
        EXPECT_TRUE(fs::exists(dir / "informes" / expected));
    }
    Files::setCurrentFolder(before);
}

}  // namespace

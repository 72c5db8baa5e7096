#include <QFontDatabase>
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#include "QtEnvironment.h"
#include "comun/TextoPdf.h"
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

    const std::string text = TextoDelPdf(pdf);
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

// Folders tried in order; a folder is made unwritable by a file standing where it should be, which
// holds even for root.
struct Fallback {
    std::vector<bool> writable;  // program folder's informes/, documents, temporary folder
    int used;                    // the folder that gets the report; -1 none
};

void PrintTo(const Fallback& c, std::ostream* os) {
    static const char* const names[] = {"informes", "documents", "temporary"};
    *os << (c.used < 0 ? "nowhere" : names[c.used]);
}

class ReportFallback : public QtPrinter, public ::testing::WithParamInterface<Fallback> {};

TEST_P(ReportFallback, AReportGoesToTheFirstFolderThatTakesIt) {
    const Fallback c = GetParam();
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < c.writable.size(); ++i) {
        const fs::path parent = dir / ("carpeta" + std::to_string(i));
        if (c.writable[i]) fs::create_directories(parent);
        else std::ofstream(parent) << "no es una carpeta";
        folders.push_back(parent / "informes");
    }
    auto device = qt::makeReportDevice(folders);
    device->drawText(0, 0, Font{"Arial", 10}, "Informe");
    if (c.used < 0) {
        try {
            device->endDoc();
            FAIL() << "a report written nowhere was reported as printed";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.code(), ErrorCode::PrinterError);
            EXPECT_NE(std::string(e.what()).find(folders.back().string()), std::string::npos) << e.what();
        }
        return;
    }
    device->endDoc();
    const fs::path expected = folders[c.used] / "informe-001.pdf";
    EXPECT_EQ(fs::path(device->destination()), expected);
    EXPECT_NE(TextoDelPdf(expected).find("Informe"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Folders, ReportFallback,
                         ::testing::Values(Fallback{{true, true, true}, 0}, Fallback{{false, true, true}, 1},
                                           Fallback{{false, false, true}, 2}, Fallback{{false, false, false}, -1}));

// An installed copy: informes/ cannot be made in the program folder, so the report goes to the
// user's documents folder and the message names it there.
TEST_F(QtPrinter, WithoutPrinterAReportThatCannotGoToInformesGoesToDocuments) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    // Fonts are set up under the real home: fontconfig reads its configuration once.
    QFontDatabase::families();
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString((dir / "casa").string()));
    qunsetenv("XDG_CONFIG_HOME");
    const fs::path before = Files::currentFolder();
    fs::create_directories(dir / "programa");
    std::ofstream(dir / "programa" / "informes") << "no es una carpeta";
    Files::setCurrentFolder(dir / "programa");
    printer().print("Informe", true);
    printer().endDoc();
    Files::setCurrentFolder(before);
    qputenv("HOME", home);
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(fs::path(printer().lastDestination()), dir / "casa" / "Documents" / "informe-001.pdf");
    EXPECT_TRUE(fs::exists(dir / "casa" / "Documents" / "informe-001.pdf"));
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

// A file chosen in the print dialog takes the next report only; the later ones are numbered beside
// it, skipping names already taken, and none overwrites another.
TEST_F(QtPrinter, AChosenPdfTakesOneReportAndTheLaterOnesAreNumberedBesideIt) {
    qt::ChosenPdf chosen((dir / "recibos.pdf").string());
    EXPECT_EQ(fs::path(chosen.nextJob()), dir / "recibos.pdf");
    EXPECT_EQ(fs::path(chosen.nextJob()), dir / "recibos-2.pdf");
    std::ofstream(dir / "recibos-2.pdf") << "otro";
    std::ofstream(dir / "recibos-3.pdf") << "otro";
    EXPECT_EQ(fs::path(chosen.nextJob()), dir / "recibos-4.pdf");
}

// The print dialog offers a file in informes/ of the program folder; the file the user gives there
// takes the next report, and the two after it get numbered files of their own.
TEST_F(QtPrinter, ThePrintDialogOffersInformesAndItsFileServesOneReport) {
    const fs::path before = Files::currentFolder();
    Files::setCurrentFolder(dir);
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        offered = file->text();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(QString::fromStdString((dir / "nomina.pdf").string()));
        file->setText(QString::fromStdString((dir / "nomina.pdf").string()));
        dialog->accept();
    });
    ASSERT_TRUE(qtBackend().choosePrinter());
    EXPECT_EQ(fs::path(offered.toStdString()), dir / "informes" / "informe-001.pdf");
    for (const char* expected : {"nomina.pdf", "nomina-2.pdf", "nomina-3.pdf"}) {
        printer().print("Informe", true);
        printer().endDoc();
        EXPECT_EQ(fs::path(printer().lastDestination()), dir / expected);
        EXPECT_TRUE(fs::exists(dir / expected));
    }
    Files::setCurrentFolder(before);
}

// The system printer's job is handed to its queue when it ends. A queue that refuses it (CUPS with
// jobs rejected) is a print failure, as a report that cannot be written is; never a print. A queue
// that takes it gets the whole report.
TEST_F(QtPrinter, AJobTheQueueRefusesIsAFailureNotAPrint) {
    std::string cola, entregado;
    auto acepta = [&](const std::string& impresora, const std::string& fichero) {
        cola = impresora;
        entregado = TextoDelPdf(fichero);
    };
    auto device = qt::makeQueuedPrinterDevice(std::string(), acepta);
    device->drawText(1134, 1134, Font{"Arial", 10}, "Informe de prueba");
    device->endDoc();
    EXPECT_NE(entregado.find("Informe de prueba"), std::string::npos) << entregado;

    const auto rechaza = [](const std::string& impresora, const std::string&) {
        throw RuntimeError(ErrorCode::PrinterError, "La impresora " + impresora + " no acepta trabajos.");
    };
    qtBackend().printerFactory = [&] { return qt::makeQueuedPrinterDevice(std::string(), rechaza); };
    printer().print("Informe", true);
    try {
        printer().endDoc();
        ADD_FAILURE() << "a job the queue refused was reported as printed";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code(), ErrorCode::PrinterError);
        EXPECT_EQ(std::string(e.what()), "La impresora " + cola + " no acepta trabajos.");
    }
    qtBackend().printerFactory = nullptr;
    EXPECT_FALSE(printer().jobOpen());
    EXPECT_EQ(printer().lastDestination(), "");
}

}  // namespace

#include "QtPrinterDevice.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cups/cups.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <system_error>

#include "QtConvert.h"
#include "platform/Files.h"
#include "platform/RuntimeError.h"

namespace plat::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kLineWidthTwips = 10.0;

int mmToTwips(double mm) { return static_cast<int>(std::lround(mm / 25.4 * kTwipsPerInch)); }

[[noreturn]] void printFailure(const std::string& message) { throw RuntimeError(ErrorCode::PrinterError, message); }

// Drawing on a paged device in twips from the top-left of its printable area.
class PaintedJob : public PrinterDevice {
public:
    int paperWidth() const override { return paperWidth_; }
    int paperHeight() const override { return paperHeight_; }

    double textWidth(const Font& font, const std::string& text) override {
        return QFontMetricsF(printFont(font), device_).horizontalAdvance(qs(text)) / scaleX_;
    }
    double textHeight(const Font& font) override { return QFontMetricsF(printFont(font), device_).height() / scaleY_; }

    // Print places the top of the text at y; Qt draws on the baseline.
    void drawText(double x, double y, const Font& font, const std::string& text) override {
        if (!painting()) return;
        const QFont f = printFont(font);
        painter_.setFont(f);
        painter_.drawText(QPointF(x * scaleX_, y * scaleY_ + QFontMetricsF(f, device_).ascent()), qs(text));
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        if (painting()) painter_.drawLine(point(x1, y1), point(x2, y2));
    }
    void drawBox(double x1, double y1, double x2, double y2, bool filled) override {
        if (!painting()) return;
        const QRectF r = QRectF(point(x1, y1), point(x2, y2)).normalized();
        if (filled) painter_.fillRect(r, Qt::black);
        else painter_.drawRect(r);
    }
    void drawPicture(const std::string& file, double x, double y, double w, double h) override {
        if (!painting()) return;
        const QImage image(qs(Files::resolve(file).string()));
        if (!image.isNull()) painter_.drawImage(QRectF(point(x, y), point(x + w, y + h)), image);
    }
    void newPage() override {
        if (painting() && !device_->newPage()) failed_ = true;
    }

protected:
    void start(QPagedPaintDevice& device) {
        device_ = &device;
        const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
        paperWidth_ = mmToTwips(paper.width());
        paperHeight_ = mmToTwips(paper.height());
        scaleX_ = device.logicalDpiX() / kTwipsPerInch;
        scaleY_ = device.logicalDpiY() / kTwipsPerInch;
        failed_ = !painter_.begin(&device);
        if (failed_) return;
        QPen pen(Qt::black);
        pen.setWidthF(kLineWidthTwips * scaleX_);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
    }
    // Ends the painting; true when every page was painted.
    bool finish() {
        if (painter_.isActive() && !painter_.end()) failed_ = true;
        return !failed_;
    }
    bool painting() const { return !failed_ && painter_.isActive(); }

    QPainter painter_;
    bool failed_ = false;

private:
    QPointF point(double x, double y) const { return QPointF(x * scaleX_, y * scaleY_); }

    QPagedPaintDevice* device_ = nullptr;
    int paperWidth_ = 0;
    int paperHeight_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

// The PDF is built in memory and saved whole at EndDoc, so a failed job leaves no partial file.
class PdfJob : public PaintedJob {
public:
    explicit PdfJob(std::string path) : path_(std::move(path)) {
        buffer_.open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(&buffer_);
        writer_->setPageSize(QPageSize(QPageSize::A4));
        // The printable area of a common office printer: reports start where they would on paper.
        writer_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        writer_->setResolution(1200);
        start(*writer_);
    }
    ~PdfJob() override { finish(); }

    void endDoc() override {
        if (!finish()) printFailure("No se ha podido preparar el informe " + path_);
        if (!save(path_)) printFailure("No se ha podido guardar el informe en " + path_);
    }
    void killDoc() override { finish(); }
    std::string destination() const override { return path_; }

protected:
    // Writes the finished PDF at path, creating its folder; false when it cannot be written.
    bool save(const std::string& path) const {
        const std::filesystem::path target(path);
        std::error_code ec;
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
        QSaveFile file(qs(path));
        const QByteArray& bytes = buffer_.data();
        return !ec && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    }

    std::string path_;

private:
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
};

// A report without a system printer: the next numbered PDF of the first folder that takes it.
class ReportJob : public PdfJob {
public:
    explicit ReportJob(std::vector<std::filesystem::path> folders) : PdfJob(std::string()), folders_(std::move(folders)) {}

    void endDoc() override {
        if (!finish()) printFailure("No se ha podido preparar el informe");
        std::string tried;
        for (const auto& folder : folders_) {
            path_ = nextReportPath(folder).string();
            if (save(path_)) return;
            tried += (tried.empty() ? "" : ", ") + folder.string();
        }
        path_.clear();
        printFailure("No se ha podido guardar el informe en " + tried);
    }

private:
    std::vector<std::filesystem::path> folders_;
};

// Qt hands its finished job to CUPS and never looks at the answer, so a queue that rejects jobs would
// pass for a print: the job is written to a file in the printer's own layout and handed to the queue
// here, which says whether it took it.
class SystemPrinterJob : public PaintedJob {
public:
    SystemPrinterJob(const QPrinterInfo& info, PrintQueue queue)
        : printer_(info, QPrinter::HighResolution), queue_(std::move(queue)) {
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setFullPage(false);
        // Not ".pdf": that name would turn the printer into a plain PDF writer.
        file_.setFileTemplate(QDir::temp().filePath(QStringLiteral("informe-XXXXXX.prn")));
        if (!file_.open()) {
            failed_ = true;
            return;
        }
        file_.close();
        printer_.setOutputFileName(file_.fileName());
        start(printer_);
    }
    ~SystemPrinterJob() override { finish(); }

    void endDoc() override {
        const std::string name = ss(printer_.printerName());
        if (!finish() || printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted)
            printFailure("No se ha podido imprimir el informe en la impresora " + name);
        queue_(name, ss(file_.fileName()));
    }
    void killDoc() override {
        if (painter_.isActive()) printer_.abort();
        finish();
    }

private:
    QPrinter printer_;
    PrintQueue queue_;
    QTemporaryFile file_;
};

}  // namespace

std::unique_ptr<PrinterDevice> makePdfDevice(const std::string& path) { return std::make_unique<PdfJob>(path); }

std::unique_ptr<PrinterDevice> makeReportDevice(std::vector<std::filesystem::path> folders) {
    return std::make_unique<ReportJob>(std::move(folders));
}

std::vector<std::filesystem::path> reportFolders() {
    std::vector<std::filesystem::path> folders{Files::currentFolder() / "informes"};
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::TempLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty()) folders.emplace_back(ss(folder));
    }
    return folders;
}

namespace {
QPrinterInfo printerNamed(const std::string& name) {
    return name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
}
}  // namespace

std::unique_ptr<PrinterDevice> makeSystemPrinterDevice(const std::string& name, PrintQueue queue) {
    const QPrinterInfo info = printerNamed(name);
    if (info.isNull()) return nullptr;
    return std::make_unique<SystemPrinterJob>(info, std::move(queue));
}

std::unique_ptr<PrinterDevice> makeQueuedPrinterDevice(const std::string& name, PrintQueue queue) {
    return std::make_unique<SystemPrinterJob>(printerNamed(name), std::move(queue));
}

void cupsQueue(const std::string& printer, const std::string& file) {
    // A printer instance ("name/instance") is queued on its printer.
    const std::string queue = printer.substr(0, printer.find('/'));
    cups_option_t* options = nullptr;
    const int count = cupsAddOption("media", "A4", 0, &options);
    const int job = cupsPrintFile(queue.c_str(), file.c_str(), "Informe", count, options);
    cupsFreeOptions(count, options);
    if (job > 0) return;
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        printFailure("La impresora " + printer + " no acepta trabajos.");
    printFailure("La impresora " + printer + " no ha aceptado el trabajo: " + std::string(cupsLastErrorString()));
}

std::string ChosenPdf::nextJob() {
    if (!used_) {
        used_ = true;
        return file_;
    }
    const std::filesystem::path chosen(file_);
    std::error_code ec;
    for (long n = 2;; ++n) {
        const std::filesystem::path next =
            chosen.parent_path() / (chosen.stem().string() + "-" + std::to_string(n) + chosen.extension().string());
        if (!std::filesystem::exists(next, ec)) return next.string();
    }
}

std::filesystem::path nextReportPath(const std::filesystem::path& folder) {
    static const std::regex name(R"(informe-(\d{1,9})\.pdf)", std::regex::icase);
    long last = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) last = std::max(last, std::stol(m[1].str()));
    }
    char file[48];
    std::snprintf(file, sizeof file, "informe-%03ld.pdf", last + 1);
    return folder / file;
}

}  // namespace plat::qt

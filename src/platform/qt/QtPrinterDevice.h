#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace plat::qt {

// A print job written as a PDF file at path (A4, the whole sheet printable). Nothing is written
// until EndDoc, which throws RuntimeError when the file cannot be written; KillDoc writes nothing.
std::unique_ptr<PrinterDevice> makePdfDevice(const std::string& path);

// A report for a machine without a printer: at EndDoc it is saved as the next numbered PDF
// (nextReportPath) of the first of folders that can be written, and destination() names that file;
// when none can, EndDoc throws RuntimeError.
std::unique_ptr<PrinterDevice> makeReportDevice(std::vector<std::filesystem::path> folders);

// Where reports go without a printer, in order: informes/ of the program (current) folder, the
// user's documents folder, the temporary folder.
std::vector<std::filesystem::path> reportFolders();

// Hands a finished print file to the system's queue of printer; throws RuntimeError when the queue
// does not take the job, saying why.
using PrintQueue = std::function<void(const std::string& printer, const std::string& file)>;
// The CUPS queue: the job must be accepted (a queue that rejects jobs is a failure, not a print).
void cupsQueue(const std::string& printer, const std::string& file);

// A print job on the system printer of that name, or on the default one when the name is empty (A4);
// null when there is no such printer. EndDoc hands the job to `queue` and fails when it is refused.
std::unique_ptr<PrinterDevice> makeSystemPrinterDevice(const std::string& name = std::string(),
                                                       PrintQueue queue = cupsQueue);
// The same job for whatever printer Qt takes for that name, there or not (tests).
std::unique_ptr<PrinterDevice> makeQueuedPrinterDevice(const std::string& name, PrintQueue queue);

// A PDF file chosen in the print dialog: the first job after the choice is written to it, each later
// one to the first free numbered file beside it (recibos-2.pdf, recibos-3.pdf, ...): no report
// overwrites another.
class ChosenPdf {
public:
    ChosenPdf() = default;
    explicit ChosenPdf(std::string file) : file_(std::move(file)) {}
    bool empty() const { return file_.empty(); }
    const std::string& file() const { return file_; }
    // The file the next job is written to.
    std::string nextJob();

private:
    std::string file_;
    bool used_ = false;
};

// The next free report name in folder: informe-001.pdf, informe-002.pdf, ...
std::filesystem::path nextReportPath(const std::filesystem::path& folder);

}  // namespace plat::qt

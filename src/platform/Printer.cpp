/*
 * Implements the runtime's Printer object over a backend PrinterDevice that opens on the first
 * call needing it. Positions and sizes are kept in the current scale (twips or centimetres) and
 * converted to twips for the device, while currentX and currentY track the pen. endDoc and killDoc
 * detach the device, so the next drawing opens a new job.
 */
#include "Printer.h"

#include "Backend.h"
#include "CodePage.h"

namespace plat {

Printer& printer() {
    static Printer p;
    return p;
}

PrinterDevice& Printer::device() {
    // A new job starts its pen at the top-left.
    if (!device_) {
        device_ = backend().openPrinter();
        currentX = currentY = 0;
    }
    return *device_;
}

// The 6-point small face of the printed forms is a narrow one: a sans serif of its size is wider and
// runs their captions out of their frames.
Font Printer::deviceFont() const {
    Font f = font_;
    // Upper-cased, so any spelling of the name matches.
    if (CodePage::upper(f.name) == "SMALLFONTS") f.name = "Arial Narrow";
    return f;
}

int Printer::width() { return device().paperWidth(); }
int Printer::height() { return device().paperHeight(); }

double Printer::textWidth(const std::string& text) { return fromTwips(device().textWidth(deviceFont(), text)); }
double Printer::textHeight(const std::string&) { return fromTwips(device().textHeight(deviceFont())); }

void Printer::print(const std::string& text, bool newLine) {
    PrinterDevice& d = device();
    const Font f = deviceFont();
    d.drawText(toTwips(currentX), toTwips(currentY), f, text);
    if (newLine) {
        currentX = 0;
        // In centimetres, a 240-twip line height moves y down by 240 / 567, about 0.42.
        currentY += fromTwips(d.textHeight(f));
    } else {
        currentX += fromTwips(d.textWidth(f, text));
    }
}

void Printer::line(double x1, double y1, double x2, double y2) {
    device().drawLine(toTwips(x1), toTwips(y1), toTwips(x2), toTwips(y2));
    currentX = x2;
    currentY = y2;
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled) {
    device().drawBox(toTwips(x1), toTwips(y1), toTwips(x2), toTwips(y2), filled);
    currentX = x2;
    currentY = y2;
}

void Printer::paintPicture(const std::string& file, double x, double y, double w, double h) {
    device().drawPicture(file, toTwips(x), toTwips(y), toTwips(w), toTwips(h));
}

void Printer::newPage() {
    device().newPage();
    currentX = currentY = 0;
}

void Printer::endDoc() {
    if (!device_) return;
    // Moved out first, so the job counts as closed even if its endDoc throws; the destination then
    // stays empty.
    auto job = std::move(device_);
    currentX = currentY = 0;
    lastDestination_.clear();
    job->endDoc();
    lastDestination_ = job->destination();
}

void Printer::killDoc() {
    if (!device_) return;
    auto job = std::move(device_);
    currentX = currentY = 0;
    job->killDoc();
}

}  // namespace plat

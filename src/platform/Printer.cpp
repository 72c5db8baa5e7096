#include "Printer.h"

#include "Backend.h"

namespace plat {

Printer& printer() {
    static Printer p;
    return p;
}

PrinterDevice& Printer::device() {
    if (!device_) {
        device_ = backend().openPrinter();
        currentX = currentY = 0;
    }
    return *device_;
}

int Printer::width() { return device().paperWidth(); }
int Printer::height() { return device().paperHeight(); }

double Printer::textWidth(const std::string& text) { return fromTwips(device().textWidth(font_, text)); }
double Printer::textHeight(const std::string&) { return fromTwips(device().textHeight(font_)); }

void Printer::print(const std::string& text, bool newLine) {
    PrinterDevice& d = device();
    d.drawText(toTwips(currentX), toTwips(currentY), font_, text);
    if (newLine) {
        currentX = 0;
        currentY += fromTwips(d.textHeight(font_));
    } else {
        currentX += fromTwips(d.textWidth(font_, text));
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

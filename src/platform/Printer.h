#pragma once
#include <memory>
#include <string>

#include "Font.h"

namespace plat {

// One print job's device: paper in twips, drawing in twips from the top-left of the printable area.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual int paperWidth() const = 0;
    virtual int paperHeight() const = 0;
    virtual double textWidth(const Font& font, const std::string& text) = 0;
    virtual double textHeight(const Font& font) = 0;
    virtual void drawText(double x, double y, const Font& font, const std::string& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, bool filled) = 0;
    virtual void drawPicture(const std::string& file, double x, double y, double w, double h) = 0;
    virtual void newPage() = 0;
    // Finishes the job; throws RuntimeError when it could not be printed or written.
    virtual void endDoc() = 0;
    virtual void killDoc() = 0;
    // Where the finished job went: a file path, or empty for the system printer.
    virtual std::string destination() const { return std::string(); }
};

enum ScaleMode { vbTwips = 1, vbCentimeters = 7 };

// The runtime's Printer object. A job opens with the first drawing and ends with EndDoc or KillDoc.
class Printer {
public:
    static constexpr double kTwipsPerCm = 567.0;

    int width();   // paper width in twips
    int height();  // paper height in twips
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode; }

    double currentX = 0;
    double currentY = 0;

    // The font as set; the device draws and measures it with the stand-in of a font this platform
    // lacks (deviceFont).
    const Font& font() const { return font_; }
    void setFontName(const std::string& name) { font_.name = name; }
    void setFontSize(double size) { font_.size = size; }
    void setFontBold(bool b) { font_.bold = b; }
    void setFontUnderline(bool u) { font_.underline = u; }
    void setFontItalic(bool i) { font_.italic = i; }

    // In the current scale.
    double textWidth(const std::string& text);
    double textHeight(const std::string& text = "X");

    // Prints at the current position; x advances by the text's width. With newLine, x returns to 0
    // and y moves down by the text height.
    void print(const std::string& text, bool newLine = false);
    void line(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, bool filled = false);
    void paintPicture(const std::string& file, double x, double y, double w, double h);
    void newPage();
    // Ends the job; throws RuntimeError when printing failed (the job is discarded).
    void endDoc();
    void killDoc();
    // Where the last finished job went (a PDF path, or empty for the system printer).
    const std::string& lastDestination() const { return lastDestination_; }
    bool jobOpen() const { return device_ != nullptr; }

private:
    PrinterDevice& device();
    Font deviceFont() const;
    double toTwips(double v) const { return scaleMode_ == vbCentimeters ? v * kTwipsPerCm : v; }
    double fromTwips(double v) const { return scaleMode_ == vbCentimeters ? v / kTwipsPerCm : v; }

    std::unique_ptr<PrinterDevice> device_;
    int scaleMode_ = vbTwips;
    Font font_{"Arial", 10};
    std::string lastDestination_;
};

Printer& printer();

}  // namespace plat

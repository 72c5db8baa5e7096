#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "frame/Ventana.h"

namespace plat {
class ListControl;
class PrinterDevice;
}  // namespace plat

// A script fault (exit 2) or a failed expectation (exit 1); neither is a std::exception, so the
// platform's event guard lets them through to the driver.
struct ScriptFailure {
    int code;
    std::string message;
};
[[noreturn]] void scriptError(const std::string& message);

// How the user's actions reach the program: straight into the controls (headless), or as key and
// mouse events on the real Qt widgets.
class UserActions {
public:
    virtual ~UserActions() = default;
    // The form shown modally on top, if any.
    virtual plat::Form* modalTop() const = 0;
    virtual void focus(plat::Control& c) = 0;
    virtual void type(plat::Control& c, const std::string& text) = 0;
    virtual void key(plat::Control& c, int code) = 0;
    // Text pasted into a text or date box from the clipboard (Ctrl+V), at its selection.
    virtual void paste(plat::Control& c, const std::string& text) = 0;
    // An arrow key (a key that types nothing), up or down.
    virtual void arrow(plat::Control& c, bool down) = 0;
    // Tab (Shift+Tab backwards) and typed text where the form's keyboard focus is, wherever that is.
    virtual void tab(plat::Form& form, bool backwards) = 0;
    virtual void typeHere(plat::Form& form, const std::string& text) = 0;
    virtual void click(plat::Control& c) = 0;
    virtual void dblclick(plat::Control& c) = 0;
    virtual void choose(plat::ListControl& list, int index) = 0;
    virtual void answer(int answer) = 0;
    // The answer to the next print dialog: a PDF file, a printer's name, or empty to cancel.
    virtual void printDialog(const std::string& answer) = 0;
    // Told the PDF file a print dialog chose (printing goes there from then on).
    std::function<void(const std::string& path)> pdfChosen;
    // Where a window stands as the user sees it: the window it belongs to, whether it is centred over
    // that window, and whether it is modal there (it blocks the others and is not minimised apart).
    virtual std::string placement(const plat::Form& form) const = 0;
    // Whether CTRL holds the focus as the user sees it.
    virtual bool focused(const plat::Control& c) const = 0;
    virtual void usePrinter(std::function<std::unique_ptr<plat::PrinterDevice>()> factory) = 0;
    // Runs the script: step gives the next command, false at its end. Returns the exit code.
    virtual int run(const std::function<bool()>& step) = 0;
};

// The driver's line for a window's placement.
std::string placementLine(const plat::Form& form, const plat::Form* parent, bool centred, bool modal);
// Prints a message box as the driver reports it.
void reportMessage(std::ostream& out, const std::string& title, const std::string& text);
// Prints a print dialog's answer as the driver reports it and passes on a PDF file chosen.
void reportPrintDialog(std::ostream& out, const std::string& answer, UserActions& actions);

// The headless driver's actions (the default), and the Qt backend's under QT_QPA_PLATFORM.
std::unique_ptr<UserActions> headlessActions(std::ostream& out);
std::unique_ptr<UserActions> qtActions(std::ostream& out);

// Runs a script of user actions against the program's windows.
class Driver {
public:
    Driver(std::vector<std::string> lines, std::ostream& out);
    Driver(std::vector<std::string> lines, std::ostream& out, std::unique_ptr<UserActions> actions);
    // 0 when the script ran to its end with every expectation met, 1 on a failed expectation,
    // 2 on a script error.
    int run();

private:
    // Executes the next line; false at the end of the script.
    bool step();
    void execute(const std::string& command, const std::string& rest);
    plat::Form& activeWindow() const;
    plat::Control& control(const std::string& ref) const;
    void open(const std::string& name);
    void menu(const std::string& option);
    void set(plat::Control& c, const std::string& value);
    void choose(plat::Control& c, const std::string& entry);
    std::string value(const plat::Control& c) const;
    void usePdfPrinter(const std::string& path, bool chosen = false);

    std::vector<std::string> lines_;
    std::ostream& out_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
    std::unique_ptr<UserActions> actions_;
    std::unique_ptr<Ventana> mainWindow_;
};

/*
 * Reads a script of text lines, one command per line, and carries each command out on the
 * program's windows through a UserActions object. By default that object acts directly on the
 * platform controls and answers message boxes from the headless backend's queues. Driver::run
 * hands step to the actions' run loop. step skips blank and '#' lines, splits off the command word
 * and calls execute, which dispatches to open, menu, set, choose or a user action and writes
 * reports and values to the output stream. Script faults travel as ScriptFailure code 2 and failed
 * expectations as code 1; run prefixes the line number and the actions' loop turns the failure
 * into the exit code.
 */
#include "Driver.h"

#include <QApplication>
#include <cstdlib>
#include <ostream>
#include <set>

#include "frame/Arranque.h"
#include "platform/CodePage.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtPrinterDevice.h"


namespace {

// "Name" or "Name(i)".
std::pair<std::string, int> parseRef(const std::string& ref) {
    // Splits "Opcion(12)" into {"Opcion", 12}: the length size-open-2 takes exactly the text
    // between the parentheses. A reference without a '(' or without a final ')' gives index -1.
    // stoi reads leading digits, so "X(3a)" gives 3, while "X()" throws and becomes a script
    // error.
    const auto open = ref.find('(');
    if (open == std::string::npos || ref.back() != ')') return {ref, -1};
    try {
        return {ref.substr(0, open), std::stoi(ref.substr(open + 1, ref.size() - open - 2))};
    } catch (const std::exception&) {
        // scriptError is [[noreturn]], so no return is needed after the catch.
        scriptError("referencia de control no válida: " + ref);
    }
}

// A list entry by "#N" or by its text without trailing blanks.
int entryIndex(const plat::ListControl& list, const std::string& entry) {
    // "#N" selects entry N without checking it against the list's size. A lone "#" is too short
    // and is looked up as text.
    if (entry.size() > 1 && entry[0] == '#') {
        try {
            return std::stoi(entry.substr(1));
        } catch (const std::exception&) {
            scriptError("entrada no válida: " + entry);
        }
    }
    const int i = list.findEntry(entry);
    if (i < 0) scriptError("la lista " + list.name() + " no tiene la entrada " + entry);
    return i;
}

// Drops only a '\r' directly followed by '\n', so "a\r\nb" becomes "a\nb"; a lone or trailing '\r'
// is kept.
std::string withoutCr(std::string s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r += s[i];
    return r;
}

// The user's actions straight into the controls; message boxes answered from the headless queue.
class HeadlessActions : public UserActions {
public:
    // The backend returned by install is held by reference, not owned. Its callbacks write each
    // recorded message box and print dialog answer to out. The dialog callback captures this so
    // reportPrintDialog can reach pdfChosen, which the Driver assigns after construction.
    explicit HeadlessActions(std::ostream& out) : backend_(plat::headless::install()) {
        backend_.onMessage = [&out](const plat::headless::RecordedBox& b) { reportMessage(out, b.title, b.text); };
        backend_.onPrinterDialog = [this, &out](const std::string& answer) { reportPrintDialog(out, answer, *this); };
    }
    plat::Form* modalTop() const override { return backend_.modalStack.empty() ? nullptr : backend_.modalStack.back(); }
    void focus(plat::Control& c) override { c.form().moveFocus(&c); }
    void type(plat::Control& c, const std::string& text) override {
        // If the form refuses the focus move and the control does not already hold the focus, the
        // text is dropped, as keys typed elsewhere would be.
        if (!c.form().moveFocus(&c) && !c.hasFocus()) return;
        keys(c, text);
    }
    void tab(plat::Form& form, bool backwards) override { form.userTab(nullptr, backwards); }
    void typeHere(plat::Form& form, const std::string& text) override {
        if (plat::Control* c = form.activeControl()) keys(*c, text);
    }
    void key(plat::Control& c, int code) override { c.userKey(code); }
    void paste(plat::Control& c, const std::string& text) override {
        if (c.kind() == plat::Kind::DTPicker) static_cast<plat::DTPicker&>(c).userPaste(text);
        else static_cast<plat::TextBox&>(c).userPaste(text);
    }
    // 40 and 38 are the down and up arrow key codes given to userKeyDown.
    void arrow(plat::Control& c, bool down) override { c.userKeyDown(down ? 40 : 38); }
    void click(plat::Control& c) override { c.userClick(); }
    void dblclick(plat::Control& c) override { c.userDblClick(); }
    void choose(plat::ListControl& list, int index) override { list.userChoose(index); }
    void answer(int a) override { backend_.queueAnswer(a); }
    void printDialog(const std::string& answer) override { backend_.printerAnswers.push_back(answer); }
    bool focused(const plat::Control& c) const override { return c.hasFocus(); }
    std::string placement(const plat::Form& f) const override {
        const plat::Form* o = f.owner();
        // 2*left+width is twice the horizontal centre, so a tolerance of 30 allows centres up to
        // 15 units apart on each axis. Example: owner left 0, width 1000 gives 1000; form left
        // 400, width 180 gives 980; the difference is 20, so it counts as centred. Without an
        // owner a form is never centred.
        const bool centred = o && std::abs(2 * f.left() + f.width() - 2 * o->left() - o->width()) <= 30 &&
                             std::abs(2 * f.top() + f.height() - 2 * o->top() - o->height()) <= 30;
        return placementLine(f, o, centred, f.isModal());
    }
    void usePrinter(std::function<std::unique_ptr<plat::PrinterDevice>()> factory) override {
        backend_.printerFactory = std::move(factory);
    }
    int run(const std::function<bool()>& step) override {
        // While a modal form waits, each modal step runs the next command. When the script runs
        // out, InputExhausted unwinds every modal loop and the exit code stays 0.
        backend_.modalStep = [&step](plat::Form&) {
            if (!step()) throw plat::headless::InputExhausted{};
        };
        int code = 0;
        try {
            while (step()) {
            }
        } catch (const plat::headless::InputExhausted&) {
        } catch (const ScriptFailure& f) {
            code = f.code;
        }
        // step refers to the caller's function, which is only valid during run, so no later modal
        // loop may call it.
        backend_.modalStep = nullptr;
        return code;
    }

private:
    // Key presses for each character, into the control that has the focus.
    static void keys(plat::Control& c, const std::string& text) {
        // Groups UTF-8 bytes by the lead byte: 0xF0 and up takes four, 0xE0 three, 0xC0 two,
        // anything else one. "añ" gives two key codes, 'a' and the two-byte 'ñ'. substr clamps a
        // truncated sequence at the end.
        for (std::size_t i = 0; i < text.size();) {
            std::size_t len = 1;
            const auto lead = static_cast<unsigned char>(text[i]);
            if (lead >= 0xF0) len = 4;
            else if (lead >= 0xE0) len = 3;
            else if (lead >= 0xC0) len = 2;
            c.userKey(plat::CodePage::keyCode(text.substr(i, len)));
            i += len;
        }
    }

    plat::headless::HeadlessBackend& backend_;
};

}  // namespace

// Exit code 2 marks a fault in the script itself, as opposed to a failed expectation.
void scriptError(const std::string& message) { throw ScriptFailure{2, message}; }

std::string placementLine(const plat::Form& form, const plat::Form* parent, bool centred, bool modal) {
    // Example: "WINDOW Datos dentro de ninguna, sin centrar, no modal" for an ownerless, modeless
    // form.
    return "WINDOW " + form.name() + " dentro de " + (parent ? parent->name() : std::string("ninguna")) +
           (centred ? ", centrada" : ", sin centrar") + (modal ? ", modal" : ", no modal");
}

void reportMessage(std::ostream& out, const std::string& title, const std::string& text) {
    out << "MSG [" << withoutCr(title) << "] " << withoutCr(text) << "\n";
}

void reportPrintDialog(std::ostream& out, const std::string& answer, UserActions& actions) {
    // An empty answer is reported as a cancel.
    out << "PRINTDIALOG " << (answer.empty() ? "cancelado" : answer) << "\n";
    // Only answers longer than four characters that end in ".pdf" in any case are passed on, so
    // ".pdf" alone is not. Nothing is passed on when pdfChosen is unset.
    if (answer.size() > 4 && plat::CodePage::lower(answer.substr(answer.size() - 4)) == ".pdf" && actions.pdfChosen)
        actions.pdfChosen(answer);
}

std::unique_ptr<UserActions> headlessActions(std::ostream& out) { return std::make_unique<HeadlessActions>(out); }

// The default actions write their message and dialog reports to the same stream as the driver.
Driver::Driver(std::vector<std::string> lines, std::ostream& out) : Driver(std::move(lines), out, headlessActions(out)) {}

Driver::Driver(std::vector<std::string> lines, std::ostream& out, std::unique_ptr<UserActions> actions)
    : lines_(std::move(lines)), out_(out), actions_(std::move(actions)) {
    // A PDF picked in a print dialog switches printing to that file, one numbered file per later
    // job, through the chosen=true path.
    actions_->pdfChosen = [this](const std::string& path) { usePdfPrinter(path, true); };
}

int Driver::run() {
    const int code = actions_->run([this] {
        try {
            return step();
        } catch (const ScriptFailure& f) {
            // Prefixes the 1-based number of the failing line, then rethrows so the actions' loop
            // can take the exit code from the failure.
            out_ << "line " << current_ << ": " << f.message << "\n";
            throw;
        }
    });
    out_.flush();
    return code;
}

bool Driver::step() {
    while (next_ < lines_.size()) {
        // current_ becomes the 1-based number of the line just taken, which run reports on
        // failure.
        std::string line = lines_[next_++];
        current_ = next_;
        // Trailing '\r' is removed so scripts with CRLF endings parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        // Blank and '#' lines are skipped without returning, so each call of step executes exactly
        // one command or returns false at the end.
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        // Only the first space separates the parts, so extra blanks stay in rest. "type Nombre(0)
        // Ana" gives command "type" and rest "Nombre(0) Ana".
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        execute(command, rest);
        return true;
    }
    return false;
}

plat::Form& Driver::activeWindow() const {
    // A visible modal form takes precedence over the main window. With neither, every command that
    // needs a window fails.
    if (plat::Form* top = actions_->modalTop()) return *top;
    if (mainWindow_ && mainWindow_->isVisible()) return *mainWindow_;
    scriptError("no hay ninguna ventana abierta");
}

plat::Control& Driver::control(const std::string& ref) const {
    const auto [name, index] = parseRef(ref);
    plat::Form& w = activeWindow();
    plat::Control* c = w.find(name, index);
    if (!c) scriptError("la ventana " + w.name() + " no tiene el control " + ref);
    return *c;
}

void Driver::execute(const std::string& command, const std::string& rest) {
    // CTRL is the first word; VALUE is the rest after the single blank that follows it.
    const auto space = rest.find(' ');
    // ref and arg are split for every command, though the commands before the control check use
    // rest whole.
    const std::string ref = rest.substr(0, space);
    const std::string arg = space == std::string::npos ? std::string() : rest.substr(space + 1);

    if (command == "open") return open(rest);
    if (command == "menu") return menu(rest);
    if (command == "answer") {
        if (rest == "yes") actions_->answer(plat::vbYes);
        else if (rest == "no") actions_->answer(plat::vbNo);
        else if (rest == "ok") actions_->answer(plat::vbOK);
        else if (rest == "cancel") actions_->answer(plat::vbCancel);
        else scriptError("respuesta desconocida: " + rest);
        return;
    }
    if (command == "printer") return usePdfPrinter(rest);
    if (command == "printdialog") {
        if (rest.empty()) scriptError("falta la respuesta de la orden printdialog");
        // "cancel" becomes an empty answer, which the actions treat as cancelling the dialog.
        return actions_->printDialog(rest == "cancel" ? std::string() : rest);
    }
    if (command == "tab" || command == "backtab") return actions_->tab(activeWindow(), command == "backtab");
    if (command == "typehere") return actions_->typeHere(activeWindow(), rest);
    if (command == "window") {
        out_ << actions_->placement(activeWindow()) << "\n";
        return;
    }
    if (command == "dump") {
        for (plat::Control* c : activeWindow().controls()) {
            out_ << c->name();
            // The index is shown only for control array members, whose index is 0 or more.
            if (c->index() >= 0) out_ << "(" << c->index() << ")";
            out_ << "=" << value(*c) << "\n";
        }
        return;
    }
    // Every command below this point needs a control reference.
    if (rest.empty()) scriptError("falta el control en la orden " + command);
    plat::Control& c = control(ref);
    // A user acts only on what the window shows; so does a script, on both backends.
    static const std::set<std::string> acciones{"type", "paste", "key", "focus", "click", "dblclick", "choose"};
    // Only user actions require the control to be shown and uncovered. set, print, expect and
    // focused also work on hidden controls.
    if (acciones.count(command) && (!c.shown() || c.covered())) scriptError("el control " + ref + " no está en pantalla");
    if (command == "set") return set(c, arg);
    if (command == "type") return actions_->type(c, arg);
    if (command == "paste") {
        using plat::Kind;
        // Matches HeadlessActions::paste, which casts to DTPicker or TextBox only.
        if (c.kind() != Kind::TextBox && c.kind() != Kind::MaskEdBox && c.kind() != Kind::DTPicker)
            scriptError("el control " + ref + " no admite paste");
        return actions_->paste(c, arg);
    }
    if (command == "key") {
        if (arg == "up" || arg == "down") return actions_->arrow(c, arg == "down");
        int code = 0;
        try {
            code = std::stoi(arg);
        } catch (const std::exception&) {
            scriptError("código de tecla no válido: " + arg);
        }
        // Tab (9) is sent as focus plus a forward tab in the control's form, not as a key to the
        // control.
        if (code == 9) {
            actions_->focus(c);
            return actions_->tab(c.form(), false);
        }
        return actions_->key(c, code);
    }
    if (command == "focus") return actions_->focus(c);
    if (command == "focused") {
        // A missing focus is a failed expectation (code 1), not a script fault.
        if (!actions_->focused(c)) throw ScriptFailure{1, "se esperaba el foco en " + ref};
        return;
    }
    if (command == "click") return actions_->click(c);
    if (command == "dblclick") return actions_->dblclick(c);
    if (command == "choose") return choose(c, arg);
    if (command == "print") {
        out_ << ref << "=" << value(c) << "\n";
        return;
    }
    if (command == "expect") {
        const std::string actual = value(c);
        // The comparison is exact, on the value after CR and picture-folder stripping.
        if (actual != arg) throw ScriptFailure{1, "se esperaba " + ref + "=" + arg + " y es " + ref + "=" + actual};
        return;
    }
    scriptError("orden desconocida: " + command);
}

void Driver::open(const std::string& name) {
    std::unique_ptr<Ventana> w = Ventanas::Crea(name);
    if (!w) scriptError("la ventana " + name + " no está disponible");
    w->Inicia();
    // A new window takes the main window's position and size when one exists.
    if (mainWindow_) w->move(mainWindow_->left(), mainWindow_->top(), mainWindow_->width(), mainWindow_->height());
    w->showModal();
    // unload runs once showModal returns.
    w->unload();
}

void Driver::menu(const std::string& option) {
    int n = 0;
    try {
        n = std::stoi(option);
    } catch (const std::exception&) {
        scriptError("opción de menú no válida: " + option);
    }
    // The main window "Programa" is created and shown non-modally on the first menu command and
    // kept for the driver's lifetime.
    if (!mainWindow_) {
        mainWindow_ = Ventanas::Crea("Programa");
        if (!mainWindow_) scriptError("el menú principal no está disponible");
        mainWindow_->Inicia();
        mainWindow_->show();
    }
    // Menu option n is the control array member Opcion(n), clicked as a user would.
    plat::Control* c = mainWindow_->find("Opcion", n);
    if (!c) scriptError("el menú no tiene la opción " + option);
    actions_->click(*c);
}

void Driver::set(plat::Control& c, const std::string& v) {
    using plat::Kind;
    // Writes values directly, without user events.
    switch (c.kind()) {
        case Kind::TextBox:
        case Kind::MaskEdBox:
            static_cast<plat::TextBox&>(c).setText(v);
            return;
        case Kind::Label:
            static_cast<plat::Label&>(c).setCaption(v);
            return;
        case Kind::ComboBox: {
            auto& combo = static_cast<plat::ComboBox&>(c);
            // A combo of style 2 always selects from its list. Otherwise, text that is neither
            // "#N" nor an entry is set as the combo's text.
            if (combo.style != 2 && !(v.size() > 1 && v[0] == '#') && combo.findEntry(v) < 0) combo.setText(v);
            else combo.setListIndex(entryIndex(combo, v));
            return;
        }
        case Kind::ListBox:
            static_cast<plat::ListBox&>(c).setListIndex(entryIndex(static_cast<plat::ListBox&>(c), v));
            return;
        case Kind::CheckBox:
            // "1" and "2" are kept; any other text clears the box to 0.
            static_cast<plat::CheckBox&>(c).setValue(v == "1" ? 1 : v == "2" ? 2 : 0);
            return;
        case Kind::OptionButton:
            // Any value except "0" or empty selects the button.
            static_cast<plat::OptionButton&>(c).setValue(v != "0" && !v.empty());
            return;
        case Kind::DTPicker: {
            const auto d = plat::parseDate(v);
            if (!d) scriptError("fecha no válida: " + v);
            static_cast<plat::DTPicker&>(c).setValue(*d);
            return;
        }
        default:
            scriptError("el control " + c.name() + " no admite set");
    }
}

void Driver::choose(plat::Control& c, const std::string& entry) {
    if (c.kind() != plat::Kind::ComboBox && c.kind() != plat::Kind::ListBox)
        scriptError("el control " + c.name() + " no es una lista");
    auto& list = static_cast<plat::ListControl&>(c);
    actions_->choose(list, entryIndex(list, entry));
}

// A picture is named from the program folder, wherever that folder is.
std::string Driver::value(const plat::Control& c) const {
    // CRLF is normalized in every value.
    std::string v = withoutCr(c.valueText());
    if (c.kind() == plat::Kind::Image || c.kind() == plat::Kind::PictureBox) {
        // Appending "" gives the folder a trailing separator. With the folder at /opt/calc,
        // "/opt/calc/img/a.bmp" becomes "img/a.bmp".
        const std::string carpeta = (Arranque::CarpetaPrograma / "").string();
        if (v.compare(0, carpeta.size(), carpeta) == 0) v.erase(0, carpeta.size());
    }
    return v;
}

void Driver::usePdfPrinter(const std::string& path, bool chosen) {
    if (path.empty()) scriptError("falta el fichero de la orden printer");
    // Creates an offscreen QApplication once if none exists. argc and argv are static because the
    // application keeps referring to them, and the application itself is static so it lasts for
    // the whole process.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "calcdrive";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
    // A file chosen in the print dialog takes the next print, later ones numbered files beside it; the
    // script's own printer file takes every print.
    if (chosen)
        actions_->usePrinter([pdf = std::make_shared<plat::qt::ChosenPdf>(path)] { return plat::qt::makePdfDevice(pdf->nextJob()); });
    else
        actions_->usePrinter([path] { return plat::qt::makePdfDevice(path); });
}

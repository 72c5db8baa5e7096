// calcdrive [--qt] --folder DIR [--today dd-mm-yyyy] SCRIPT
// Runs the program in the program folder DIR and executes SCRIPT, one command a line: headless, or
// with --qt on the real Qt widgets (offscreen unless QT_QPA_PLATFORM says otherwise), where keys and
// clicks are synthesized on the widgets and message boxes answered by pressing their buttons.
// Besides the usual commands: `key CTRL up|down` presses an arrow key, `key CTRL 9` is Tab, and
// `focused CTRL` fails unless CTRL has the focus (on Qt, the keyboard's as well as the window's).
// `paste CTRL TEXT` pastes TEXT into a text or date box at its selection, as Ctrl+V does from the clipboard.
// `tab`, `backtab` (Shift+Tab) and `typehere TEXT` press keys wherever the window's focus is, and
// `window` prints the active window's placement: the window it belongs to, centred over it or not,
// modal or not. "printdialog ANSWER" answers the next print dialog the program opens: a PDF file
// (the next print goes there, later ones to numbered files beside it), a printer's name, or "cancel"
// (the default). On both backends the machine has a system printer, where printing goes (no file,
// nothing to tell) until a PDF file is chosen, and a command that acts on a control the window does
// not show, or covers with a screen in front, is a script error.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "app/RegistraVentanas.h"
#include "frame/Arranque.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Files.h"

namespace {

int usage(const std::string& why) {
    std::cerr << "calcdrive: " << why << "\nuso: calcdrive [--qt] --folder DIR [--today dd-mm-aaaa] SCRIPT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does.
    plat::Files::refuseWritesPastSizeLimit();
    std::string folder, today, script;
    bool qt = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--qt") qt = true;
        else if (a == "--folder" && i + 1 < argc) folder = argv[++i];
        else if (a == "--today" && i + 1 < argc) today = argv[++i];
        else if (!a.empty() && a[0] != '-' && script.empty()) script = a;
        else return usage("argumento no reconocido: " + a);
    }
    if (folder.empty() || script.empty()) return usage("faltan argumentos");

    std::ifstream in(script);
    if (!in) return usage("no se puede leer el guion " + script);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    try {
        plat::Files::setCurrentFolder(folder);
        Arranque::CarpetaPrograma = plat::Files::currentFolder();
    } catch (const std::exception&) {
        return usage("no se puede usar la carpeta " + folder);
    }
    if (!today.empty()) {
        const auto d = plat::parseDate(today);
        if (!d) return usage("fecha no válida: " + today);
        plat::Clock::setToday(*d);
    }
    RegistraVentanas();
    Driver driver(std::move(lines), std::cout, qt ? qtActions(std::cout) : headlessActions(std::cout));
    return driver.run();
}

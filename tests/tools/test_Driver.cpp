#include <gtest/gtest.h>

#include <sstream>

#include "Driver.h"
#include "platform/MsgBox.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// A small window: a digits-only field, a mirror label filled when the field loses the focus,
// a list, an exit button that hides the window, and two boxes off the screen: one hidden, one inside
// a hidden frame.
class Prueba : public Ventana {
public:
    plat::TextBox Cantidad{*this, "Cantidad"};
    plat::Label Eco{*this, "Eco"};
    plat::ComboBox Lista{*this, "Lista"};
    plat::CommandButton Aviso{*this, "Aviso"};
    plat::CommandButton BotonExit{*this, "BotonExit"};
    plat::Frame Marco{*this, "Marco"};
    plat::TextBox Oculta{*this, "Oculta"};
    plat::TextBox EnMarco{*this, "EnMarco"};

    Prueba() : Ventana("Prueba") {
        Oculta.setVisible(false);
        EnMarco.setContainer(&Marco);
        Marco.setVisible(false);
        Cantidad.on.keyPress = [](int& k) {
            if (k >= 32 && (k < '0' || k > '9')) k = 0;
        };
        Cantidad.on.lostFocus = [this] { Eco.setCaption("eco " + Cantidad.text()); };
        Lista.addItem("Uno  ");
        Lista.addItem("Dos");
        Aviso.on.click = [] {
            if (plat::MsgBox("¿Seguir?", plat::vbYesNo, "Confirmación") == plat::vbNo) plat::MsgBox("Parado", 0, "Aviso");
        };
        BotonExit.on.click = [this] { hide(); };
    }
};

struct Resultado {
    int code;
    std::string out;
};

Resultado drive(const std::string& script) {
    static bool registered = [] {
        Ventanas::Registra("Prueba", [] { return std::make_unique<Prueba>(); });
        return true;
    }();
    (void)registered;
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::ostringstream out;
    plat::headless::install().reset();
    Driver d(lines, out);
    const int code = d.run();
    plat::headless::install().reset();
    return {code, out.str()};
}

}  // namespace

TEST(Driver, TypesThroughTheFilterFocusesAwayAndReadsBack) {
    const Resultado r = drive(
        "# a comment\n"
        "open Prueba\n"
        "type Cantidad 12a3\n"
        "focus Lista\n"
        "expect Cantidad 123\n"
        "expect Eco eco 123\n"
        "choose Lista Uno\n"
        "expect Lista Uno  \n"
        "set Lista #1\n"
        "print Lista\n"
        "answer no\n"
        "click Aviso\n"
        "click BotonExit\n");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Lista=Dos\n"), std::string::npos);
    EXPECT_NE(r.out.find("MSG [Confirmación] ¿Seguir?\nMSG [Aviso] Parado\n"), std::string::npos);
}

TEST(Driver, FailedExpectationExitsOneWithItsLine) {
    const Resultado r = drive("open Prueba\ntype Cantidad 5\nexpect Cantidad 6\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("line 3:"), std::string::npos) << r.out;
}

TEST(Driver, UnknownControlOrCommandExitsTwoWithItsLine) {
    for (const auto& [script, line] : std::vector<std::pair<std::string, std::string>>{
             {"open Prueba\nclick Nadie\n", "line 2:"},
             {"open Prueba\n\nbailar Cantidad\n", "line 3:"},
             {"open Inexistente\n", "line 1:"}}) {
        const Resultado r = drive(script);
        EXPECT_EQ(r.code, 2) << script;
        EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    }
}

// What the window does not show, a user cannot act on: the script stops there. The program may still
// set and read it.
TEST(Driver, ActingOnAControlOffTheScreenExitsTwo) {
    for (const auto& [accion, control] : std::vector<std::pair<std::string, std::string>>{
             {"type Oculta 5", "Oculta"},
             {"focus Oculta", "Oculta"},
             {"key Oculta 13", "Oculta"},
             {"click EnMarco", "EnMarco"},
             {"dblclick EnMarco", "EnMarco"},
             {"key EnMarco down", "EnMarco"}}) {
        const Resultado r = drive("open Prueba\n" + accion + "\n");
        EXPECT_EQ(r.code, 2) << accion;
        EXPECT_NE(r.out.find("line 2: el control " + control + " no está en pantalla"), std::string::npos) << r.out;
    }
    const Resultado r = drive("open Prueba\nset Oculta 7\nexpect Oculta 7\nset EnMarco 8\nexpect EnMarco 8\nclick BotonExit\n");
    EXPECT_EQ(r.code, 0) << r.out;
}

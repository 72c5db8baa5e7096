/*
 * Checks how the Qt backend shows form controls and which events it raises. The date box's
 * calendar speaks Spanish and starts its weeks on Monday. Each kind of control looks different
 * with the focus than without it. Focus moves that Qt makes by itself, and a date box
 * re-formatted, reach no gotFocus, lostFocus or change handler. Helpers make controls kept in a
 * vector and show a form as the active window.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "QtEnvironment.h"
#include "platform/Form.h"

using namespace plat;

namespace {

QWidget* widget(const Control& c) { return qtBackend().widgetOf(c); }

// A new control of the form, kept with the others.
template <class C>
C& nuevo(std::vector<std::unique_ptr<Control>>& controles, Form& f, const char* nombre) {
    // The vector keeps each control alive until the test ends; the cast back to C holds because
    // the element was just made as C.
    controles.push_back(std::make_unique<C>(f, nombre));
    return static_cast<C&>(*controles.back());
}

void showActive(Form& f) {
    f.show();
    // Focus checks need the form's window active, not only shown.
    qtBackend().windowOf(f)->activateWindow();
    settle();
}

TEST(QtEvents, TheProgramSpeaksSpanishInItsCalendar) {
    Form f("Fechas");
    DTPicker fecha(f, "Fecha");
    fecha.move(150, 150, 1500, 300);
    showActive(f);
    const QLocale locale = qobject_cast<QDateEdit*>(widget(fecha))->calendarWidget()->locale();
    EXPECT_EQ(locale.language(), QLocale::Spanish);
    // Qt counts days from Monday as 1, so day 3 is Wednesday.
    EXPECT_EQ(locale.monthName(1), QString("enero"));
    EXPECT_EQ(locale.dayName(3), QString("miércoles"));
    EXPECT_EQ(locale.firstDayOfWeek(), Qt::Monday);
}

// Each kind of control the user can reach shows on screen that it has the focus.
TEST(QtEvents, EveryControlKindShowsItsFocus) {
    Form f("Foco");
    f.move(0, 0, 6000, 4000);
    TextBox otro(f, "Otro");
    otro.move(150, 3000, 1500, 300);
    std::vector<std::unique_ptr<Control>> controles;
    nuevo<TextBox>(controles, f, "Texto");
    auto& lista = nuevo<ComboBox>(controles, f, "Desplegable");
    lista.style = 2;
    lista.addItem("Uno");
    nuevo<CheckBox>(controles, f, "Casilla").setCaption("Casilla");
    nuevo<OptionButton>(controles, f, "Opcion").setCaption("Opción");
    nuevo<CommandButton>(controles, f, "Boton").setCaption("Aceptar");
    nuevo<ListBox>(controles, f, "Lista").addItem("Uno");
    nuevo<DTPicker>(controles, f, "Fecha");
    int top = 150;
    // Controls are stacked 400 apart with tops 150, 550 and so on up to 2550; each is 330 high, so
    // the last ends at 2880, above Otro at 3000.
    for (auto& c : controles) {
        c->move(150, top, 1800, 330);
        top += 400;
    }
    showActive(f);
    for (auto& c : controles) {
        // Each control is captured without the focus (Otro holds it) and again with it, and the
        // two images must differ.
        otro.setFocus();
        settle();
        const QImage sin = widget(*c)->grab().toImage();
        c->setFocus();
        settle();
        ASSERT_TRUE(widget(*c)->hasFocus()) << c->name();
        EXPECT_NE(widget(*c)->grab().toImage(), sin) << c->name() << " shows no focus";
    }
}

// Qt moves its focus by itself when the focused widget is hidden or disabled, and re-formats a date
// box: none of it is the user's, so no field hears of it.
TEST(QtEvents, FocusMovesQtMakesItselfRaiseNoEvents) {
    Form f("Movidas");
    f.move(0, 0, 6000, 4000);
    TextBox horas(f, "Horas");
    horas.move(150, 150, 1500, 300);
    TextBox siguiente(f, "Siguiente");
    siguiente.move(150, 600, 1500, 300);
    DTPicker fecha(f, "Fecha");
    fecha.move(150, 1050, 1500, 300);
    std::vector<std::string> eventos;
    // Each handler captures its own control pointer, so the log names the control that raised it.
    for (Control* c : std::initializer_list<Control*>{&horas, &siguiente, &fecha}) {
        c->on.gotFocus = [&eventos, c] { eventos.push_back("GotFocus " + c->name()); };
        c->on.lostFocus = [&eventos, c] { eventos.push_back("LostFocus " + c->name()); };
    }
    fecha.on.change = [&eventos] { eventos.push_back("Change Fecha"); };
    showActive(f);
    horas.setFocus();
    settle();
    eventos.clear();

    // Hiding the focused Horas and then disabling Siguiente make Qt move the focus by itself,
    // twice.
    horas.setVisible(false);
    settle();
    siguiente.setEnabled(false);
    settle();
    EXPECT_TRUE(eventos.empty()) << eventos.front();

    fecha.setFocus();
    settle();
    eventos.clear();
    // The new format re-formats the text of the focused date box; neither a change nor a focus
    // event may follow.
    fecha.customFormat = "dd/MM/yyyy";
    fecha.changed();
    settle();
    EXPECT_TRUE(eventos.empty()) << eventos.front();
}

}  // namespace

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "QtCarpeta.h"
#include "benefits/DesempFrm.h"
#include "benefits/ILTFrm.h"
#include "platform/Form.h"

using namespace plat;

namespace {

// Keys to the focused widget; in `text`, '>' is Right and '<' Left.
void keys(const char* text) {
    for (const char* k = text; *k; ++k) {
        if (*k == '>' || *k == '<') QTest::keyClick(QApplication::focusWidget(), *k == '>' ? Qt::Key_Right : Qt::Key_Left);
        else QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
        settle();
    }
}
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
    settle();
}
void clickOn(const Control& c) {
    QWidget* w = qtBackend().widgetOf(c);
    ASSERT_NE(w, nullptr) << c.name();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

QLineEdit* editOf(const DTPicker& d) { return qtBackend().widgetOf(d)->findChild<QLineEdit*>(); }

// A point over the text where Qt's caret lands at `position` (between two characters).
QPoint at(QLineEdit* e, int position) {
    for (int x = 0; x < e->width(); ++x)
        if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == position) return {x, e->height() / 2};
    ADD_FAILURE() << "no point for position " << position;
    return {};
}

// A click in the middle of day (0), month (1) or year (2) of "dd-mm-yyyy".
void clickPart(const DTPicker& d, int part, Qt::MouseButton button = Qt::LeftButton) {
    static constexpr int kMiddle[] = {1, 4, 8};
    QTest::mouseClick(editOf(d), button, Qt::NoModifier, at(editOf(d), kMiddle[part]));
    settle();
}

// A form with a text box that holds the focus first and a date box below it, both in Qt.
class QtDateBox : public ::testing::Test {
protected:
    void SetUp() override {
        f.move(0, 0, 6000, 3000);
        otra.move(120, 120, 1500, 300);
        fecha.move(120, 600, 1800, 315);
        fecha.setValue(Date::fromYmd(2005, 6, 15));
        f.show();
        qtBackend().windowOf(f)->activateWindow();
        settle();
    }
    void TearDown() override { f.unload(); }

    QDateEdit* box() const { return qobject_cast<QDateEdit*>(qtBackend().widgetOf(fecha)); }
    QLineEdit* edit() const { return editOf(fecha); }
    void clickPart(int part) { ::clickPart(fecha, part); }
    Form f{"Fechas"};
    TextBox otra{f, "Otra"};
    DTPicker fecha{f, "Fecha"};
};

// The first click into a date box picks the part under the pointer, as any later one does: the year
// clicked takes the year typed, and nothing typed lands in another part.
TEST_F(QtDateBox, AClickPicksThePartUnderThePointerTheFirstTimeAsTheSecond) {
    struct Caso {
        int parte;
        const char* teclas;
        const char* fecha;
    };
    for (const Caso& c : {Caso{2, "2006", "15-12-2006"}, Caso{1, "07", "15-07-2026"}, Caso{0, "20", "20-12-2026"}}) {
        SCOPED_TRACE(c.teclas);
        fecha.setValue(Date::fromYmd(2026, 12, 15));
        otra.setFocus();
        settle();
        clickPart(c.parte);
        ASSERT_EQ(f.activeControl(), &fecha);
        EXPECT_EQ(fecha.currentPart(), c.parte);
        EXPECT_EQ(edit()->selectedText(), QString("15-12-2026").split('-')[c.parte]);
        keys(c.teclas);
        key(Qt::Key_Tab);
        EXPECT_EQ(fecha.valueText(), c.fecha);
        EXPECT_EQ(f.activeControl(), &otra);
    }
    // A second click in the box moves to the part under it, a date being typed included.
    clickPart(2);
    clickPart(1);
    EXPECT_EQ(fecha.currentPart(), 1);
    keys("3");
    clickPart(0);
    EXPECT_EQ(edit()->text(), QString("20-3-2026"));
    keys("31");
    key(Qt::Key_Return);
    EXPECT_EQ(fecha.valueText(), "31-03-2026");
}

// Left and Right move between day, month and year, Up and Down step the part picked.
TEST_F(QtDateBox, LeftAndRightMoveBetweenThePartsUpAndDownStepThePart) {
    fecha.setFocus();
    settle();
    EXPECT_EQ(fecha.currentPart(), 0);
    key(Qt::Key_Left);
    EXPECT_EQ(fecha.currentPart(), 0);
    key(Qt::Key_Right);
    EXPECT_EQ(fecha.currentPart(), 1);
    EXPECT_EQ(edit()->selectedText(), QString("06"));
    key(Qt::Key_Up);
    EXPECT_EQ(fecha.valueText(), "15-07-2005");
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(fecha.currentPart(), 2);
    key(Qt::Key_Down);
    EXPECT_EQ(fecha.valueText(), "15-07-2004");
    // While a date is typed, the arrows move among its parts; Up counts it first and steps the part.
    key(Qt::Key_Left);
    keys("08");
    EXPECT_TRUE(fecha.typing());
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    keys("3");
    EXPECT_EQ(edit()->text(), QString("3-08-2004"));
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    EXPECT_FALSE(fecha.typing());
    EXPECT_EQ(fecha.valueText(), "03-09-2004");
}

// The calendar opens on the date typed and shows it, so Escape leaves that date in the box; a typed
// date that does not exist is refused with the box's message first and the calendar stays shut.
TEST_F(QtDateBox, TheCalendarOpensOnTheDateTypedOrRefusesItFirst) {
    fecha.setFocus();
    settle();
    const QPoint button(box()->width() - 6, box()->height() / 2);
    keys("0107");
    EXPECT_TRUE(messagesOf([&] { QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, button); }).empty());
    QCalendarWidget* calendario = box()->calendarWidget();
    ASSERT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), QDate(2005, 7, 1));
    QTest::keyClick(calendario, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(edit()->text(), QString("01-07-2005"));
    EXPECT_EQ(fecha.valueText(), "01-07-2005");

    fecha.setFocus();
    settle();
    keys("3106");
    const auto shown = messagesOf([&] { QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, button); });
    EXPECT_EQ(shown, std::vector<std::string>{"La fecha 3106 no es correcta. La casilla conserva la fecha 01-07-2005."});
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(edit()->text(), QString("01-07-2005"));
    EXPECT_TRUE(messagesOf([&] { key(Qt::Key_Tab); }).empty());
    EXPECT_EQ(f.activeControl(), &otra);

    // A refusal quotes the date as typed.
    fecha.setFocus();
    settle();
    keys("7/2005");
    EXPECT_EQ(messagesOf([&] { QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, button); }),
              std::vector<std::string>{"La fecha 7/2005 no es correcta. La casilla conserva la fecha 01-07-2005."});
    EXPECT_FALSE(calendario->isVisible());
}

// A part filled by typing moves on by itself; a Right pressed at once stays on the part it moved to,
// as a separator typed then does, so no part is skipped. A second Right moves on.
TEST_F(QtDateBox, ARightAfterAPartThatMovedOnByItselfSkipsNoPart) {
    struct Caso {
        int parte;
        const char* teclas;  // '>' Right, '<' Left
        const char* fecha;
    };
    for (const Caso& c : {Caso{0, "10>07", "10-07-2005"}, Caso{0, "10-07", "10-07-2005"}, Caso{0, "3>7", "03-07-2005"},
                          Caso{0, "4>7", "04-07-2005"}, Caso{0, "4/7", "04-07-2005"}, Caso{0, "10>>2007", "10-06-2007"},
                          Caso{0, "10>07>06", "10-07-2006"}, Caso{0, "10><3", "03-06-2005"}, Caso{1, "12>06", "15-12-2006"}}) {
        SCOPED_TRACE(c.teclas);
        fecha.setValue(Date::fromYmd(2005, 6, 15));
        otra.setFocus();
        settle();
        clickPart(c.parte);
        EXPECT_TRUE(messagesOf([&] {
                        keys(c.teclas);
                        key(Qt::Key_Tab);
                    }).empty());
        EXPECT_EQ(fecha.valueText(), c.fecha);
        EXPECT_EQ(f.activeControl(), &otra);
    }
}

// A refused date is quoted as its keys were typed, whatever part they reached and however the box
// split them; the box keeps its date and the focus.
TEST_F(QtDateBox, ARefusedDateIsQuotedAsItsKeysWereTyped) {
    for (const char* teclas : {"913", "9/13", "100", "10-0", "0", "3106", "31-06"}) {
        SCOPED_TRACE(teclas);
        fecha.setValue(Date::fromYmd(2026, 12, 15));
        otra.setFocus();
        settle();
        key(Qt::Key_Tab);
        ASSERT_EQ(f.activeControl(), &fecha);
        key(Qt::Key_A, Qt::ControlModifier);
        keys(teclas);
        EXPECT_EQ(messagesOf([&] { key(Qt::Key_Tab); }),
                  std::vector<std::string>{"La fecha " + std::string(teclas) +
                                           " no es correcta. La casilla conserva la fecha 15-12-2026."});
        EXPECT_EQ(fecha.valueText(), "15-12-2026");
        EXPECT_EQ(f.activeControl(), &fecha);
        EXPECT_EQ(edit()->text(), QString("15-12-2026"));
    }
}

// Home and End pick the day and the year; Backspace after them takes back a digit of the part picked,
// the part before once it is empty.
TEST_F(QtDateBox, HomeAndEndPickTheFirstAndLastPartForTypingAndBackspace) {
    struct Caso {
        int parte;  // the part clicked first
        Qt::Key tecla;
        const char* teclas;  // '\b' Backspace
        const char* mostrada;  // the box's text before Tab
        const char* fecha;
    };
    for (const Caso& c : {Caso{1, Qt::Key_Home, "09", "09-06-2005", "09-06-2005"},
                          Caso{0, Qt::Key_End, "\b6", "15-06-2006", "15-06-2006"},
                          Caso{1, Qt::Key_End, "\b\b\b\b\b", "15-0-", ""},
                          Caso{2, Qt::Key_Home, "\b\b7", "7-06-2005", "07-06-2005"}}) {
        SCOPED_TRACE(c.teclas);
        fecha.setValue(Date::fromYmd(2005, 6, 15));
        otra.setFocus();
        settle();
        clickPart(c.parte);
        key(c.tecla);
        EXPECT_EQ(fecha.currentPart(), c.tecla == Qt::Key_Home ? 0 : 2);
        for (const char* k = c.teclas; *k; ++k)
            if (*k == '\b') key(Qt::Key_Backspace);
            else keys(std::string(1, *k).c_str());
        EXPECT_EQ(edit()->text(), QString(c.mostrada));
        const auto shown = messagesOf([&] { key(Qt::Key_Tab); });
        if (*c.fecha) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(fecha.valueText(), c.fecha);
        } else {
            EXPECT_EQ(shown.size(), 1u);
        }
    }
}

// With the whole text selected (Ctrl+A, the menu), typing replaces the whole date from the day on;
// a paste (Ctrl+V, Shift+Insert, the menu, a middle click) is read as the same keys typed, the whole
// date replaced, whatever part was clicked first. A paste that is no date gets the refusal its keys get.
TEST_F(QtDateBox, AWholeDateTypedOrPastedReplacesTheWholeDate) {
    struct Modo {
        const char* nombre;
        std::function<void(const char*)> escribe;
    };
    const auto pega = [](const std::function<void()>& accion) {
        return [accion](const char* texto) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(texto));
            accion();
        };
    };
    std::vector<Modo> modos{
        {"Ctrl+A y teclas",
         [&](const char* texto) {
             key(Qt::Key_A, Qt::ControlModifier);
             EXPECT_EQ(edit()->selectedText(), edit()->text());
             keys(texto);
         }},
        {"Ctrl+V", pega([] { key(Qt::Key_V, Qt::ControlModifier); })},
        {"Mayúsculas+Insert", pega([] { key(Qt::Key_Insert, Qt::ShiftModifier); })},
        {"Pegar", pega([&] { EXPECT_TRUE(fromMenu(*editOf(fecha), "Pegar")); })},
        {"Seleccionar todo y teclas",
         [&](const char* texto) {
             EXPECT_TRUE(fromMenu(*editOf(fecha), "Seleccionar todo"));
             EXPECT_TRUE(fecha.wholeSelected());
             keys(texto);
         }},
    };
    if (QGuiApplication::clipboard()->supportsSelection())
        modos.push_back({"clic central", [&](const char* texto) {
                             QGuiApplication::clipboard()->setText(QString::fromUtf8(texto), QClipboard::Selection);
                             ::clickPart(fecha, 1, Qt::MiddleButton);
                         }});
    struct Caso {
        const char* texto;
        const char* fecha;  // empty: refused
        const char* luego = "";  // keys typed after it
        const char* citada = nullptr;  // what the refusal quotes, when keys followed
    };
    for (const Modo& m : modos)
        for (int parte : {1, 2})
            for (const Caso& c : {Caso{"10072005", "10-07-2005"}, Caso{"10/07/2005", "10-07-2005"}, Caso{"10-7-05", "10-07-2005"},
                                  Caso{"31/06/2005", ""}, Caso{"hola", ""},
                                  // The last change is what is quoted: the keys after a paste, not the paste.
                                  Caso{"hola", "", "1", "1"}, Caso{"31/06", "", "/2005", "31/06/2005"}}) {
                SCOPED_TRACE(std::string(m.nombre) + " " + c.texto + " " + c.luego + " parte " + std::to_string(parte));
                fecha.setValue(Date::fromYmd(2005, 6, 15));
                otra.setFocus();
                settle();
                clickPart(parte);
                const auto shown = messagesOf([&] {
                    m.escribe(c.texto);
                    keys(c.luego);
                    key(Qt::Key_Tab);
                });
                if (*c.fecha) {
                    EXPECT_TRUE(shown.empty());
                    EXPECT_EQ(fecha.valueText(), c.fecha);
                    EXPECT_EQ(f.activeControl(), &otra);
                } else {
                    // Letters typed type nothing into the date; pasted, they are what is quoted.
                    const bool tecleado = std::string(m.nombre).ends_with("teclas");
                    const std::string citada =
                        c.citada ? c.citada : std::string(c.texto) == "hola" && tecleado ? "--" : c.texto;
                    EXPECT_EQ(shown, std::vector<std::string>{"La fecha " + citada +
                                                             " no es correcta. La casilla conserva la fecha 15-06-2005."});
                    EXPECT_EQ(fecha.valueText(), "15-06-2005");
                    EXPECT_EQ(f.activeControl(), &fecha);
                }
            }
}

// A selection dragged with the mouse over more than one part is the whole date, as with Ctrl+A: a whole
// date typed over it replaces the date from the day on, whether the box had the focus or the drag gave
// it. A selection inside one part picks that part.
TEST_F(QtDateBox, ADragOverSeveralPartsSelectsTheWholeDate) {
    struct Caso {
        bool conFoco;  // the box had the focus before the drag
        int desde, hasta;  // caret positions in "15-06-2005"
        const char* teclas;
        const char* fecha;  // empty: refused, quoting the keys
    };
    for (const Caso& c : {Caso{false, 3, 10, "07082004", "07-08-2004"}, Caso{true, 4, 10, "07082004", "07-08-2004"},
                          Caso{true, 10, 1, "07082004", "07-08-2004"}, Caso{false, 0, 5, "1/2/06", "01-02-2006"},
                          Caso{false, 3, 10, "31062004", ""}, Caso{true, 6, 10, "2004", "15-06-2004"},
                          Caso{false, 3, 5, "08", "15-08-2005"}}) {
        SCOPED_TRACE(std::to_string(c.desde) + "-" + std::to_string(c.hasta) + " " + c.teclas);
        fecha.setValue(Date::fromYmd(2005, 6, 15));
        otra.setFocus();
        settle();
        if (c.conFoco) clickPart(0);
        QTest::mousePress(edit(), Qt::LeftButton, Qt::NoModifier, at(edit(), c.desde));
        QTest::mouseMove(edit(), at(edit(), c.hasta));
        QTest::mouseRelease(edit(), Qt::LeftButton, Qt::NoModifier, at(edit(), c.hasta));
        settle();
        ASSERT_EQ(f.activeControl(), &fecha);
        const auto shown = messagesOf([&] {
            keys(c.teclas);
            key(Qt::Key_Tab);
        });
        if (*c.fecha) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(fecha.valueText(), c.fecha);
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{"La fecha " + std::string(c.teclas) +
                                                     " no es correcta. La casilla conserva la fecha 15-06-2005."});
        }
    }
}

class QtVentanaFecha : public QtCarpeta {};

// Nuevo and Salir discard the case: a date being typed, whole or not, existing or not, is dropped
// unchecked and their first click acts, with no message. The forward arrow, which reads the case,
// still refuses a date that does not exist.
TEST_F(QtVentanaFecha, NuevoAndSalirDropADateBeingTypedAtTheFirstClick) {
    for (const char* teclas : {"3106", "31-06", "31/06", "3", "31062026"}) {
        SCOPED_TRACE(teclas);
        DesempFrm v;
        v.Inicia();
        v.show();
        qtBackend().windowOf(v)->activateWindow();
        settle();
        const auto teclea = [&] {
            v.Fecha.setValue(Date::fromYmd(2026, 12, 15));
            v.Fecha.setFocus();
            settle();
            keys(teclas);
            ASSERT_TRUE(v.Fecha.typing());
        };
        teclea();
        EXPECT_TRUE(messagesOf([&] { clickOn(*v.BotonNuevo()); }).empty());
        EXPECT_FALSE(v.Fecha.typing());
        EXPECT_EQ(v.Fecha.valueText(), "15-06-2005");
        teclea();
        EXPECT_TRUE(messagesOf([&] { clickOn(*v.BotonExit()); }).empty());
        EXPECT_FALSE(v.isVisible());
        v.unload();
    }
    DesempFrm v;
    v.Inicia();
    v.show();
    settle();
    v.Fecha.setFocus();
    settle();
    keys("3106");
    EXPECT_EQ(messagesOf([&] { clickOn(v.Navegacion("Siguiente")); }).size(), 1u);
    EXPECT_EQ(v.Subtitulo().caption(), "Datos del solicitante");
    EXPECT_EQ(v.activeControl(), &v.Fecha);
    v.unload();
}

// In the calculators' date boxes, the month or the year clicked, Ctrl+A and a whole date typed, or a
// date pasted, give that date.
TEST_F(QtVentanaFecha, TheCalculatorsDateBoxesTakeAWholeDateTypedOrPasted) {
    DesempFrm desempleo;
    ILTFrm ilt;
    for (auto [v, fecha] : {std::pair<VentanaCalculo*, DTPicker*>{&desempleo, &desempleo.Fecha}, {&ilt, &ilt.f1}}) {
        SCOPED_TRACE(v->name());
        v->Inicia();
        v->show();
        qtBackend().windowOf(*v)->activateWindow();
        settle();
        ASSERT_TRUE(fecha->shown() && !fecha->covered());
        for (int parte : {1, 2}) {
            fecha->setValue(Date::fromYmd(2005, 6, 15));
            clickPart(*fecha, parte);
            ASSERT_EQ(v->activeControl(), fecha);
            EXPECT_TRUE(messagesOf([&] {
                            key(Qt::Key_A, Qt::ControlModifier);
                            keys("10072005");
                            key(Qt::Key_Tab);
                        }).empty());
            EXPECT_EQ(fecha->valueText(), "10-07-2005");
            QGuiApplication::clipboard()->setText("1/8/05");
            clickPart(*fecha, parte);
            EXPECT_TRUE(messagesOf([&] {
                            key(Qt::Key_V, Qt::ControlModifier);
                            key(Qt::Key_Tab);
                        }).empty());
            EXPECT_EQ(fecha->valueText(), "01-08-2005");
        }
        v->unload();
    }
}

}  // namespace

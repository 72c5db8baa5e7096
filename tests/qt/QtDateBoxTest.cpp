#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QtCarpeta.h"
#include "benefits/DesempFrm.h"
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
    QLineEdit* edit() const { return box()->findChild<QLineEdit*>(); }

    // A point over the text where Qt's caret lands at `position` (between two characters).
    QPoint at(int position) const {
        QLineEdit* e = edit();
        for (int x = 0; x < e->width(); ++x)
            if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == position) return {x, e->height() / 2};
        ADD_FAILURE() << "no point for position " << position;
        return {};
    }
    // The middle of day (1), month (4) or year (8) of "dd-mm-yyyy".
    void clickPart(int part) {
        static constexpr int kMiddle[] = {1, 4, 8};
        QTest::mouseClick(edit(), Qt::LeftButton, Qt::NoModifier, at(kMiddle[part]));
        settle();
    }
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

}  // namespace

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <vector>

#include "QtCarpeta.h"
#include "QtEnvironment.h"
#include "comun/Escenarios.h"
#include "benefits/MaterFrm.h"
#include "disability/InvaFrm.h"
#include "payroll/workbench/NominaFrm.h"
#include "platform/Form.h"

using namespace plat;

namespace {

QWidget* widget(const Control& c) { return qtBackend().widgetOf(c); }

// A key as the window system delivers it to the focused widget.
void press(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &up);
}

void type(QWidget* w, const QString& text) {
    for (const QChar ch : text) press(w, ch.toUpper().unicode(), QString(ch));
}

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at) {
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

void doubleClick(QWidget* w, QPoint at) {
    click(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

TEST(QtForm, ControlsAreWidgetsAtTheirTwipPositions) {
    Form f("Prueba");
    f.setCaption("Prueba de ventana");
    f.move(0, 0, 6000, 4000);
    Label etiqueta(f, "Etiqueta");
    etiqueta.setCaption("Base de cotización");
    etiqueta.move(150, 300, 1500, 285);
    Frame marco(f, "Marco");
    marco.move(1500, 1500, 3000, 1500);
    TextBox dentro(f, "Dentro");
    dentro.setContainer(&marco);
    dentro.move(150, 300, 1200, 300);
    f.show();

    QWidget* window = qtBackend().windowOf(f);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString("Prueba de ventana"));
    EXPECT_EQ(window->size(), QSize(392, 238));  // the client area: 5880 x 3565 twips
    auto* label = qobject_cast<QLabel*>(widget(etiqueta));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 19));
    EXPECT_EQ(label->text(), QString("Base de cotización"));
    EXPECT_EQ(widget(dentro)->parentWidget(), widget(marco));
    EXPECT_EQ(widget(dentro)->geometry(), QRect(10, 20, 80, 20));
    EXPECT_TRUE(widget(dentro)->isVisible());

    // Hiding the frame hides what it holds on screen; the box keeps its own Visible flag.
    marco.setVisible(false);
    EXPECT_TRUE(dentro.visible());
    EXPECT_FALSE(widget(dentro)->isVisible());
    EXPECT_FALSE(widget(dentro)->isHidden());
    marco.setVisible(true);
    EXPECT_TRUE(widget(dentro)->isVisible());

    f.unload();
    EXPECT_EQ(qtBackend().windowOf(f), nullptr);
}

TEST(QtForm, AContainerMadeAfterItsContentsGetsItsPlace) {
    Form f("Orden");
    TextBox campo(f, "Campo");
    Frame marco(f, "Marco");
    campo.setContainer(&marco);
    marco.move(600, 300, 3000, 1500);
    campo.move(150, 300, 1500, 300);
    f.show();
    EXPECT_EQ(widget(marco)->geometry(), QRect(40, 20, 200, 100));
    EXPECT_EQ(widget(campo)->parentWidget(), widget(marco));
    EXPECT_EQ(widget(campo)->geometry(), QRect(10, 20, 100, 20));
    f.unload();
}

TEST(QtForm, ZOrderDecidesWhichOverlappingControlIsInFront) {
    Form f("Capas");
    Label atras(f, "Atras");
    atras.move(0, 0, 1500, 1500);
    Label delante(f, "Delante");
    delante.move(750, 750, 1500, 1500);
    f.show();
    QWidget* window = qtBackend().windowOf(f);
    const QPoint overlap(75, 75);
    EXPECT_EQ(window->childAt(overlap), widget(delante));
    atras.zOrder(0);
    EXPECT_EQ(window->childAt(overlap), widget(atras));
    atras.zOrder(1);
    EXPECT_EQ(window->childAt(overlap), widget(delante));
    f.unload();
}

// A window's screens lie stacked in one place, the front one opaque: what lies wholly behind it (or in
// a hidden screen) gets its widgets only once it can be seen or its widget is asked for, and they
// then show what the program set meanwhile, in their place.
TEST(QtForm, AScreenBehindTheFrontOneGetsItsWidgetsWhenItShows) {
    struct Case {
        const char* name;
        std::function<void(PictureBox& atras, PictureBox& delante)> before;  // before the window shows
        bool madeAtShow;
        std::function<void(PictureBox& atras, PictureBox& delante, TextBox& campo)> reveal;
    };
    const auto nothing = [](PictureBox&, PictureBox&) {};
    const Case cases[] = {
        {"brought forward", nothing, false, [](PictureBox& a, PictureBox&, TextBox&) { a.zOrder(0); }},
        {"front one hidden", nothing, false, [](PictureBox&, PictureBox& d, TextBox&) { d.setVisible(false); }},
        {"front one moved aside", nothing, false, [](PictureBox&, PictureBox& d, TextBox&) { d.move(3000, 0); }},
        {"focus moved into it", nothing, false, [](PictureBox&, PictureBox&, TextBox& c) { c.setFocus(); }},
        {"its widget asked for", nothing, false, [](PictureBox&, PictureBox&, TextBox& c) { widget(c); }},
        {"hidden screen in front shown",
         [](PictureBox& a, PictureBox&) {
             a.setVisible(false);
             a.zOrder(0);
         },
         false,
         [](PictureBox& a, PictureBox&, TextBox&) { a.setVisible(true); }},
        {"front one see-through", [](PictureBox&, PictureBox& d) { d.setBackColor(0x8000000F); }, true,
         [](PictureBox&, PictureBox&, TextBox&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f("Pantallas");
        f.move(0, 0, 6000, 4000);
        PictureBox atras(f, "Pantalla", 0);
        atras.move(0, 0, 3000, 1500);
        TextBox campo(f, "Campo");
        campo.setContainer(&atras);
        campo.move(150, 300, 1500, 300);
        PictureBox delante(f, "Pantalla", 1);
        delante.move(0, 0, 3000, 1500);
        TextBox otro(f, "Otro");
        otro.setContainer(&delante);
        c.before(atras, delante);
        f.show();
        const QWidget* window = qtBackend().windowOf(f);
        EXPECT_EQ(window->findChildren<QLineEdit*>().size(), c.madeAtShow ? 2 : 1);
        campo.setText("Importe");
        c.reveal(atras, delante, campo);
        EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 2);
        auto* edit = qobject_cast<QLineEdit*>(widget(campo));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->parentWidget(), widget(atras));
        EXPECT_EQ(edit->geometry(), QRect(10, 20, 100, 20));
        EXPECT_EQ(edit->text(), QString("Importe"));
        EXPECT_TRUE(edit->isVisibleTo(window));
        f.unload();
    }
}

// A control array member added while the window shows, and put into a frame of a screen behind whose
// widgets are not made yet, shows in that frame once the screen comes forward.
TEST(QtForm, AMemberAddedIntoAScreenBehindShowsInItsFrame) {
    Form f("Pantallas");
    f.move(0, 0, 6000, 4000);
    PictureBox atras(f, "Pantalla", 0);
    atras.move(0, 0, 3000, 1500);
    Frame marco(f, "Marco");
    marco.setContainer(&atras);
    marco.move(150, 150, 2500, 1200);
    PictureBox delante(f, "Pantalla", 1);
    delante.move(0, 0, 3000, 1500);
    ControlArray<TextBox> filas(f, "Fila");
    f.show();
    TextBox& fila = filas.add(0);
    fila.setContainer(&marco);
    fila.move(150, 300, 1500, 300);
    fila.setText("Importe");
    atras.zOrder(0);
    auto* edit = qobject_cast<QLineEdit*>(widget(fila));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), widget(marco));
    EXPECT_EQ(edit->geometry(), QRect(10, 20, 100, 20));
    EXPECT_EQ(edit->text(), QString("Importe"));
    EXPECT_TRUE(edit->isVisibleTo(qtBackend().windowOf(f)));
    f.unload();
}

TEST(QtForm, KeyPressFilterActsBeforeQtInsertsTheCharacter) {
    Form f("Teclas");
    TextBox cifras(f, "Cifras");
    cifras.move(120, 120, 1500, 300);
    TextBox otra(f, "Otra");
    otra.move(120, 600, 1500, 300);
    std::vector<int> seen;
    cifras.on.keyPress = [&](int& key) {
        seen.push_back(key);
        if (key != 8 && (key < '0' || key > '9')) key = 0;
    };
    int otraFocus = 0;
    otra.on.gotFocus = [&] { ++otraFocus; };
    f.show();
    ASSERT_EQ(f.activeControl(), &cifras);
    auto* edit = qobject_cast<QLineEdit*>(widget(cifras));
    ASSERT_NE(edit, nullptr);

    type(edit, QString::fromUtf8("1a2ñ3"));
    EXPECT_EQ(seen, (std::vector<int>{'1', 'a', '2', 0xF1, '3'}));
    EXPECT_EQ(cifras.text(), "123");
    EXPECT_EQ(edit->text(), QString("123"));

    press(edit, Qt::Key_Backspace);
    EXPECT_EQ(seen.back(), 8);
    EXPECT_EQ(cifras.text(), "12");
    EXPECT_EQ(edit->text(), QString("12"));

    press(edit, Qt::Key_Tab);
    EXPECT_EQ(f.activeControl(), &otra);
    EXPECT_EQ(otraFocus, 1);
    f.unload();
}

// A Delete in a multi-line box, after the lines were typed, leaves the caret where the deleted character was,
// as in a single-line box (the payroll window's boxes show that one).
TEST(QtForm, ADeleteInAMultiLineBoxLeavesTheCaretInPlace) {
    Form f("Notas");
    TextBox notas(f, "Notas");
    notas.multiLine = true;
    notas.move(120, 120, 2500, 900);
    f.show();
    qtBackend().windowOf(f)->activateWindow();
    settle();
    auto* edit = qobject_cast<QPlainTextEdit*>(widget(notas));
    ASSERT_NE(edit, nullptr);
    type(edit, "ab");
    press(edit, Qt::Key_Return);
    type(edit, "cd");
    ASSERT_EQ(notas.text(), "ab\r\ncd");
    press(edit, Qt::Key_Up);
    // At the first line's start, then at its end: the line break goes, the lines join.
    const struct {
        Qt::Key hasta;
        const char* queda;
        int caret;
    } pasos[] = {{Qt::Key_Home, "b\r\ncd", 0}, {Qt::Key_End, "bcd", 1}};
    for (const auto& p : pasos) {
        press(edit, p.hasta);
        press(edit, Qt::Key_Delete);
        settle();
        EXPECT_EQ(notas.text(), p.queda);
        EXPECT_EQ(edit->textCursor().position(), p.caret);
        EXPECT_EQ(notas.selStart(), p.caret);
    }
    f.unload();
}

// Ctrl+Z and the menu's "Deshacer" take back the user's own edits since the box got the focus, typed
// or pasted, a run of typing at once; back at the text it had then, the box counts as unchanged.
TEST(QtForm, CtrlZAndTheMenusUndoTakeBackTheUsersEdits) {
    Form f("Deshacer");
    TextBox nombre(f, "Nombre");
    nombre.move(120, 120, 2500, 300);
    TextBox otra(f, "Otra");
    otra.move(120, 600, 1500, 300);
    nombre.setText("Ana");
    std::vector<bool> cambiada;
    nombre.on.lostFocus = [&] { cambiada.push_back(nombre.userChanged()); };
    f.show();
    qtBackend().windowOf(f)->activateWindow();
    auto* edit = qobject_cast<QLineEdit*>(widget(nombre));
    const auto ctrl = [&](Qt::Key key) {
        QTest::keyClick(edit, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    const auto vuelve = [&] {
        press(edit, Qt::Key_Tab);
        nombre.setFocus();
        QCoreApplication::processEvents();
    };
    for (const char* modo : {"Ctrl+Z", "Deshacer"}) {
        SCOPED_TRACE(modo);
        // The menu's entry is enabled only when there is something to undo.
        const auto deshaz = [&](bool algo) {
            if (std::string(modo) == "Ctrl+Z") ctrl(Qt::Key_Z);
            else EXPECT_EQ(fromMenu(*edit, "Deshacer"), algo);
        };
        cambiada.clear();
        press(edit, Qt::Key_End);
        type(edit, QString::fromUtf8(" Pérez"));
        EXPECT_EQ(nombre.text(), "Ana Pérez");
        deshaz(true);
        EXPECT_EQ(nombre.text(), "Ana");
        EXPECT_EQ(edit->text(), QString("Ana"));
        EXPECT_FALSE(fromMenu(*edit, "Deshacer"));
        vuelve();
        QGuiApplication::clipboard()->setText("Luis");
        ctrl(Qt::Key_A);
        ctrl(Qt::Key_V);
        EXPECT_EQ(nombre.text(), "Luis");
        type(edit, "a");
        deshaz(true);
        EXPECT_EQ(nombre.text(), "Luis");
        vuelve();
        deshaz(false);  // the focus came again: what went before is no edit to undo
        EXPECT_EQ(nombre.text(), "Luis");
        nombre.setText("Ana");
        vuelve();
        EXPECT_EQ(cambiada, (std::vector<bool>{false, true, false}));
    }
    f.unload();
}

// The box shows a date as it is typed, a 31st in a month of 30 days included, and Qt corrects
// nothing: the date that does not exist is refused on leaving and the box shows its own date again.
TEST(QtForm, ADateBoxShowsTheDateBeingTypedUncorrected) {
    Form f("Fechas");
    DTPicker fecha(f, "Fecha");
    fecha.move(120, 120, 1500, 300);
    TextBox otra(f, "Otra");
    otra.move(120, 600, 1500, 300);
    fecha.setValue(Date::fromYmd(2005, 6, 15));
    f.show();
    ASSERT_EQ(f.activeControl(), &fecha);
    auto* edit = widget(fecha)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    type(edit, QStringLiteral("31"));
    EXPECT_EQ(edit->text(), QString("31-06-2005"));
    type(edit, QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QString("31-0-2005"));
    EXPECT_EQ(fecha.valueText(), "15-06-2005");
    press(edit, Qt::Key_Backspace);
    type(edit, QStringLiteral("07"));
    EXPECT_EQ(edit->text(), QString("31-07-2005"));
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(fecha.valueText(), "31-07-2005");
    EXPECT_EQ(f.activeControl(), &otra);
    f.unload();
}

TEST(QtForm, ClicksOnWidgetsReachTheControls) {
    Form f("Clics");
    CommandButton boton(f, "Boton");
    boton.move(120, 120, 1200, 375);
    CheckBox marca(f, "Marca");
    marca.move(120, 600, 1500, 300);
    ListBox lista(f, "Lista");
    lista.move(120, 1000, 1500, 900);
    lista.addItem("Enero");
    lista.addItem("Febrero");
    Label rotulo(f, "Rotulo");
    rotulo.move(1800, 120, 1500, 300);
    int botonClicks = 0, listaClicks = 0, rotuloClicks = 0;
    boton.on.click = [&] { ++botonClicks; };
    lista.on.click = [&] { ++listaClicks; };
    rotulo.on.click = [&] { ++rotuloClicks; };
    f.show();

    static_cast<QAbstractButton*>(widget(boton))->click();
    EXPECT_EQ(botonClicks, 1);
    EXPECT_EQ(f.activeControl(), &boton);

    static_cast<QAbstractButton*>(widget(marca))->click();
    EXPECT_EQ(marca.value(), 1);
    EXPECT_EQ(static_cast<QCheckBox*>(widget(marca))->checkState(), Qt::Checked);

    auto* list = static_cast<QListWidget*>(widget(lista));
    const QPoint febrero = list->visualItemRect(list->item(1)).center();
    click(list->viewport(), febrero);
    EXPECT_EQ(lista.listIndex(), 1);
    EXPECT_EQ(listaClicks, 1);
    click(list->viewport(), febrero);  // the entry already chosen clicks again
    EXPECT_EQ(listaClicks, 2);
    int listaDobles = 0;
    lista.on.dblClick = [&] { ++listaDobles; };
    doubleClick(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(lista.listIndex(), 0);
    EXPECT_EQ(listaClicks, 3);
    EXPECT_EQ(listaDobles, 1);

    click(widget(rotulo), QPoint(5, 5));
    EXPECT_EQ(rotuloClicks, 1);
    f.unload();
}

TEST(QtForm, AListGettingTheFocusChoosesNothingUntilAKeyMovesIt) {
    Form f("Lista");
    TextBox campo(f, "Campo");
    campo.move(120, 120, 1500, 300);
    ListBox lista(f, "Lista");
    lista.move(120, 600, 1500, 900);
    lista.addItem("Enero");
    lista.addItem("Febrero");
    int clicks = 0;
    lista.on.click = [&] { ++clicks; };
    f.show();

    auto* list = static_cast<QListWidget*>(widget(lista));
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista.listIndex(), -1);
    EXPECT_EQ(clicks, 0);

    press(list, Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lista.listIndex(), list->currentRow());
    f.unload();
}

TEST(QtForm, AFunctionKeyReachesKeyDownAndTypesNothing) {
    Form f("Teclas");
    TextBox campo(f, "Campo");
    campo.move(120, 120, 1500, 300);
    int codigo = 0;
    campo.on.keyDown = [&](int& k, int) { codigo = k; };
    f.show();
    QWidget* w = widget(campo);
    w->setFocus();
    press(w, Qt::Key_F1);
    EXPECT_EQ(codigo, 112);
    EXPECT_EQ(campo.text(), "");
    f.unload();
}

TEST(QtForm, MaskedBoxShowsItsFormatOnlyWithoutTheFocus) {
    Form f("Mascara");
    MaskEdBox importe(f, "Importe");
    importe.format = "###,##0.00";
    importe.move(120, 120, 1500, 300);
    TextBox otra(f, "Otra");
    otra.move(120, 600, 1500, 300);
    f.show();
    ASSERT_EQ(f.activeControl(), &importe);
    auto* edit = qobject_cast<QLineEdit*>(widget(importe));
    importe.setText("1234,5");
    EXPECT_EQ(edit->text(), QString("1234,5"));
    otra.setFocus();
    EXPECT_EQ(edit->text(), QString("1.234,50"));
    EXPECT_EQ(importe.text(), "1234,5");
    importe.setFocus();
    EXPECT_EQ(edit->text(), QString("1234,5"));
    f.unload();
}

// A long name typed into a narrow box, the end in view while typing; once the user leaves the box, by
// Tab or by the program moving the focus, it shows the start of the name.
TEST(QtForm, ABoxLeftByTheUserShowsTheStartOfItsText) {
    Form f("Empresas");
    TextBox empresa(f, "Empresa"), otra(f, "Otra");
    empresa.move(120, 120, 1410, 345);
    empresa.setMaxLength(20);
    otra.move(120, 600, 1410, 345);
    f.show();
    auto* edit = qobject_cast<QLineEdit*>(widget(empresa));
    for (const bool porTab : {true, false}) {
        empresa.setFocus();
        empresa.setText("");
        type(edit, QString::fromUtf8("Construcciones López"));
        EXPECT_EQ(edit->cursorPosition(), 20);
        if (porTab) press(edit, Qt::Key_Tab);
        else otra.setFocus();
        EXPECT_EQ(f.activeControl(), &otra);
        EXPECT_EQ(edit->cursorPosition(), 0) << (porTab ? "Tab" : "setFocus");
        EXPECT_EQ(empresa.text(), "Construcciones López");
    }
    f.unload();
}

// A label or box set to end a text too wide for it with "…" shows the start of the text and "…", with
// the whole text as its tooltip; a text that fits (closing blanks need no room) shows as it is with the
// control's own tooltip, and a box being edited shows its whole text. The program reads the whole text.
TEST(QtForm, AnEllipsisEndsATextTooWideForItsControl) {
    const std::string nombre = "Dietas en general (no computables)";
    Form f("Elipsis");
    f.move(0, 0, 6000, 3000);
    Label larga(f, "Larga"), corta(f, "Corta");
    TextBox concepto(f, "Concepto"), otra(f, "Otra");
    for (Label* l : {&larga, &corta}) l->ellipsis = true;
    concepto.ellipsis = true;
    concepto.setLocked(true);
    larga.setCaption(nombre + "      ");
    larga.move(120, 120, 1500, 240);
    corta.setCaption("Salario Base                            ");
    corta.setToolTipText("Concepto del recibo");
    corta.move(120, 480, 1500, 240);
    concepto.setText(nombre);
    concepto.move(120, 840, 1500, 285);
    otra.move(120, 1300, 1500, 285);
    f.show();
    otra.setFocus();
    const auto shown = [](const Control& c) {
        QWidget* w = widget(c);
        const auto* l = qobject_cast<QLabel*>(w);
        return std::pair(l ? l->text() : qobject_cast<QLineEdit*>(w)->text(), w->toolTip());
    };
    const auto cut = [&](const Control& c) {
        const auto [text, tip] = shown(c);
        EXPECT_TRUE(text.endsWith(QChar(0x2026)) && text.size() < 30 && QString::fromStdString(nombre).startsWith(text.chopped(1)))
            << c.name() << ": " << text.toStdString();
        EXPECT_EQ(tip.toStdString(), nombre) << c.name();
    };
    cut(larga);
    cut(concepto);
    EXPECT_EQ(shown(corta), std::pair(QString::fromStdString(corta.caption()), QString("Concepto del recibo")));
    EXPECT_EQ(larga.valueText(), nombre + "      ");
    EXPECT_EQ(concepto.valueText(), nombre);

    concepto.setFocus();
    EXPECT_EQ(shown(concepto).first.toStdString(), nombre);
    otra.setFocus();
    cut(concepto);
    // Once the text fits, nothing of the cut stays.
    larga.setCaption("Idiomas");
    EXPECT_EQ(shown(larga), std::pair(QString("Idiomas"), QString()));
    f.unload();
}

TEST(QtForm, ClosingByTheFrameGoesThroughQueryUnload) {
    Form f("Modal");
    int asked = 0;
    bool unloaded = false;
    f.on.queryUnload = [&](bool& cancel, int mode) {
        EXPECT_EQ(mode, vbFormControlMenu);
        cancel = ++asked == 1;
    };
    f.on.unload = [&] { unloaded = true; };
    QTimer::singleShot(0, [&] {
        qtBackend().windowOf(f)->close();
        EXPECT_TRUE(f.isVisible());
        qtBackend().windowOf(f)->close();
    });
    f.showModal();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(qtBackend().windowOf(f), nullptr);
}

// A scenario dialog whose list went stale while the user chose comes back for another choice.
TEST(QtForm, AFormHiddenFromItsModalLoopIsShownModallyAgain) {
    Form f("Dialogo");
    int vueltas = 0;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            QWidget* ventana = qtBackend().windowOf(f);
            EXPECT_TRUE(ventana && ventana->isVisible());
            ++vueltas;
            f.hide();
        });
        f.showModal();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(vueltas, 2);
    f.unload();
}

// The user drags the calculator: its dialog opens centred over where the window now is.
TEST(QtForm, ADialogCentresOverItsOwnerWhereTheUserMovedIt) {
    Form calculo("Calculo");
    calculo.move(600, 450, 6000, 4500);
    Form dialogo("Dialogo");
    dialogo.move(0, 0, 3000, 1500);
    int resizes = 0;
    calculo.on.resize = [&] { ++resizes; };
    QPoint dialogoEn;
    QTimer::singleShot(0, [&] {
        QWidget* ventana = qtBackend().windowOf(calculo);
        resizes = 0;  // the one of the first show
        ventana->move(200, 150);  // as a window manager moves it
        QCoreApplication::processEvents();
        EXPECT_EQ(ventana->pos(), QPoint(200, 150));
        EXPECT_EQ(std::pair(calculo.left(), calculo.top()), std::pair(3000, 2250));
        QTimer::singleShot(0, [&] {
            dialogoEn = qtBackend().windowOf(dialogo)->pos();
            dialogo.hide();
        });
        dialogo.showModal();
        EXPECT_EQ(std::pair(dialogo.left(), dialogo.top()), std::pair(4500, 3750));
        // A move by code still goes from the form to its window.
        calculo.move(1500, 1500);
        QCoreApplication::processEvents();
        EXPECT_EQ(ventana->pos(), QPoint(100, 100));
        calculo.hide();
    });
    calculo.showModal();
    EXPECT_EQ(dialogoEn, QPoint(300, 250));
    EXPECT_EQ(resizes, 0);
    dialogo.unload();
    calculo.unload();
}

TEST(QtForm, TimerFiresInsideTheModalLoop) {
    Form f("Reloj");
    Timer reloj(f, "Reloj");
    reloj.interval = 30;
    int ticks = 0;
    reloj.on.timer = [&] {
        if (++ticks == 2) f.hide();
    };
    f.showModal();
    EXPECT_EQ(ticks, 2);
}

TEST(QtForm, ArialIsMeasuredWithItsMetricCompatibleFont) {
    const Font arial{"Arial", 10};
    const Font liberation{"Liberation Sans", 10};
    const double width = qtBackend().textWidth(arial, "Base de cotización");
    EXPECT_GT(width, 0);
    EXPECT_DOUBLE_EQ(width, qtBackend().textWidth(liberation, "Base de cotización"));
}

class QtVentana : public QtCarpeta {};

// A base typed and undone back to the base it held when it got the focus is no change: leaving it,
// the typing aid copies nothing into the older months of its year; a base left changed is copied.
TEST_F(QtVentana, ABaseUndoneBackToItsValueCopiesNothing) {
    InvaFrm v;
    v.Inicia();
    v.show();
    qtBackend().windowOf(v)->activateWindow();
    settle();
    Teclea(v.InvaNombre, "Pedro Gómez");
    v.InvaFechaNac.setValue(Date::fromYmd(1960, 1, 1));
    v.InvaFechaInv.setValue(Date::fromYmd(2005, 6, 1));
    v.InvaInvalidez.userChoose(v.InvaInvalidez.findEntry("Incapacidad Permanente absoluta para todo trabajo"));
    v.InvaCausa.userChoose(v.InvaCausa.findEntry("Enfermedad Común"));
    Teclea(v.InvaPerDesde[0], "01-01-1980");
    Teclea(v.InvaPerHasta[0], "31-05-2005");
    v.InvaNombre.setFocus();
    v.find("InvaSig0")->userClick();
    settle();
    ASSERT_TRUE(v.InvaBase[2].shown() && !v.InvaBase[2].covered());
    const auto teclea = [&](int k, const char* texto) {
        v.InvaBase[k].setFocus();
        settle();
        type(widget(v.InvaBase[k]), texto);
    };
    const auto sale = [&] {
        press(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    };
    teclea(1, "1000");
    sale();
    EXPECT_EQ(v.InvaBase[2].text(), "1000");
    teclea(2, "900");
    sale();
    for (const char* modo : {"Ctrl+Z", "Deshacer"}) {
        SCOPED_TRACE(modo);
        teclea(1, "1500");
        auto* edit = qobject_cast<QLineEdit*>(widget(v.InvaBase[1]));
        if (std::string(modo) == "Ctrl+Z") QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        else EXPECT_TRUE(fromMenu(*edit, "Deshacer"));
        EXPECT_EQ(v.InvaBase[1].text(), "1000");
        sale();
        EXPECT_EQ(v.InvaBase[2].text(), "900");
    }
    teclea(1, "1500");
    sale();
    EXPECT_EQ(v.InvaBase[2].text(), "1500");
    v.unload();
}

// Ctrl+Z after Delete, as after Backspace, puts the caret back where it was before the key: the next
// character goes there, wherever Qt's own moves (Home, Right) had left the caret the model did not hear of.
// Keys: H Home, > Right, d Delete, b Backspace, z Ctrl+Z; any other character is typed.
TEST_F(QtVentana, UndoAfterDeleteOrBackspacePutsTheCaretWhereItWas) {
    MaterFrm mater;
    NominaFrm nomina;
    for (VentanaCalculo* v : std::initializer_list<VentanaCalculo*>{&mater, &nomina}) {
        v->Inicia();
        v->show();
    }
    // Part time shows the maternity's hours; contract 200 the payroll's week pattern on its second screen.
    const auto parcial = [&] {
        for (int i = 0; i < mater.Situacion.listCount() && !mater.D12.shown(); ++i) mater.Situacion.setListIndex(i);
    };
    const auto semana = [&] { nomina.Navegacion("NomiSig0").userClick(); };
    nomina.TipoContrato.setListIndex(nomina.TipoContrato.findEntry("200 Indefinido ordinario a tiempo parcial"));
    nomina.NomiNombre.setText("Ana");
    nomina.NomiConcepto[0].setFocus();
    for (const char c : std::string("01")) nomina.NomiConcepto[0].userKey(c);
    const struct {
        VentanaCalculo* ventana;
        plat::TextBox* caja;
        std::function<void()> prepara;  // brings the box on view
        const char* texto;
        const char* teclas;
        const char* esperado;
    } filas[] = {
        {&mater, &mater.Nombre, nullptr, "Lucia Gomez", "H>>dzX", "LuXcia Gomez"},
        {&mater, &mater.Nombre, nullptr, "Lucia Gomez", "H>>>bzX", "LucXia Gomez"},
        {&mater, &mater.Bccant, nullptr, "1500", "H>dz2", "12500"},
        {&mater, &mater.D12, parcial, "913", "H>dz5", "9513"},
        {&mater, &mater.D12, nullptr, "913", "H>>bz5", "9153"},
        {&nomina, &nomina.NomiImporte[0], nullptr, "600", "Hdz1", "1600"},
        {&nomina, &nomina.NomiImporte[0], nullptr, "600", "H>bz1", "6100"},
        {&nomina, &nomina.NomiDiasSemana, semana, "LMXJV", "H>dzS", "LSMXJV"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(std::string(f.caja->name()) + " " + f.teclas);
        VentanaCalculo& v = *f.ventana;
        if (f.prepara) {
            EXPECT_TRUE(messagesOf(f.prepara).empty());
        }
        qtBackend().windowOf(v)->activateWindow();
        f.caja->setText(f.texto);
        f.caja->setFocus();
        settle();
        ASSERT_TRUE(f.caja->shown() && !f.caja->covered());
        QWidget* edit = widget(*f.caja);
        for (const char* k = f.teclas; *k; ++k) {
            switch (*k) {
                case 'H': press(edit, Qt::Key_Home); break;
                case '>': press(edit, Qt::Key_Right); break;
                case 'd': press(edit, Qt::Key_Delete); break;
                case 'b': press(edit, Qt::Key_Backspace); break;
                case 'z': QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); break;
                default: type(edit, QString(QChar(*k)));
            }
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(f.caja->text(), f.esperado);
        EXPECT_EQ(qobject_cast<QLineEdit*>(edit)->text(), QString(f.esperado));
    }
    for (VentanaCalculo* v : std::initializer_list<VentanaCalculo*>{&mater, &nomina}) v->unload();
}

}  // namespace

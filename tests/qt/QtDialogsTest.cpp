#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>

#include "QtCarpeta.h"
#include "frame/CargaSupuesto.h"
#include "frame/GrabaSupuesto.h"
#include "payroll/workbench/NominaFrm.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "withholding/RetIrpfFrm.h"

using namespace plat;

namespace {

void clickOn(const Control& c) {
    QWidget* w = qtBackend().widgetOf(c);
    ASSERT_NE(w, nullptr) << c.name();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

// Runs `inside` once the form named so is on screen and active, from inside its modal loop.
void whenShown(const std::string& name, std::function<void(Form&)> inside) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, name, inside] {
        for (Form* f : Form::all()) {
            QWidget* w = f->name() == name && f->isVisible() ? qtBackend().windowOf(*f) : nullptr;
            if (!w || !w->isVisible() || !w->isActiveWindow()) continue;
            poll->stop();
            poll->deleteLater();
            settle();
            inside(*f);
            return;
        }
    });
    poll->start(10);
}

class QtDialogos : public QtCarpeta {};

// The save dialog opens with the keyboard in its name box and the offered name selected: the name
// typed at once replaces it.
TEST_F(QtDialogos, TheSaveDialogsFirstKeysReplaceTheOfferedName) {
    Form ventana("Ventana");
    ventana.show();
    GrabaSupuesto dialogo;
    dialogo.Inicia("  Luisa Ortega ", "ILT.nom", 274, 1);
    bool enNombre = false;
    QString seleccion;
    whenShown(dialogo.name(), [&](Form&) {
        auto* nombre = qobject_cast<QLineEdit*>(qtBackend().widgetOf(dialogo.Nombre));
        enNombre = QApplication::focusWidget() == nombre;
        seleccion = nombre->selectedText();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Caso de Luisa"));
        settle();
        clickOn(dialogo.BotonGrabar);
    });
    dialogo.showModal();
    EXPECT_TRUE(enNombre);
    EXPECT_EQ(seleccion, QString("Luisa Ortega"));
    EXPECT_EQ(dialogo.Nombre.text(), "Caso de Luisa");
    EXPECT_TRUE(dialogo.nuevo);
    ventana.unload();
}

// In a freshly opened load list End chooses the last entry and Home the first, at once.
TEST_F(QtDialogos, HomeAndEndInAFreshLoadListChooseTheFirstAndTheLast) {
    Form ventana("Ventana");
    ventana.show();
    CargaSupuesto dialogo;
    dialogo.Inicia("Capit.nom", 341, 9);
    ASSERT_GT(dialogo.ListaSupuestos.listCount(), 2);
    const int ultima = dialogo.ListaSupuestos.listCount() - 1;
    int trasFin = -2, trasInicio = -2;
    whenShown(dialogo.name(), [&](Form&) {
        ASSERT_EQ(dialogo.ListaSupuestos.listIndex(), -1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        settle();
        trasFin = dialogo.ListaSupuestos.listIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        settle();
        trasInicio = dialogo.ListaSupuestos.listIndex();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        settle();
        clickOn(dialogo.BotonCargar);
    });
    dialogo.showModal();
    EXPECT_EQ(trasFin, ultima);
    EXPECT_EQ(trasInicio, 0);
    EXPECT_EQ(dialogo.reg, dialogo.ListaSupuestos.itemData(ultima));
    ventana.unload();
}

// The withholding window opened from a payroll window the user has moved opens over it, where it now
// stands, modal and belonging to it.
TEST_F(QtDialogos, TheWithholdingWindowOpensOverTheMovedPayroll) {
    NominaFrm nomina;
    nomina.Inicia();
    nomina.show();
    settle();
    QWidget* ventana = qtBackend().windowOf(nomina);
    ventana->move(140, 90);
    settle();
    ASSERT_EQ(nomina.left(), 140 * 15);
    QRect sobre;
    QWidget* duena = nullptr;
    bool modal = false;
    whenShown("RetIrpfFrm", [&](Form& retenciones) {
        QWidget* w = qtBackend().windowOf(retenciones);
        sobre = w->geometry();
        duena = w->parentWidget();
        modal = w->isModal();
        w->close();
    });
    clickOn(nomina.BotonIRPF);
    EXPECT_EQ(sobre, ventana->geometry());
    EXPECT_EQ(duena, ventana);
    EXPECT_TRUE(modal);
    nomina.unload();
}

}  // namespace

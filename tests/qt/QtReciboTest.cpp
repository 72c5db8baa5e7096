#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "QtCarpeta.h"
#include "payroll/workbench/NominaFrm.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtLayoutCheck.h"
#include "platform/qt/QtPrinterDevice.h"

using namespace plat;

namespace {

// The payroll window on the Qt widgets.
class QtRecibo : public QtCarpeta {
protected:
    // A month of March, group 3, with six pay lines of the codes given and a common sick leave from
    // the 1st to the 25th, taken to the pay slip.
    void Recibo(NominaFrm& w, const std::vector<std::string>& codigos) {
        w.NomiNombre.setText("Ana Prueba");
        w.NomiMes.setListIndex(2);
        w.NomiCategoria.setListIndex(2);
        for (int i = 0; i < static_cast<int>(codigos.size()); ++i) {
            w.NomiConcepto[i].setFocus();
            for (char c : codigos[i]) w.NomiConcepto[i].userKey(c);
            w.NomiImporte[i].setText(i == 0 ? "1200" : "50");
            w.NomiNombre.setFocus();
        }
        Baja(w, "1", "25", "30");
        w.Navegacion("NomiSig0").userClick();
        w.Navegacion("NomiSig1").userClick();
        settle();
    }
    // A common sick leave in the month, after bases of 1.500 over `dias` days.
    static void Baja(NominaFrm& w, const char* desde, const char* hasta, const char* dias) {
        w.NomiIncidencia[0].setText("1");
        w.NomiFechaInci1[0].setText(desde);
        w.NomiFechaInci2[0].setText(hasta);
        w.NomiBaseCCAnt.setText("1500");
        w.NomiBaseATEPAnt.setText("1500");
        w.NomiDiasAnt.setText(dias);
    }
    // Contract 200, part time by hours.
    static void PorHoras(NominaFrm& w) {
        for (ComboBox* lista : {&w.TipoContrato, &w.NomiContrato}) {
            int i = 0;
            while (i < lista->listCount() && !lista->list(i).starts_with("200")) ++i;
            lista->setListIndex(i);
        }
    }
    // The window shown and active, on a month (1 to 12) and a group.
    void Abre(NominaFrm& w, int mes, int grupo) {
        w.Inicia();
        w.show();
        qtBackend().windowOf(w)->activateWindow();
        settle();
        w.NomiMes.setListIndex(mes - 1);
        w.NomiCategoria.setListIndex(grupo - 1);
    }
};

// The concept names of the pay slip, with the longest of the catalogue on both columns: each shows
// whole in its row or, where it cannot fit, ends with "…" and shows whole when pointed at; a sick
// leave's line shows whole. Nothing else on the screen is cut.
TEST_F(QtRecibo, EveryConceptNameShowsWholeOrWholeWhenPointedAt) {
    for (const std::vector<std::string>& codigos : {std::vector<std::string>{"01", "57", "58", "41", "31", "8D"},
                                                    std::vector<std::string>{"20", "40", "42", "88", "89", "8B"}}) {
        SCOPED_TRACE(codigos.front());
        NominaFrm w;
        w.Inicia();
        w.show();
        settle();
        const std::vector<std::string> shown = messagesOf([&] { Recibo(w, codigos); });
        EXPECT_TRUE(shown.empty()) << shown.front();
        ASSERT_EQ(w.PantallaActual, 3);
        std::vector<Label*> lineas;
        for (int i = 0; i < 8; ++i) lineas.push_back(&w.PagaSalarial[i]);
        for (int i = 0; i < 4; ++i) lineas.push_back(&w.PagaNoSalarial[i]);
        int vistas = 0, cortadas = 0;
        QLabel* cortada = nullptr;
        QLabel* baja = nullptr;
        for (Label* l : lineas) {
            if (!l->visible()) continue;
            ++vistas;
            SCOPED_TRACE(l->caption());
            auto* q = qobject_cast<QLabel*>(qtBackend().widgetOf(*l));
            ASSERT_NE(q, nullptr);
            const QString entero = qt::withoutTrailingBlanks(qt::qs(l->caption()));
            if (entero == QStringLiteral("IT enfermedad común/acc.no laboral")) baja = q;
            if (qt::withoutTrailingBlanks(q->text()) == entero) {
                EXPECT_TRUE(q->toolTip().isEmpty());
                continue;
            }
            ++cortadas;
            cortada = q;
            EXPECT_TRUE(q->text().endsWith(QStringLiteral("…")));
            EXPECT_EQ(q->toolTip(), entero);
        }
        EXPECT_EQ(vistas, 7);
        EXPECT_GT(cortadas, 0);
        ASSERT_NE(baja, nullptr);
        EXPECT_TRUE(baja->toolTip().isEmpty()) << baja->text().toStdString();
        for (const qt::LayoutFault& f : qt::layoutFaults(qtBackend(), w)) ADD_FAILURE() << f.control << " " << f.what << " " << f.text;

        // Pointed at, a cut name shows whole.
        QTest::mouseMove(cortada, QPoint(10, cortada->height() / 2));
        QElapsedTimer espera;
        espera.start();
        while (!QToolTip::isVisible() && espera.elapsed() < 3000) QTest::qWait(50);
        EXPECT_EQ(QToolTip::text(), cortada->toolTip());
        QToolTip::hideText();
        w.unload();
    }
}


// Six concepts and a sick leave fill both columns of salary lines and the non-salary lines: each name
// stands level with its amount, the centre of its line of text on the centre of its box, at the
// columns' own left edges.
TEST_F(QtRecibo, EveryConceptNameStandsLevelWithItsAmount) {
    NominaFrm w;
    w.Inicia();
    w.show();
    settle();
    Recibo(w, {"01", "57", "58", "41", "31", "8D"});
    ASSERT_EQ(w.PantallaActual, 3);
    struct Fila {
        Label& rotulo;
        TextBox& caja;
        int left;
    };
    std::vector<Fila> filas;
    for (int i = 0; i < 8; ++i) filas.push_back({w.PagaSalarial[i], w.PagaSal[i], i < 4 ? 90 : 3360});
    for (int i = 0; i < 4; ++i) filas.push_back({w.PagaNoSalarial[i], w.PagaNoSal[i], i < 2 ? 90 : 3360});
    int derecha = 0, noSalariales = 0;
    for (std::size_t k = 0; k < filas.size(); ++k) {
        const Fila& f = filas[k];
        if (!f.caja.visible()) continue;
        SCOPED_TRACE(f.rotulo.caption());
        auto* rotulo = qobject_cast<QLabel*>(qtBackend().widgetOf(f.rotulo));
        QWidget* caja = qtBackend().widgetOf(f.caja);
        ASSERT_NE(rotulo, nullptr);
        ASSERT_NE(caja, nullptr);
        ASSERT_TRUE(rotulo->isVisible());
        ASSERT_EQ(rotulo->parentWidget(), caja->parentWidget());
        const double centroTexto = rotulo->geometry().top() + rotulo->contentsRect().top() +
                                   QFontMetricsF(rotulo->font()).height() / 2;
        const double centroCaja = caja->geometry().top() + caja->height() / 2.0;
        EXPECT_NEAR(centroTexto, centroCaja, 1.0);
        EXPECT_EQ(f.rotulo.left(), f.left);
        if (f.left == 3360) ++derecha;
        if (k >= 8) ++noSalariales;
    }
    EXPECT_GT(derecha, 0);
    EXPECT_GT(noSalariales, 0);
    w.unload();
}


// Both prints rendered as the user sees them: the TC2's footer ends inside the form, and its long
// caption stays clear of the form's right side; its title stands clear of the top line; on the pay
// slip "Trabajador:" stops short of its box. Places in centimetres of the printable area.
TEST_F(QtRecibo, BothPrintsKeepTheirTextsInsideTheirFrames) {
    NominaFrm w;
    w.Inicia();
    w.show();
    settle();
    Recibo(w, {"01", "57"});
    ASSERT_EQ(w.PantallaActual, 3);
    int trabajo = 0;
    qtBackend().printerFactory = [&] {
        return qt::makePdfDevice((carpeta_ / ("impreso-" + std::to_string(++trabajo) + ".pdf")).string());
    };
    w.BotonPrint()->userClick();
    messagesOf([&] { w.ImpresionImprime.userClick(); });
    w.BotonPrint()->userClick();
    w.ImpresionOpciones[1].userClick();
    messagesOf([&] { w.ImpresionImprime.userClick(); });
    qtBackend().printerFactory = nullptr;
    w.unload();
    ASSERT_EQ(trabajo, 2);

    // Each document renders as one page; a place is blank when none of its pixels is dark.
    constexpr int kDpi = 150;
    const auto pagina = [&](int n) {
        const std::filesystem::path pdf = carpeta_ / ("impreso-" + std::to_string(n) + ".pdf");
        const std::string raiz = (carpeta_ / ("pagina-" + std::to_string(n))).string();
        const std::string orden = "pdftoppm -r " + std::to_string(kDpi) + " -png '" + pdf.string() + "' '" + raiz + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(raiz + "-2.png"));
        return QImage(QString::fromStdString(raiz + "-1.png"));
    };
    // The PDF's printable area starts 5 mm in.
    const auto px = [](double cm) { return static_cast<int>(std::lround((cm + 0.5) / 2.54 * kDpi)); };
    const auto blanco = [&](const QImage& img, double x1, double y1, double x2, double y2) {
        for (int y = px(y1); y <= px(y2); ++y)
            for (int x = px(x1); x <= px(x2); ++x)
                if (qGray(img.pixel(x, y)) < 160) return false;
        return true;
    };
    const auto oscuro = [&](const QImage& img, double x1, double y1, double x2, double y2) {
        return !blanco(img, x1, y1, x2, y2);
    };
    const QImage recibo = pagina(1);
    const QImage tc2 = pagina(2);
    ASSERT_FALSE(recibo.isNull());
    ASSERT_FALSE(tc2.isNull());
    // "Trabajador:" is there and ends before its box at 11.3.
    EXPECT_TRUE(oscuro(recibo, 10.2, 2.2, 10.8, 2.45));
    EXPECT_TRUE(blanco(recibo, 11.1, 2.2, 11.25, 2.45));
    // The footer runs from 4.5 and ends inside the form's right side at 15.5, and beyond it is nothing.
    EXPECT_TRUE(oscuro(tc2, 4.5, 22.6, 5.5, 22.85));
    EXPECT_TRUE(blanco(tc2, 15.1, 22.6, 15.42, 22.85));
    EXPECT_TRUE(blanco(tc2, 15.58, 22.6, 17, 22.85));
    // "EPIGRAFE DE AT Y EP EN" / "SITUACION DE I.T. MAT" stay clear of the form's right side.
    EXPECT_TRUE(oscuro(tc2, 11.7, 12.1, 12.5, 12.7));
    EXPECT_TRUE(blanco(tc2, 15.1, 12.1, 15.42, 12.7));
    // The title is there, below the top line at 8, with blank paper between them.
    EXPECT_TRUE(oscuro(tc2, 7.5, 8.1, 9, 8.35));
    EXPECT_TRUE(blanco(tc2, 7.5, 8.04, 9, 8.1));
}

// A code edited in its box by Qt's keys and brought back before leaving is no new code: the row keeps
// the letter the user typed. Another code takes the group's letter.
TEST_F(QtRecibo, ACodeEditedAndBroughtBackKeepsItsRowsLetter) {
    NominaFrm w;
    Abre(w, 3, 3);
    w.NomiConcepto[4].setFocus();
    for (char c : std::string("SP")) w.NomiConcepto[4].userKey(c);
    w.NomiImporte[4].setText("100");
    w.NomiPeriod[4].setFocus();
    w.NomiPeriod[4].userKey('A');
    w.NomiNombre.setFocus();
    settle();
    ASSERT_EQ(w.NomiPeriod[4].text(), "A");
    // End, then each key; the second character of a code moves on to the amount.
    const auto edita = [&](const std::vector<Qt::Key>& teclas) {
        w.NomiConcepto[4].setFocus();
        settle();
        QWidget* caja = qtBackend().widgetOf(w.NomiConcepto[4]);
        QTest::keyClick(caja, Qt::Key_End);
        for (Qt::Key k : teclas) {
            QTest::keyClick(QApplication::focusWidget(), k);
            settle();
        }
        EXPECT_EQ(w.activeControl(), &w.NomiImporte[4]);
        w.NomiNombre.setFocus();
        settle();
    };
    EXPECT_TRUE(messagesOf([&] { edita({Qt::Key_Backspace, Qt::Key_P}); }).empty());
    EXPECT_EQ(w.NomiConcepto[4].text(), "SP");
    EXPECT_EQ(w.NomiPeriod[4].text(), "A");
    EXPECT_TRUE(messagesOf([&] { edita({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_0, Qt::Key_2}); }).empty());
    EXPECT_EQ(w.NomiConcepto[4].text(), "02");
    EXPECT_EQ(w.NomiPeriod[4].text(), "M");
    w.unload();
}

// A weekly pattern pasted (Ctrl+V, the box's menu, the middle button where the system has one) is checked on
// leaving the box by Tab as typed letters are: "lmw" becomes "LMW", and the whole week after a blank or a tab,
// as a spreadsheet's cell brings it, keeps its seven letters; "LMWX" and "LMWLMWJ" are refused with the box's
// message, the text it had before the paste back and the focus in the box.
TEST_F(QtRecibo, AWeeklyPatternPastedIsCheckedOnLeavingTheBox) {
    NominaFrm w;
    Abre(w, 4, 5);
    PorHoras(w);
    w.NomiConcepto[0].setText("01");
    w.NomiImporte[0].setText("600");
    // A sick leave: the pattern box shows, the days of the leave being counted on it.
    Baja(w, "11", "15", "28");
    w.Navegacion("NomiSig0").userClick();
    settle();
    ASSERT_EQ(w.PantallaActual, 1);
    TextBox& caja = w.NomiDiasSemana;
    QLineEdit* edit = qobject_cast<QLineEdit*>(qtBackend().widgetOf(caja));
    ASSERT_NE(edit, nullptr);
    struct Modo {
        const char* nombre;
        std::function<void(const QString&)> pega;
    };
    std::vector<Modo> modos{
        {"Ctrl+V",
         [edit](const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Pegar",
         [edit](const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             EXPECT_TRUE(fromMenu(*edit, "Pegar"));
         }},
    };
    if (QGuiApplication::clipboard()->supportsSelection())
        modos.push_back({"clic central", [edit](const QString& t) {
                             QGuiApplication::clipboard()->setText(t, QClipboard::Selection);
                             QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
                         }});
    const std::string mensaje = "El dato \"Días de la semana trabajados\" no es correcto. Debe introducir una sola "
                                "vez la letra de cada día trabajado: L, M, W, J, V, S o D";
    for (const Modo& m : modos)
        for (const auto& [pegado, queda] : {std::pair{"lmw", "LMW"}, {" lmwjvsd", "LMWJVSD"}, {"\tLMWJVSD", "LMWJVSD"},
                                            {"LMWX", ""}, {"LMWLMWJ", ""}}) {
            SCOPED_TRACE(std::string(m.nombre) + " " + pegado);
            caja.setText("JV");
            qtBackend().windowOf(w)->activateWindow();
            caja.setFocus();
            settle();
            ASSERT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            const auto shown = messagesOf([&] {
                m.pega(QString::fromUtf8(pegado));
                settle();
                QTest::keyClick(edit, Qt::Key_Tab);
            });
            if (*queda) {
                EXPECT_TRUE(shown.empty());
                EXPECT_EQ(caja.text(), queda);
                EXPECT_NE(w.activeControl(), &caja);
            } else {
                EXPECT_EQ(shown, std::vector<std::string>{mensaje});
                EXPECT_EQ(caja.text(), "JV");
                EXPECT_EQ(w.activeControl(), &caja);
                EXPECT_EQ(edit->text(), "JV");
            }
        }
    w.unload();
}

// One Delete takes the character after the caret and leaves the caret where that character was, in every
// box of the window: the name, an amount, the hours of the month (digits only) and the weekly pattern (its
// letters once each). Each box is typed whole, which leaves the caret at its end, and the caret is then moved
// back by the arrows. Part time by hours, sick 11 to 15 April: the pattern's box shows.
TEST_F(QtRecibo, ADeleteLeavesTheCaretWhereTheCharacterWas) {
    NominaFrm w;
    Abre(w, 4, 5);
    PorHoras(w);
    w.NomiConcepto[0].setFocus();
    for (char c : std::string("01")) w.NomiConcepto[0].userKey(c);
    w.NomiNombre.setFocus();
    Baja(w, "11", "15", "90");
    const struct {
        TextBox* caja;
        int pantalla;
        const char* escrito;
        int caret;
        const char* queda;
    } casos[] = {
        {&w.NomiNombre, 0, "Ana", 1, "Aa"},
        {&w.NomiImporte[0], 0, "1500", 1, "100"},
        {&w.NomiParcialHoras, 1, "120", 1, "10"},
        {&w.NomiDiasSemana, 1, "LMWJV", 2, "LMJV"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja->name());
        if (c.pantalla == 1 && w.PantallaActual == 0) w.Navegacion("NomiSig0").userClick();
        ASSERT_EQ(w.PantallaActual, c.pantalla);
        qtBackend().windowOf(w)->activateWindow();
        c.caja->setFocus();
        settle();
        auto* edit = qobject_cast<QLineEdit*>(qtBackend().widgetOf(*c.caja));
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, c.escrito);
        ASSERT_EQ(c.caja->text(), c.escrito);
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < c.caret; ++i) QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Delete);
        settle();
        EXPECT_EQ(c.caja->text(), c.queda);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.queda));
        EXPECT_EQ(edit->cursorPosition(), c.caret);
        EXPECT_EQ(c.caja->selStart(), c.caret);
    }
    w.unload();
}

}  // namespace

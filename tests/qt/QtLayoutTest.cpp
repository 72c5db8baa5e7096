#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "QtCarpeta.h"
#include "QtEnvironment.h"
#include "Recorrido.h"
#include "comun/CarpetaTemporal.h"
#include "payroll/workbench/NominaFrm.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/qt/QtLayoutCheck.h"

namespace {

class QtLayout : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        std::filesystem::copy(CALC_DATA_DIR, carpeta_, std::filesystem::copy_options::recursive);
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        plat::setBackend(&tour);
        // The scenarios the driver scripts save give every window a case with figures.
        Recorrido::GrabaSupuestos(CALC_SCRIPTS_DIR);
    }
    void TearDown() override {
        plat::setBackend(&qtBackend());
        CarpetaTemporal::TearDown();
    }
    Recorrido::Backend tour;
};

std::string Describe(const std::string& donde, const plat::qt::LayoutFault& f) {
    std::ostringstream s;
    s << donde << " " << f.control;
    if (f.what == "overlap") s << ": \"" << f.text << "\" pisa " << f.other << " (" << f.needed << "x" << f.available << " px)";
    else if (f.what == "clearance") s << ": \"" << f.text << "\" queda a menos de 3 px de " << f.other;
    else if (f.what == "outline") s << ": toca el borde o el título de " << f.other << " (" << f.needed << "x" << f.available << " px)";
    else if (f.what == "repeat") s << ": \"" << f.text << "\" repite el título de " << f.other;
    else if (f.what == "font") s << ": \"" << f.text << "\" en letra de " << f.available << " px (menos de 7 puntos)";
    else if (f.what == "start") s << ": \"" << f.text << "\" no muestra su comienzo sin el foco";
    else if (f.text.empty()) s << ": sale por " << f.what << " (" << f.needed << " px; el contenedor da " << f.available << ")";
    else if (f.what == "length") s << ": \"" << f.text << "\" muestra " << f.available << " de " << f.needed << " caracteres";
    else s << ": \"" << f.text << "\" " << f.what << " " << f.needed << " px > " << f.available << " px";
    return s.str();
}

// What the check reports on a small window: each control measured with its own widget.
TEST(QtLayoutCheck, ReportsCutTextsAndControlsOutOfPlaceOnly) {
    using plat::qt::LayoutFault;
    plat::Form f("Prueba");
    f.move(0, 0, 6000, 4000);
    plat::Label corta(f, "Corta");  // cut
    corta.setCaption("Base de cotización por contingencias comunes");
    corta.move(60, 60, 1200, 255);
    plat::Label cabe(f, "Cabe");
    cabe.setCaption("Base:");
    cabe.move(60, 360, 1200, 255);
    plat::Label puntos(f, "Puntos");  // only its dot leader is cut
    puntos.setCaption("Desempleo ..............................");
    puntos.move(60, 660, 1200, 255);
    plat::Label dosLineas(f, "DosLineas");  // wraps into two lines where one fits
    dosLineas.setCaption("Tipo de Contrato");
    dosLineas.wordWrap = true;
    dosLineas.move(60, 960, 700, 255);
    plat::OptionButton opcion(f, "Opcion");  // the caption does not clear the indicator
    opcion.setCaption("Imprimir TC2/TC2-1 abreviado");
    opcion.move(60, 1260, 2000, 270);
    plat::ComboBox lista(f, "Lista");
    lista.style = 2;
    lista.addItem("1. Paga normal");
    lista.addItem("2. Paga extraordinaria");
    lista.move(60, 1560, 1700, 315);
    plat::Frame marco(f, "Marco");
    marco.move(3000, 60, 2000, 1000);
    plat::TextBox fuera(f, "Fuera");  // past its frame's right edge
    fuera.setContainer(&marco);
    fuera.move(1200, 300, 1000, 315);
    plat::MaskEdBox importe(f, "Importe");  // the program's text is longer than the typing limit
    importe.setMaxLength(7);
    importe.setText("1.300,00");
    importe.move(3000, 1500, 1000, 315);
    // Set to end a text too wide for them with "…": a label, a locked box without the focus, and two
    // labels whose widgets are then made to show less: one never set so, one with its tooltip lost.
    const std::string dietas = "Dietas en general (no computables)";
    plat::Label elidida(f, "Elidida"), recortada(f, "Recortada"), sinAyuda(f, "SinAyuda");
    for (plat::Label* l : {&elidida, &sinAyuda}) l->ellipsis = true;
    for (plat::Label* l : {&elidida, &recortada, &sinAyuda}) l->setCaption(dietas);
    elidida.move(60, 2000, 1200, 255);
    recortada.move(60, 2700, 4000, 255);
    sinAyuda.move(60, 3050, 1200, 255);
    plat::TextBox concepto(f, "Concepto");
    concepto.ellipsis = true;
    concepto.setLocked(true);
    concepto.setTabStop(false);
    concepto.setText(dietas);
    concepto.move(60, 2350, 1200, 315);
    f.show();
    qobject_cast<QLabel*>(qtBackend().widgetOf(recortada))->setText(QStringLiteral("Dietas en general…"));
    qtBackend().widgetOf(sinAyuda)->setToolTip({});

    std::vector<std::string> vistos;
    for (const LayoutFault& x : plat::qt::layoutFaults(qtBackend(), f)) vistos.push_back(x.control + " " + x.what);
    EXPECT_EQ(vistos, (std::vector<std::string>{"Corta width", "DosLineas height", "Opcion width", "Lista width",
                                                "Marco/Fuera right", "Recortada length", "SinAyuda length",
                                                "Marco/Fuera outline"}));
    f.unload();
}

// Faults a user sees though every text fits: a control against its frame's outline or title, a text
// too small to read at 1:1, a label's text touching a box beside it, one caption shown twice, and a
// long text scrolled to its end in a box the user has left. Each row: a faulty control and a sound
// one next to it.
TEST(QtLayoutCheck, ReportsCrampedSmallRepeatedAndScrolledTexts) {
    plat::Form f("Prueba");
    f.move(0, 0, 9000, 6000);
    plat::Frame marco(f, "Marco");
    marco.setCaption("Discapacidad");
    marco.move(60, 60, 3000, 1500);
    plat::OptionButton bajoTitulo(f, "BajoTitulo"), holgada(f, "Holgada");
    plat::TextBox alFondo(f, "AlFondo"), dentro(f, "Dentro");
    for (plat::Control* c : std::initializer_list<plat::Control*>{&bajoTitulo, &holgada, &alFondo, &dentro})
        c->setContainer(&marco);
    bajoTitulo.setCaption("Sin discapacidad");
    bajoTitulo.move(80, 200, 2500, 270);
    holgada.setCaption("Mayor o igual que 65%");
    holgada.move(80, 600, 2500, 270);
    alFondo.move(80, 1185, 1000, 315);  // its bottom on the frame's bottom line
    dentro.move(1500, 1000, 1000, 315);

    plat::Label pequena(f, "Pequena"), legible(f, "Legible");
    pequena.setCaption("Horas extra");
    pequena.setFontSize(7);
    pequena.move(3300, 60, 2000, 255);
    legible.setCaption("Horas extra");
    legible.setFontSize(7.5);
    legible.move(3300, 400, 2000, 255);

    // Right-aligned captions: one drawn up to its box, one a few pixels short of it.
    plat::Label pegado(f, "Pegado"), separado(f, "Separado");
    plat::TextBox totalPegado(f, "TotalPegado"), totalSeparado(f, "TotalSeparado");
    for (plat::Label* l : {&pegado, &separado}) {
        l->setCaption("B. TOTAL A DEDUCIR");
        l->alignment = 1;
    }
    pegado.move(3300, 900, 2000, 255);
    totalPegado.move(5300, 900, 1000, 285);
    separado.move(3300, 1300, 2000, 255);
    totalSeparado.move(5390, 1300, 1000, 285);

    // A frame's title repeated by a label on view; the same text hidden repeats nothing.
    plat::Frame formulario(f, "Formulario");
    formulario.setCaption("tc1");
    formulario.move(60, 2000, 3000, 1000);
    plat::Label nombre(f, "Nombre"), oculto(f, "Oculto");
    for (plat::Label* l : {&nombre, &oculto}) l->setCaption("tc1");
    nombre.move(3300, 2000, 1000, 255);
    oculto.move(3300, 2400, 1000, 255);
    oculto.setVisible(false);

    // Boxes without the focus: one left showing the end of a long text, one its start.
    plat::TextBox alFinal(f, "AlFinal"), alPrincipio(f, "AlPrincipio");
    for (plat::TextBox* b : {&alFinal, &alPrincipio}) b->setText("Construcciones López");
    alFinal.move(6500, 60, 1000, 315);
    alPrincipio.move(6500, 500, 1000, 315);
    f.show();
    auto* final = qobject_cast<QLineEdit*>(qtBackend().widgetOf(alFinal));
    final->setCursorPosition(static_cast<int>(final->text().size()));

    std::vector<std::string> vistos;
    for (const plat::qt::LayoutFault& x : plat::qt::layoutFaults(qtBackend(), f))
        if (x.what != "width") vistos.push_back(x.control + " " + x.what + (x.other.empty() ? "" : " " + x.other));
    EXPECT_EQ(vistos, (std::vector<std::string>{"Pequena font", "AlFinal start", "Marco/BajoTitulo outline Marco",
                                                "Marco/AlFondo outline Marco", "Pegado clearance TotalPegado",
                                                "Nombre repeat Formulario"}));
    f.unload();
}

// A multi-line box breaks its lines between words only and, without a vertical scroll bar of its own,
// shows them all within its height. Each row: a box at fault and a sound one beside it.
TEST(QtLayoutCheck, ReportsAFigureOverTwoLinesOrBelowAMultiLineBox) {
    plat::Form f("Prueba");
    f.move(0, 0, 9000, 6000);
    const auto caja = [&](std::unique_ptr<plat::TextBox>& b, const char* nombre, const char* texto, int left, int top,
                          int width, int height, int barras = 0) {
        b = std::make_unique<plat::TextBox>(f, nombre);
        b->multiLine = true;
        b->scrollBars = barras;
        b->setLocked(true);
        b->setText(texto);
        b->move(left, top, width, height);
    };
    std::unique_ptr<plat::TextBox> b[7];
    // A figure wider than its box runs past its side, or, where the widget breaks words anywhere, over
    // two lines; the same figure fits a wider box.
    caja(b[0], "Estrecha", "1.219,14", 60, 60, 450, 900);
    caja(b[6], "Cortada", "1.219,14", 700, 60, 450, 900);
    caja(b[1], "Ancha", "1.219,14\r\n105,46", 1500, 60, 1500, 900);
    // Two lines in one line's height; with a scroll bar of its own a box may hold more than it shows.
    caja(b[2], "Baja", "1.219,14\r\n105,46", 60, 1500, 1500, 270);
    caja(b[3], "ConBarra", "1\r\n2\r\n3\r\n4\r\n5\r\n6", 1800, 1500, 1500, 480, 2);
    // A paragraph wraps between its words.
    caja(b[4], "Parrafo", "Base de cotización por contingencias comunes", 60, 2500, 1500, 1200);
    caja(b[5], "Vacia", "", 1800, 2500, 300, 240);
    f.show();
    qobject_cast<QPlainTextEdit*>(qtBackend().widgetOf(*b[6]))->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    settle();

    std::vector<std::string> vistos;
    for (const plat::qt::LayoutFault& x : plat::qt::layoutFaults(qtBackend(), f))
        vistos.push_back(x.control + " " + x.what + (x.what == "width" ? " " + x.text : ""));
    EXPECT_EQ(vistos, (std::vector<std::string>{"Estrecha width 1.219,14", "Cortada width 1.219,14", "Baja height"}));
    f.unload();
}

// A label's text where its alignment draws it, against every other control on view. Each row: a label
// and what lies near it, and whether the text runs into it.
TEST(QtLayoutCheck, ReportsLabelTextsRunningIntoOtherControlsOnView) {
    plat::Form f("Prueba");
    f.move(0, 0, 9000, 6000);
    const auto etiqueta = [&](std::unique_ptr<plat::Label>& l, const char* nombre, const char* texto, int left, int top,
                              int width, int alineacion) {
        l = std::make_unique<plat::Label>(f, nombre);
        l->setCaption(texto);
        l->alignment = alineacion;
        l->move(left, top, width, 255);
    };
    const auto caja = [&](std::unique_ptr<plat::TextBox>& b, const char* nombre, int left, int top, int width) {
        b = std::make_unique<plat::TextBox>(f, nombre);
        b->move(left, top, width, 255);
    };
    std::unique_ptr<plat::Label> l[7];
    std::unique_ptr<plat::TextBox> b[5];
    // Right-aligned, 700 wide: a long number runs into the box on its left, a short one clears it.
    caja(b[0], "Base", 60, 60, 500);
    etiqueta(l[0], "Largo", "Reducciones 209", 300, 60, 700, 1);
    caja(b[1], "Otra", 60, 400, 500);
    etiqueta(l[1], "Corto", "209", 300, 400, 700, 1);
    // Two labels over each other's place: their texts apart, then their lines one over the other.
    etiqueta(l[2], "Izquierda", "Base", 2000, 60, 2000, 0);
    etiqueta(l[3], "Derecha", "Tipo", 2000, 60, 2000, 1);
    etiqueta(l[4], "Arriba", "Contingencias comunes", 2000, 400, 2000, 0);
    etiqueta(l[5], "Abajo", "Desempleo", 2000, 520, 2000, 0);
    // A box hidden by the program under a label.
    caja(b[2], "Oculta", 2000, 900, 900);
    b[2]->setVisible(false);
    etiqueta(l[6], "SobreOculta", "Horas diarias", 2000, 900, 2000, 0);
    // Two screens at one place: what lies on the one behind is not on view.
    plat::PictureBox detras(f, "Detras"), delante(f, "Delante");
    for (plat::PictureBox* p : {&detras, &delante}) p->move(4500, 60, 4000, 1500);
    delante.zOrder(0);
    plat::Label enDetras(f, "EnDetras"), enDelante(f, "EnDelante");
    enDetras.setContainer(&detras);
    enDetras.setCaption("Días de la semana");
    enDetras.move(60, 60, 2000, 255);
    caja(b[3], "CajaDelante", 60, 60, 900);
    b[3]->setContainer(&delante);
    enDelante.setContainer(&delante);
    enDelante.setCaption("Bases");
    enDelante.move(1200, 60, 1000, 255);
    // A frame: a label inside it, whether its own or not, is clear of it; one across its outline is not.
    plat::Frame marco(f, "Marco");
    marco.setCaption("Incidencias");
    marco.move(60, 2000, 4000, 1500);
    plat::Label suya(f, "Suya"), ajena(f, "Ajena"), cruza(f, "Cruza");
    suya.setContainer(&marco);
    suya.setCaption("Tipo");
    suya.move(200, 500, 1000, 255);
    ajena.setCaption("Fecha");
    ajena.move(1400, 2600, 1000, 255);
    cruza.setCaption("Horas extra del año anterior");
    cruza.move(3000, 2600, 3000, 255);
    caja(b[4], "Suelta", 7000, 4000, 900);
    f.show();

    std::vector<std::string> vistos;
    for (const plat::qt::LayoutFault& x : plat::qt::layoutFaults(qtBackend(), f))
        if (x.what == "overlap") vistos.push_back(x.control + " > " + x.other);
    EXPECT_EQ(vistos, (std::vector<std::string>{"Largo > Base", "Arriba > Abajo \"Desempleo\"", "Cruza > Marco"}));
    f.unload();
}

class QtLayoutTC : public QtCarpeta {};

// The TC1 and TC2 screens of a January payroll: contract 200, 2.900 from the 19th (1.219,14 in boxes 101
// and 501, 105,46 in 511), and with a maternity leave from the 20th, two lines in boxes 501 and 511. Every
// figure shows whole on its line in its box, as box 101 shows it.
TEST_F(QtLayoutTC, EveryFigureOfTheTCScreensShowsWholeOnOneLine) {
    for (const bool maternidad : {false, true}) {
        SCOPED_TRACE(maternidad ? "maternity" : "no leave");
        NominaFrm w;
        const std::vector<std::string> mensajes = messagesOf([&] {
            w.Inicia();
            w.show();
            settle();
            w.NomiNombre.setText("Ana");
            w.NomiMes.setListIndex(0);
            w.NomiFechaAlta.setValue(plat::Date::fromYmd(2005, 1, 19));
            w.TipoContrato.setListIndex(w.TipoContrato.findEntry("200 Indefinido ordinario a tiempo parcial"));
            w.NomiConcepto[0].setFocus();
            for (const char c : std::string("01")) w.NomiConcepto[0].userKey(c);
            w.NomiImporte[0].setText("2900");
            if (maternidad) {
                w.NomiIncidencia[0].setText("3");
                w.NomiFechaInci1[0].setText("20");
                w.NomiFechaInci2[0].setText("31");
                w.NomiBaseCCAnt.setText("1500");
                w.NomiBaseATEPAnt.setText("1500");
                w.NomiDiasAnt.setText("30");
            }
            w.NomiNombre.setFocus();
            for (const char* flecha : {"NomiSig0", "NomiSig1", "NomiSig3", "NomiSig4"}) w.Navegacion(flecha).userClick();
            settle();
        });
        ASSERT_TRUE(mensajes.empty()) << mensajes.front();
        ASSERT_EQ(w.Subtitulo().caption(), "Datos para el impreso TC/1");
        if (!maternidad) {
            EXPECT_EQ(w.tc101[0].text(), "1.219,14");
            EXPECT_EQ(w.tc501[0].text(), "1.219,14");
            EXPECT_EQ(w.tc511[0].text(), "105,46");
        } else {
            EXPECT_NE(w.tc501[0].text().find("\r\n"), std::string::npos) << w.tc501[0].text();
        }
        // Every box is measured, on view or not: the TC2 screen's as the TC1 screens'.
        std::vector<std::string> fallos;
        for (const plat::qt::LayoutFault& x : plat::qt::layoutFaults(qtBackend(), w))
            if (x.control.find("/tc") != std::string::npos || x.control.find("/Tc") != std::string::npos)
                fallos.push_back(Describe("NominaFrm", x));
        EXPECT_TRUE(fallos.empty()) << ::testing::PrintToString(fallos);
        w.unload();
    }
}

// The whole program as the user sees it, on the real widgets with the fonts the windows ask for: every
// window and screen (once with each case the driver scripts save), the splash and the scenario
// dialogs. A caption, label, option, check box, button, frame title, list entry or box text wider or
// taller than its control, a control reaching outside its container or the window, or a label's text
// running into another control on view, is one failure line.
TEST_F(QtLayout, EveryTextFitsItsControlAndEveryControlItsContainer) {
    std::map<std::string, int> controles;  // window/screen -> controls measured
    std::map<std::string, int> fallosPorVista;
    std::set<std::string> vistos;
    std::vector<std::string> fallos;
    Recorrido::Recorre(tour, [&](const Recorrido::Vista& v) {
        const std::string donde = v.ventana + (v.pantalla.empty() ? "" : "[" + v.pantalla + "]");
        controles[donde] = static_cast<int>(v.form.controls().size());
        int n = 0;
        for (const auto& f : plat::qt::layoutFaults(tour, v.form)) {
            // A control that stays the same on every screen of its window is reported once.
            if (!vistos.insert(v.ventana + " " + f.control + " " + f.text + " " + f.what + " " + f.other).second) continue;
            fallos.push_back(Describe(donde, f));
            ++n;
        }
        fallosPorVista[donde] = n;
    });

    std::ostringstream tabla;
    tabla << std::left << std::setw(36) << "ventana[pantalla]" << std::setw(10) << "controles" << "fallos\n";
    for (const auto& [donde, n] : controles) tabla << std::setw(36) << donde << std::setw(10) << n << fallosPorVista[donde] << "\n";
    std::cout << tabla.str();

    std::set<std::string> ventanas;
    for (const auto& [donde, n] : controles) ventanas.insert(donde.substr(0, donde.find('[')));
    for (const char* v : {"Programa", "Programa/Survey", "PresentaFrm", "FondoFrm", "ConfigFrm", "PensionFrm", "InvaFrm",
                          "MuerteFrm", "NoConFrm", "FamiliarFrm", "DesempFrm", "MaterFrm", "RiesgoEmbarazo", "ILTFrm",
                          "CapitFrm", "NominaFrm", "LiquidosFrm", "RetIrpfFrm", "ILTFrm/CargaSupuesto", "ILTFrm/GrabaSupuesto"})
        EXPECT_TRUE(ventanas.count(v)) << v << " no se ha mostrado";

    std::ostringstream lista;
    for (const std::string& f : fallos) lista << f << "\n";
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " controles no caben:\n" << lista.str();

    // Every message box of the tour fits on the screen.
    const QSize pantalla = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const Recorrido::Caja& c : tour.cajas)
        EXPECT_TRUE(c.tamano.width() <= pantalla.width() && c.tamano.height() <= pantalla.height())
            << c.ventana << ": \"" << c.texto << "\" " << c.tamano.width() << "x" << c.tamano.height();
}

}  // namespace

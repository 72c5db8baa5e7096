/*
 * Drives VentanaPrueba, a window built on the calculation skeleton, through its life: Inicia
 * places the window and centres the container, the Siguiente and Anterior arrows move between the
 * data screen 0 and the conclusions screen 1, and the print, new, load and exit buttons act on
 * what the last calculation left. SkeletonTest starts a fresh window for each test on top of
 * CarpetaTemporal. It reads which screen is in front by z position, because whether the screen
 * behind stays visible depends on the Apilado mode. Messages are read back from the boxes that ui
 * records, and tests clear them between steps so that only one step's messages are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "VentanaPrueba.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"

namespace {

class SkeletonTest : public CarpetaTemporal {
protected:
    // The base SetUp runs first so its state exists before the window is built; Inicia must follow
    // construction before anything reads the window's position, container or screens.
    void SetUp() override {
        CarpetaTemporal::SetUp();
        v = std::make_unique<VentanaPrueba>();
        v->Inicia();
    }
    // The screen in front of the container.
    int Delante(VentanaCalculo& w) {
        // Keeps the index with the highest zPosition; the strict comparison lets an equal z keep
        // the earlier index, and a window with no screens gives -1.
        int delante = -1;
        long z = 0;
        for (int i : w.Pantallas().indexes())
            if (delante < 0 || w.Pantallas()[i].zPosition() > z) {
                delante = i;
                z = w.Pantallas()[i].zPosition();
            }
        return delante;
    }
    // Each arrow is found by name through Navegacion and clicked, which runs the whole move the
    // window makes for it: the check of the data screen, the calculation and the change of screen.
    void Siguiente() { v->Navegacion("Siguiente").raiseClick(); }
    void Anterior() { v->Navegacion("Anterior").raiseClick(); }

    std::unique_ptr<VentanaPrueba> v;
};

TEST_F(SkeletonTest, IniciaColocaLaVentanaYCentraElContenedor) {
    EXPECT_EQ(v->left(), 0);
    EXPECT_EQ(v->top(), 0);
    EXPECT_EQ(v->width(), 15360);
    EXPECT_EQ(v->height(), 11520 - 400);
    plat::PictureBox& c = v->Contenedor();
    EXPECT_EQ(c.name(), "Supuesto");
    EXPECT_EQ(c.width(), 9600);
    EXPECT_EQ(c.height(), 6600);
    // The client width is 15360 - 120 = 15240, so the 9600-wide container sits at (15240 - 9600) /
    // 2 = 2820.
    EXPECT_EQ(c.left(), (15360 - 120 - 9600) / 2);
    EXPECT_EQ(c.top(), 2042);  // (11120 - 435 - 6600) / 2 = 2042.5, half to even
    // Both screens sit at the same place inside the container, so only their z order shows which
    // one is in front.
    for (int i : {0, 1}) {
        EXPECT_EQ(v->Pantallas()[i].left(), 1300);
        EXPECT_EQ(v->Pantallas()[i].top(), 800);
        EXPECT_EQ(v->Pantallas()[i].container(), &c);
    }
    EXPECT_EQ(Delante(*v), 0);
    EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
}

TEST_F(SkeletonTest, ElRedimensionadoCentraConDesplazamientosNegativosYNadaMinimizada) {
    plat::PictureBox& c = v->Contenedor();
    v->move(0, 0, 8120, 5435);  // client 8000 x 5000: cut equally on both sides
    EXPECT_EQ(c.left(), -800);
    EXPECT_EQ(c.top(), -800);
    // While minimized, a resize leaves the container where it was; restoring recentres it against
    // the 2000 x 1000 size set in the meantime.
    v->setWindowState(plat::vbMinimized);
    v->move(0, 0, 2000, 1000);
    EXPECT_EQ(c.left(), -800);
    EXPECT_EQ(c.top(), -800);
    v->setWindowState(plat::vbNormal);  // restored: centred again
    EXPECT_EQ(c.left(), (2000 - 120 - 9600) / 2);
    // The client height is 1000 - 435 = 565, so the offset is (565 - 6600) / 2 = -3017.5; integer
    // division truncates that to -3017, and the -1 gives -3018, the half rounded to even.
    EXPECT_EQ(c.top(), (1000 - 435 - 6600) / 2 - 1);  // -3017.5 rounds to even
    v->move(0, 0, 12120, 9435);
    EXPECT_EQ(c.left(), 1200);
    EXPECT_EQ(c.top(), 1200);
    EXPECT_EQ(c.width(), 9600);
    EXPECT_EQ(c.height(), 6600);
}

TEST_F(SkeletonTest, LasConclusionesSeRecalculanCadaVezQueSeEntra) {
    // Each Siguiente runs the calculation again: calculos reaches 2 after the second entry, and
    // the conclusion and the Ok or Mal picture follow the number in the box at that moment.
    v->Numero.setText("5");
    Siguiente();
    EXPECT_EQ(Delante(*v), 1);
    EXPECT_EQ(v->Subtitulo().caption(), "CONCLUSIONES DE PRUEBA");
    // The conclusion is the text the calculation wrote with AddConc, line ending included.
    EXPECT_EQ(v->Conclusion().text(), "Número: 5\r\n");
    EXPECT_TRUE(v->Ok().visible());
    EXPECT_FALSE(v->Mal().visible());

    Anterior();
    EXPECT_EQ(Delante(*v), 0);
    EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
    v->Numero.setText("-2");
    Siguiente();
    EXPECT_EQ(v->calculos, 2);
    EXPECT_EQ(v->Conclusion().text(), "Número: -2\r\n");
    EXPECT_FALSE(v->Ok().visible());
    EXPECT_TRUE(v->Mal().visible());
}

// Every failure of a calculation ends the same way: one message, back to the data screen, no
// conclusions, neither picture, nothing to print; a damaged data file gives its own message.
TEST_F(SkeletonTest, UnCalculoFallidoVuelveALosDatosSinConclusiones) {
    // Each failure is thrown from the window's falla hook during the calculation: a platform
    // overflow, a missing data file, and a case the rules refuse.
    struct Caso {
        std::function<void()> falla;
        std::string mensaje;
    };
    const Caso casos[] = {
        {[] { plat::raiseOverflow(); }, "Algún dato no es correcto. Revise el supuesto"},
        {[] { throw plat::DataFileError("tarif1.nom", "Falta el fichero tarif1.nom."); },
         "No se ha podido hacer el cálculo. Falta el fichero tarif1.nom."},
        {[] { throw VentanaCalculo::CasoRechazado("La edad está fuera de las tablas."); },
         "No se ha podido hacer el cálculo. La edad está fuera de las tablas."},
    };
    // Each round first makes a good calculation, so the failure must also clear the conclusions,
    // Resultado and picture that this calculation left.
    for (const Caso& c : casos) {
        v->Numero.setText("5");
        v->falla = nullptr;
        Siguiente();
        ASSERT_TRUE(v->Ok().visible());
        Anterior();
        // Cleared so the failure's own message is the only one compared; the boxes are cleared
        // again before printing so that the print's refusal is compared alone.
        ui->boxes.clear();
        v->falla = c.falla;
        Siguiente();
        EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(Delante(*v), 0);
        EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
        EXPECT_EQ(v->Conclusion().text(), "");
        EXPECT_FALSE(v->Resultado);
        EXPECT_FALSE(v->Ok().visible());
        EXPECT_FALSE(v->Mal().visible());
        ui->boxes.clear();
        // After a failure nothing is printed, and the message asks for the calculation, as it does
        // before any calculation.
        v->BotonPrint()->raiseClick();
        EXPECT_TRUE(ui->documents.empty());
        EXPECT_EQ(mensajes(), std::vector<std::string>{VentanaCalculo::SinCalcular});
    }
}

// With no conclusion control named in the skeleton, AddConc does nothing, while asking for the
// conclusion box or either picture throws RuntimeError.
TEST(SkeletonSinConclusiones, AddConcNoHaceNadaYLosControlesQueNoTieneSonUnError) {
    plat::headless::install().reset();
    EsqueletoCalculo p = VentanaPrueba::Esqueleto(Apilado::Encima);
    p.conclusion.clear();
    VentanaCalculo w("SinConclusiones", p, VentanaCalculo::SinSupuestos{});
    w.AddConc("nada");
    EXPECT_THROW(w.Conclusion(), plat::RuntimeError);
    EXPECT_THROW(w.Ok(), plat::RuntimeError);
    EXPECT_THROW(w.Mal(), plat::RuntimeError);
}

TEST_F(SkeletonTest, SiValidaPantallaFallaSeQuedaEnLaPrimera) {
    // A failed check of the data screen stops the move before the calculation, so calculos stays
    // 0.
    v->datosValidos = false;
    Siguiente();
    EXPECT_EQ(Delante(*v), 0);
    EXPECT_EQ(v->calculos, 0);
}

TEST_F(SkeletonTest, NuevoSupuestoLimpiaVuelveALaPrimeraYConservaLasConclusiones) {
    v->Nombre.setText("Ana");
    v->Numero.setText("5");
    v->NombreSupuesto = "Caso";
    Siguiente();
    // Nuevo resets the data boxes, to an empty name and "0" for the number, and returns to the
    // first screen, while the last calculation's conclusions, Resultado, picture, NombreSupuesto
    // and stored Supuesto are kept.
    v->BotonNuevo()->raiseClick();
    EXPECT_EQ(Delante(*v), 0);
    EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
    EXPECT_EQ(v->Nombre.text(), "");
    EXPECT_EQ(v->Numero.text(), "0");
    EXPECT_FALSE(v->Iniciando);
    EXPECT_EQ(v->Conclusion().text(), "Número: 5\r\n");
    EXPECT_TRUE(v->Resultado);
    EXPECT_TRUE(v->Ok().visible());
    EXPECT_EQ(v->NombreSupuesto, "Caso");
    EXPECT_EQ(v->Supuesto.Numero, 5);
    EXPECT_EQ(v->calculos, 1);
}

TEST_F(SkeletonTest, AddConcAnadeExactamenteElTexto) {
    int cambios = 0;
    // The change handler counts the writes: the empty text adds nothing and fires no change, so
    // three calls give two changes.
    v->Conclusion().on.change = [&] { ++cambios; };
    v->AddConc("Uno");
    v->AddConc("");
    v->AddConc(" dos\r\n");
    EXPECT_EQ(v->Conclusion().text(), "Uno dos\r\n");
    EXPECT_EQ(cambios, 2);
}

TEST(SkeletonApilado, CadaVentanaOcultaLoQueDice) {
    plat::headless::install().reset();
    struct Caso {
        Apilado apilado;
        std::vector<std::pair<int, std::vector<bool>>> pasos;  // screen shown, then visibility of 0 and 1
    };
    const std::vector<Caso> casos{
        {Apilado::Encima, {{1, {true, true}}, {0, {true, true}}}},
        {Apilado::Alterna, {{1, {false, true}}, {0, {true, false}}, {0, {true, false}}}},
        {Apilado::UltimaMostrada, {{1, {false, true}}, {1, {false, true}}, {0, {true, false}}}},
    };
    for (const Caso& c : casos) {
        VentanaPrueba w(c.apilado);
        w.Inicia();
        // Each step shows screen n and checks both screens; in Encima the screen behind stays
        // visible, and in the other two modes only the screen just shown is visible.
        for (const auto& [n, visibles] : c.pasos) {
            w.MuestraPantalla(n);
            // The mode and the step's screen are printed so that a failure names its case and
            // step.
            EXPECT_EQ(w.Pantallas()[0].visible(), visibles[0]) << static_cast<int>(c.apilado) << " " << n;
            EXPECT_EQ(w.Pantallas()[1].visible(), visibles[1]) << static_cast<int>(c.apilado) << " " << n;
        }
    }
}

// The box holds what the calculation wrote: the user's keys change nothing, its text can still be
// selected and copied, and the next calculation writes it again.
TEST_F(SkeletonTest, LasConclusionesSoloLasEscribeElCalculo) {
    v->show();
    v->Numero.setText("5");
    Siguiente();
    plat::TextBox& c = v->Conclusion();
    const std::string escrito = c.text();
    ASSERT_FALSE(escrito.empty());
    // The locked box still takes the focus and a selection: six characters from the start select
    // "Número", the ú counting as one character though UTF-8 stores it in two bytes.
    EXPECT_TRUE(c.locked());
    c.setFocus();
    c.setSelStart(0);
    c.setSelLength(6);
    EXPECT_EQ(c.selText(), "Número");
    // A digit, two control codes and a space are sent as the user's keys; the locked box keeps the
    // text exactly as the calculation wrote it.
    for (int tecla : {int{'9'}, 8, 13, int{' '}}) c.userKey(tecla);
    EXPECT_EQ(c.text(), escrito);
    Anterior();
    v->Numero.setText("6");
    // A new calculation still rewrites the locked box.
    Siguiente();
    EXPECT_EQ(c.text(), "Número: 6\r\n");
}

TEST_F(SkeletonTest, ImprimirTerminaElTrabajoYDespuesAvisa) {
    v->Numero.setText("5");
    Siguiente();
    bool terminadoAlAvisar = false;
    // The hook runs when a message box is recorded, so it sees whether the last print job had
    // already ended when "Impresión terminada" was shown.
    ui->onMessage = [&](const plat::headless::RecordedBox&) {
        terminadoAlAvisar = !ui->documents.empty() && ui->documents.back().ended;
    };
    v->BotonPrint()->raiseClick();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "Impresión terminada");
    EXPECT_EQ(ui->boxes[0].title, "Mensaje informativo");
    EXPECT_TRUE(terminadoAlAvisar);
}

TEST_F(SkeletonTest, UnFalloDeImpresionDescartaElTrabajoAvisaYLaVentanaSigueUtil) {
    Siguiente();
    // fallaInforme makes the report itself fail, so that job is killed; failNextJob then lets the
    // report print but fails the end of the job, so the second document is left not ended.
    v->fallaInforme = true;
    v->BotonPrint()->raiseClick();
    ui->failNextJob = true;  // the report prints, the end of the job fails
    v->fallaInforme = false;
    v->BotonPrint()->raiseClick();
    ASSERT_EQ(ui->boxes.size(), 2u);
    for (const auto& b : ui->boxes) {
        EXPECT_EQ(b.text.rfind("No se ha podido imprimir el informe. ", 0), 0u) << b.text;
        EXPECT_EQ(b.title, "Comunicación de error");
    }
    ASSERT_EQ(ui->documents.size(), 2u);
    EXPECT_TRUE(ui->documents[0].killed);
    EXPECT_FALSE(ui->documents[1].ended);

    // A third print with no failure works and the arrow still moves, so neither failure left the
    // window stuck.
    v->BotonPrint()->raiseClick();
    EXPECT_EQ(ui->boxes.back().text, "Impresión terminada");
    Siguiente();
    EXPECT_EQ(Delante(*v), 1);
}

// What the rules do not read (the person's name, the case's name) does not stand between the calculation
// and the report; anything else changed since asks for the calculation, in words that say so.
TEST_F(SkeletonTest, SoloSeImprimeUnCalculoBuenoDelSupuestoTalComoEsta) {
    // Each row: what happens before the print button, and whether it prints.
    struct Paso {
        const char* que;
        // The steps run in order, each on the state the previous one left; before each print the
        // recorded boxes and documents are cleared, so only that print's document and message are
        // compared.
        std::function<void()> antes;
        bool imprime;
    };
    // A number changed and changed back still prints, so what counts is the value in the box
    // against the calculated case, not whether the box was edited.
    const Paso pasos[] = {
        {"nothing calculated", [] {}, false},
        {"calculated", [&] { v->Numero.setText("5"), Siguiente(); }, true},
        {"back on the data screen", [&] { Anterior(); }, true},
        {"the name corrected", [&] { v->Nombre.setText("Ángela"); }, true},
        {"a field the rules read changed", [&] { v->Numero.setText("6"); }, false},
        {"calculated again", [&] { Siguiente(); }, true},
        {"changed and changed back", [&] { v->Numero.setText("7"), v->Numero.setText("6"); }, true},
        {"saved under a name", [&] { v->Supuesto.NombreSupuesto = "Con nombre"; }, true},
        {"a new case", [&] { v->NuevoSupuesto(); }, false},
        {"a failed calculation", [&] { v->falla = [] { plat::raiseOverflow(); }, Siguiente(); }, false},
    };
    for (const Paso& p : pasos) {
        p.antes();
        ui->boxes.clear();
        ui->documents.clear();
        v->BotonPrint()->raiseClick();
        EXPECT_EQ(ui->documents.size(), p.imprime ? 1u : 0u) << p.que;
        ASSERT_EQ(ui->boxes.size(), 1u) << p.que;
        EXPECT_EQ(ui->boxes[0].text, p.imprime ? "Impresión terminada" : "Calcule el supuesto antes de imprimirlo.") << p.que;
    }
}

// A box that cannot be read is no case calculated: one message, which says what to do; the arrow then
// names the box.
TEST_F(SkeletonTest, UnCampoQueNoSePuedeRecogerNoSeImprimeYSePideElCalculo) {
    v->Numero.setText("5");
    Siguiente();
    // "abc" cannot be read as a number, so the case cannot be compared with the last calculation:
    // CalculoVigente gives false with the SinCalcular message and leaves Supuesto as the last
    // calculation stored it.
    v->Numero.setText("abc");
    ui->boxes.clear();
    EXPECT_FALSE(v->CalculoVigente());
    EXPECT_EQ(mensajes(), std::vector<std::string>{VentanaCalculo::SinCalcular});
    EXPECT_EQ(v->Supuesto.Numero, 5) << "the record is left as it was";
}

TEST_F(SkeletonTest, UnaCajaQueElCasoNoLeeNoSeCompruebaEnLaFlecha) {
    v->Numero.setText("5");
    // Horas holds 0, outside 1 to 39, yet with usaHoras false the arrow does not check it; once
    // usaHoras is set, the same value stops the arrow on screen 0 with the range message.
    v->Horas.setText("0");
    Siguiente();
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(Delante(*v), 1);
    Anterior();
    v->usaHoras = true;
    Siguiente();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "El número no es correcto. Debe introducir un número entre 1 y 39");
    EXPECT_EQ(Delante(*v), 0);
}

// The arrow's refusal leaves the focus in the box and the latch clear: leaving it still wrong is refused
// again, once right it is left without a word.
TEST_F(SkeletonTest, TrasElRechazoDeLaFlechaSalirDeLaCajaMalLoDiceOtraVez) {
    v->show();
    // hayError is the latch: after the arrow's refusal it is clear, so leaving Horas still at 40
    // gives the same message again and brings the focus back, while 38 lets the focus go to Nombre
    // with no message.
    v->usaHoras = true;
    v->Horas.setFocus();
    v->Horas.setText("40");
    Siguiente();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(v->activeControl(), &v->Horas);
    EXPECT_FALSE(v->hayError);
    v->Nombre.setFocus();
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[1].text, ui->boxes[0].text);
    EXPECT_EQ(v->activeControl(), &v->Horas);
    v->Horas.setText("38");
    v->Nombre.setFocus();
    EXPECT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(v->activeControl(), &v->Nombre);
}

// Two boxes wrong: the arrow names the first; the one the focus leaves for it says nothing meanwhile.
TEST_F(SkeletonTest, LaFlechaDaUnSoloMensajeAunqueLaCajaQueSeDejaTambienEsteMal) {
    v->show();
    // Numero, left by the focus with 99999 as the arrow runs, stays quiet while the arrow names
    // Horas, so there is one message and the focus lands in Horas.
    v->usaHoras = true;
    v->Horas.setText("40");
    v->Numero.setFocus();
    v->Numero.setText("99999");
    Siguiente();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "El número no es correcto. Debe introducir un número entre 1 y 39");
    EXPECT_EQ(v->activeControl(), &v->Horas);
    EXPECT_FALSE(v->hayError);
}

// A box checked without the latch: leaving it wrong speaks whatever another box left pending and leaves
// the latch as it was; the arrow stops on it all the same.
TEST_F(SkeletonTest, UnaCajaSinCerrojoNoLoLeeNiLoToca) {
    v->show();
    const std::string mensaje = "El número no es correcto. Debe introducir un número entre 17 y 99";
    // Edad is checked without the latch: whatever value hayError holds, leaving Edad at 5 gives
    // its range message, keeps the focus there and leaves hayError unchanged; the arrow then
    // refuses 5 the same way and moves on once the box holds 40.
    for (const bool latch : {true, false}) {
        v->Edad.setFocus();
        v->Edad.setText("5");
        v->hayError = latch;
        v->Nombre.setFocus();
        EXPECT_EQ(mensajes(), std::vector<std::string>{mensaje}) << latch;
        EXPECT_EQ(v->hayError, latch);
        EXPECT_EQ(v->activeControl(), &v->Edad) << latch;
        ui->boxes.clear();
    }
    Siguiente();
    EXPECT_EQ(mensajes(), std::vector<std::string>{mensaje});
    EXPECT_EQ(Delante(*v), 0);
    v->Edad.setText("40");
    Siguiente();
    EXPECT_EQ(Delante(*v), 1);
}

TEST_F(SkeletonTest, NuevoDejaElFocoEnElPrimerCampoDesdeCualquierPantalla) {
    v->show();
    // Nuevo is called once from the data screen and once from the conclusions, each time with
    // hayError set; either way it returns to screen 0, puts the focus in Nombre and clears the
    // latch.
    for (const bool enConclusiones : {false, true}) {
        v->Numero.setFocus();
        if (enConclusiones) Siguiente();
        v->hayError = true;
        v->NuevoSupuesto();
        EXPECT_EQ(Delante(*v), 0);
        EXPECT_EQ(v->activeControl(), &v->Nombre) << enConclusiones;
        EXPECT_FALSE(v->hayError);
    }
}

TEST_F(SkeletonTest, SalirOcultaSinDescargar) {
    // The modal action clicks Exit as the user would while the window is shown modally; the window
    // ends hidden but still loaded, and no message is shown.
    ui->modalActions.push_back([&](plat::Form&) { v->BotonExit()->userClick(); });
    v->showModal();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(v->loaded());
    EXPECT_TRUE(ui->boxes.empty());
}

TEST(SkeletonBotones, NombresYAyudasDeLosBotones) {
    plat::headless::install().reset();
    // The skeleton's button prefix builds each button's name; each button sits in the container
    // with its tooltip, while the Anterior arrow sits on screen 1.
    EsqueletoCalculo p = VentanaPrueba::Esqueleto(Apilado::Encima);
    p.prefijoBotones = "Jubi";
    RegistroPrueba registro;
    VentanaCalculo w("Jubi", p, registro);
    const std::vector<std::pair<std::string, std::string>> esperado{
        {"JubiBotonNuevo", "Nuevo supuesto"}, {"JubiBotonCarga", "Cargar supuesto"}, {"JubiBotonGraba", "Grabar supuesto"},
        {"JubiBotonPrint", "Imprimir"},       {"JubiBotonExit", "Volver al menú principal"}};
    for (const auto& [nombre, ayuda] : esperado) {
        const plat::Control* b = w.find(nombre);
        ASSERT_NE(b, nullptr) << nombre;
        EXPECT_EQ(b->toolTipText(), ayuda);
        EXPECT_EQ(b->container(), &w.Contenedor());
    }
    EXPECT_EQ(w.Navegacion("Siguiente").toolTipText(), "Mostrar pantalla siguiente");
    EXPECT_EQ(w.Navegacion("Anterior").toolTipText(), "Mostrar pantalla anterior");
    EXPECT_EQ(w.Navegacion("Anterior").container(), &w.Pantallas()[1]);

    // With soloSalir only the exit button is built, so there is no Nuevo button.
    p.soloSalir = true;
    p.prefijoBotones = "Liquidos";
    VentanaCalculo l("Liquidos", p, VentanaCalculo::SinSupuestos{});
    EXPECT_NE(l.find("LiquidosBotonExit"), nullptr);
    EXPECT_EQ(l.find("LiquidosBotonNuevo"), nullptr);
}

}  // namespace

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/RegistraVentanas.h"
#include "frame/Arranque.h"
#include "frame/Programa.h"
#include "frame/RegistroConfig.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/MsgBox.h"
#include "test_ProgramaCarpeta.h"

namespace {

// The text an option not offered yet carries as its tag and shows when chosen.
const char* const Proximamente = "Opción disponible próximamente";

// A stand-in calculator: records what the menu did around its Inicia and its show.
struct Visita {
    std::optional<int> punteroEnInicia;
    int left = -1, top = -1, width = -1, height = -1;
    bool mostrada = false;
    bool descargada = false;
};
// Global because the unload lambda captures nothing; SetUp clears it so no test sees another's
// visit.
Visita visita;

class CalculadoraFalsa : public Ventana {
public:
    CalculadoraFalsa() : Ventana("CalculadoraFalsa") {
        on.load = [this] {
            visita.left = left();
            visita.top = top();
            visita.width = width();
            visita.height = height();
            visita.mostrada = true;
        };
        on.unload = [] { visita.descargada = true; };
    }
    // Reads the main form's pointer while Inicia runs, which is how the tests see the hourglass.
    void Inicia() override { visita.punteroEnInicia = Arranque::FormPrincipal->mousePointer(); }
};

class ProgramaTest : public CarpetaPrograma {
protected:
    void SetUp() override {
        CarpetaPrograma::SetUp();
        visita = {};
        RegistraVentanas();
    }
    // Rewrites option k's record of config.nom.
    void opcion(int k, bool activa, const std::string& texto, const std::string& orden = "") {
        plat::RecordFile f("config.nom", RegistroConfig::Longitud);
        RegistroConfig r;
        r.Numero = k;
        r.Activa = activa;
        r.Texto = texto;
        r.Orden = orden;
        // Options sit two records past their number: option 0 is record 2, option 13 is record 15,
        // and record 1 holds the title.
        f.put(k + 2, r);
    }
    std::unique_ptr<Programa> arranca() {
        auto menu = std::make_unique<Programa>();
        menu->Inicia();
        menu->show();
        return menu;
    }
    // The windows the menu showed modally, by name, in order.
    std::vector<std::string> mostradas;
    // Queues a single action, so it answers only the next modal show.
    void anotaVentana() {
        ui->modalActions.push_back([this](plat::Form& f) {
            mostradas.push_back(f.name());
            f.hide();
        });
    }
};

TEST_F(ProgramaTest, StartUpShowsTheSplashThenBuildsTheMenuFromTheShippedConfiguration) {
    // Values start-up must overwrite; start-up leaves them at 915 and 2.
    Arranque::LiquidoSesion = 1200;
    Arranque::ExtrasSesion = 3;
    auto menu = arranca();
    // The splash hid itself on its timer and was unloaded.
    for (plat::Form* f : plat::Form::all()) EXPECT_NE(f->name(), "Survey");
    EXPECT_EQ(Arranque::FormPrincipal, menu.get());
    EXPECT_EQ(Arranque::LiquidoSesion, 915);
    EXPECT_EQ(Arranque::ExtrasSesion, 2);
    EXPECT_FALSE(Arranque::PensionesFuturas);
    EXPECT_EQ(std::filesystem::canonical(plat::Files::currentFolder()), std::filesystem::canonical(carpeta_));
    EXPECT_EQ(menu->caption(), "Cálculo de Prestaciones de la Seguridad Social 2005");
    EXPECT_EQ(menu->left(), 0);
    EXPECT_EQ(menu->top(), 0);
    EXPECT_EQ(menu->width(), plat::backend().screenWidth());
    EXPECT_EQ(menu->height(), plat::backend().screenHeight() - 400);
    EXPECT_EQ(menu->Menu.width(), 9600);
    EXPECT_EQ(menu->Menu.height(), 6600);
    EXPECT_EQ(menu->Menu.left(), (menu->scaleWidth() - 9600) / 2);
    EXPECT_EQ(menu->Menu.top(), (menu->scaleHeight() - 6600) / 2);
    EXPECT_GT(menu->MenuFoto.pictureWidth(), 0);
    EXPECT_EQ(menu->MenuFoto.left(), (menu->MarcoFoto.width() - menu->MenuFoto.width()) / 2);
    EXPECT_EQ(menu->MenuFoto.top(), (menu->MarcoFoto.height() - menu->MenuFoto.height()) / 2);
    EXPECT_GT(menu->LogoVelbor.pictureWidth(), 0);
    // Every option is on the menu: the calculators not offered yet explain themselves.
    for (int k = 0; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(menu->Opcion[k].visible());
        if (k >= 12 && k != 14)
            EXPECT_EQ(menu->Opcion[k].tag, "");
        else
            EXPECT_TRUE(menu->Opcion[k].tag.empty() || menu->Opcion[k].tag == Proximamente);
    }
}

TEST_F(ProgramaTest, OptionRecordsDecideVisibilityStoredTextAndPlace) {
    opcion(0, false, "Texto de la opción cero", "9");
    opcion(1, false, "   ");
    opcion(2, true, "  Activa con texto  ");
    opcion(3, true, "", "0");
    opcion(4, true, "", "");
    opcion(5, false, "", "3");
    opcion(6, true, "", "16");
    opcion(7, false, Proximamente);
    auto menu = arranca();
    struct Caso {
        int k;
        bool visible;
        const char* tag;
        int left, top;
    };
    // Rows step 585 down from 1305: left column at 135, right at 7380. Place 9 is the right
    // column's first row and place 16 its eighth, 1305 + 7 * 585.
    const Caso casos[] = {
        {0, true, "Texto de la opción cero", 7380, 1305},  // place 9: first row of the right column
        {1, false, "", 135, 1305 + 585},                   // inactive and blank: hidden in its place
        {2, true, "Activa con texto", 135, 1305 + 2 * 585},
        {3, true, "", 135, 1305 + 3 * 585},  // place 0 keeps the design place
        {4, true, "", 135, 1305 + 4 * 585},
        {5, false, "", 135, 1305 + 5 * 585},  // a hidden button is not moved
        {6, true, "", 7380, 1305 + 7 * 585},
        {7, true, Proximamente, 7380, 1305},  // overlaps option 0; nothing prevents it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(menu->Opcion[c.k].visible(), c.visible);
        EXPECT_EQ(menu->Opcion[c.k].tag, c.tag);
        EXPECT_EQ(menu->Opcion[c.k].left(), c.left);
        EXPECT_EQ(menu->Opcion[c.k].top(), c.top);
    }
}

TEST_F(ProgramaTest, ChoosingAnOptionWithAStoredTextShowsItAndOpensNothing) {
    opcion(2, true, "Sólo en la versión completa");
    opcion(7, false, Proximamente);
    // Any window opened would set visita.mostrada, so the last check proves nothing opened.
    Ventanas::Registra("MuerteFrm", [] { return std::make_unique<CalculadoraFalsa>(); });
    auto menu = arranca();
    for (int k : {2, 7}) menu->Opcion[k].userClick();
    // One box per click, in click order.
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].text, "Sólo en la versión completa");
    EXPECT_EQ(ui->boxes[0].title, "Comunicación de error");
    EXPECT_EQ(ui->boxes[1].text, Proximamente);
    EXPECT_FALSE(visita.mostrada);
}

TEST_F(ProgramaTest, RecordFifteenSetsOnlyTheFuturePensionsFlag) {
    // Option 13 is record 15; its Orden and Texto are ignored, so it keeps its design place and an
    // empty tag.
    opcion(13, true, "Texto que el menú no usa", "1");
    auto menu = arranca();
    EXPECT_TRUE(Arranque::PensionesFuturas);
    EXPECT_TRUE(menu->Opcion[13].visible());
    EXPECT_EQ(menu->Opcion[13].tag, "");
    EXPECT_EQ(menu->Opcion[13].left(), 7380);
    EXPECT_EQ(menu->Opcion[13].top(), 1305 + 6 * 585);
    anotaVentana();
    menu->Opcion[13].userClick();
    EXPECT_EQ(mostradas, std::vector<std::string>{"PresentaFrm"});
}

TEST_F(ProgramaTest, TheTitleIsTrimmedOnBothEnds) {
    plat::RecordFile f("config.nom", RegistroConfig::Longitud);
    RegistroConfig r;
    r.Numero = RegistroConfig::NumeroTitulo;
    r.Texto = "   Mi calculadora   ";
    f.put(1, r);
    EXPECT_EQ(arranca()->caption(), "Mi calculadora");
}

// A configuration that cannot be read is told, and the menu offers what the program is shipped with
// rather than nothing; a missing file is not created.
TEST_F(ProgramaTest, AMissingShortOrUnreadableConfigurationIsToldAndTheShippedOptionsOffered) {
    const auto visibles = [](const Programa& menu) {
        std::vector<int> r;
        for (int k = 0; k <= 15; ++k)
            if (menu.Opcion[k].visible()) r.push_back(k);
        return r;
    };
    // The shipped bytes, kept to build the short files below.
    const auto enviado = bytes("config.nom");
    const std::string original(enviado.begin(), enviado.end());
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        std::string mensaje;
    };
    const std::string toma = " Se toman las opciones con que se entrega el programa.";
    const std::vector<Caso> casos = {
        {"missing", [] {}, "No se encuentra el fichero config.nom." + toma},
        {"empty", [this] { escribe("config.nom", ""); }, "El fichero config.nom está vacío." + toma},
        {"three records and a part", [&] { escribe("config.nom", original.substr(0, 3 * 256 + 100)); },
         "El fichero config.nom está dañado: tiene 3 registros completos y debe tener 16." + toma},
        {"the last record cut", [&] { escribe("config.nom", original.substr(0, 16 * 256 - 1)); },
         "El fichero config.nom está dañado: tiene 15 registros completos y debe tener 16." + toma},
        {"a folder in its place", [this] { std::filesystem::create_directory(carpeta_ / "config.nom"); },
         "No se puede leer el fichero config.nom: en su lugar hay una carpeta." + toma},
        // Neither waited on nor read without end.
        {"a pipe in its place", [this] { ASSERT_EQ(::mkfifo((carpeta_ / "config.nom").c_str(), 0600), 0); },
         "No se puede leer el fichero config.nom: no es un fichero de datos." + toma},
        {"a link to /dev/zero", [this] { std::filesystem::create_symlink("/dev/zero", carpeta_ / "config.nom"); },
         "No se puede leer el fichero config.nom: no es un fichero de datos." + toma},
        {"a link to /dev/urandom", [this] { std::filesystem::create_symlink("/dev/urandom", carpeta_ / "config.nom"); },
         "No se puede leer el fichero config.nom: no es un fichero de datos." + toma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui->reset();
        // remove_all, since the folder case leaves a directory that remove alone would not clear.
        std::filesystem::remove_all(carpeta_ / "config.nom");
        c.prepara();
        // Set first so the check below proves start-up clears it.
        Arranque::PensionesFuturas = true;
        auto menu = arranca();
        EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje});
        // Whatever failed, all sixteen options are offered.
        EXPECT_EQ(visibles(*menu), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
        EXPECT_EQ(menu->caption(), "Cálculo de Prestaciones de la Seguridad Social 2005");
        EXPECT_FALSE(Arranque::PensionesFuturas);
        EXPECT_EQ(menu->Opcion[7].left(), 7380);
        if (std::string(c.nombre) == "missing") {
            EXPECT_FALSE(std::filesystem::exists(carpeta_ / "config.nom"));
        }
    }
    // The shipped file itself is read without a word.
    ui->reset();
    std::filesystem::remove_all(carpeta_ / "config.nom");
    escribe("config.nom", original);
    arranca();
    EXPECT_TRUE(mensajes().empty());
}

TEST_F(ProgramaTest, AMissingPictureLeavesItEmpty) {
    std::filesystem::remove(carpeta_ / "portada.bmp");
    std::filesystem::remove(carpeta_ / "logo.bmp");
    auto menu = arranca();
    EXPECT_EQ(menu->MenuFoto.pictureWidth(), 0);
    EXPECT_EQ(menu->LogoVelbor.pictureWidth(), 0);
    EXPECT_TRUE(menu->Opcion[13].visible());
}

TEST_F(ProgramaTest, CalculatorsOpenFreshUnderTheHourglassAtTheMenusBoundsExceptTheNetPayConverter) {
    for (const char* nombre : {"ILTFrm", "LiquidosFrm"})
        Ventanas::Registra(nombre, [] { return std::make_unique<CalculadoraFalsa>(); });
    opcion(7, true, "");
    opcion(10, true, "");
    auto menu = arranca();
    menu->move(300, 200, 11000, 8000);
    struct Caso {
        int k;
        int puntero;
    };
    // Option 7 runs Inicia under the hourglass and option 10 under the default pointer; in both
    // cases the pointer is default again once the click returns.
    for (const Caso c : {Caso{7, plat::vbHourglass}, Caso{10, plat::vbDefault}}) {
        SCOPED_TRACE(c.k);
        visita = {};
        menu->Opcion[c.k].userClick();
        EXPECT_EQ(visita.punteroEnInicia, c.puntero);
        EXPECT_EQ(menu->mousePointer(), plat::vbDefault);
        EXPECT_TRUE(visita.mostrada);
        // The calculator takes the menu's bounds as moved, not its design bounds.
        EXPECT_EQ(visita.left, 300);
        EXPECT_EQ(visita.top, 200);
        EXPECT_EQ(visita.width, 11000);
        EXPECT_EQ(visita.height, 8000);
        // The calculator is unloaded after use, so the next choice builds a new one.
        EXPECT_TRUE(visita.descargada);
    }
}

// The information and catalogue windows, which fill the screen, open over the menu where the user
// has moved it, as the calculators do.
TEST_F(ProgramaTest, InformationAndCatalogueOpenOverTheMovedMenu) {
    auto menu = arranca();
    menu->move(300, 200, 11000, 8000);
    // A drag by the user changes only the position, so the expected bounds are 900, 700 with the
    // size from move.
    menu->userMoved(900, 700);
    for (int k : {12, 13}) {
        // Each action checks the bounds while the window is shown, then hides it so the click
        // returns.
        ui->modalActions.push_back([this](plat::Form& f) {
            mostradas.push_back(f.name());
            EXPECT_EQ(std::vector<int>({f.left(), f.top(), f.width(), f.height()}), std::vector<int>({900, 700, 11000, 8000}));
            f.hide();
        });
        menu->Opcion[k].userClick();
    }
    EXPECT_EQ(mostradas, (std::vector<std::string>{"FondoFrm", "PresentaFrm"}));
}

TEST_F(ProgramaTest, TheMarkerFileOpensTheConfigurationOnADoubleClickOnTheLogo) {
    auto menu = arranca();
    anotaVentana();
    // Without tiru.cue the double click opens nothing and says nothing.
    menu->LogoVelbor.userDblClick();
    EXPECT_TRUE(mostradas.empty());
    EXPECT_TRUE(ui->boxes.empty());
    escribe("tiru.cue", "");
    menu->LogoVelbor.userDblClick();
    EXPECT_EQ(mostradas, std::vector<std::string>{"ConfigFrm"});
}

TEST_F(ProgramaTest, FinDelProgramaAsksAndEndsOnlyOnYes) {
    // No: the menu stays; then Yes ends the program.
    ui->modalActions.push_back([this](plat::Form& menu) {
        ui->queueAnswer(plat::vbNo);
        static_cast<Programa&>(menu).Opcion[15].userClick();
        EXPECT_TRUE(menu.isVisible());
    });
    ui->modalActions.push_back([this](plat::Form& menu) {
        ui->queueAnswer(plat::vbYes);
        static_cast<Programa&>(menu).Opcion[15].userClick();
        EXPECT_FALSE(menu.isVisible());
    });
    Arranque::Ejecuta(carpeta_);
    ASSERT_EQ(ui->boxes.size(), 2u);
    for (const auto& box : ui->boxes) {
        EXPECT_EQ(box.text, "¿Desea abandonar el programa?");
        EXPECT_EQ(box.title, "Confirmación");
    }
    // Both actions ran, so the menu was shown a second time after No.
    EXPECT_TRUE(ui->modalActions.empty());
}

TEST_F(ProgramaTest, ClosingTheMenuEndsTheProgramWithoutAQuestion) {
    Arranque::Ejecuta(carpeta_);  // with no input left the headless loop closes the window by its frame
    EXPECT_TRUE(ui->boxes.empty());
    // Closing the menu clears the main form.
    EXPECT_EQ(Arranque::FormPrincipal, nullptr);
}

}  // namespace

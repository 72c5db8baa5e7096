#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Driver.h"
#include "app/RegistraVentanas.h"
#include "comun/CarpetaTemporal.h"
#include "comun/TextoPdf.h"
#include "frame/Arranque.h"
#include "platform/Clock.h"
#include "platform/Date.h"

namespace {

namespace fs = std::filesystem;

// The reports the script prints, typed and then loaded in a new window, by the PDF each goes to.
const char* const Informes[] = {"absoluta_tecleada.pdf", "absoluta_cargada.pdf", "parcial_tecleada.pdf",
                                "parcial_cargada.pdf"};

// The script of the disability report run on one backend, in a fresh copy of the program folder.
class InformeGuion : public CarpetaTemporal, public ::testing::WithParamInterface<bool> {
protected:
    std::map<std::string, std::string> Ejecuta() {
        const bool qt = GetParam();
        // The printer writes PDFs through Qt, on both backends.
        static int argc = 1;
        static char nombre[] = "test_disability";
        static char* argv[] = {nombre, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        fs::copy(CALC_DATA_DIR, carpeta_, fs::copy_options::recursive);
        Arranque::CarpetaPrograma = plat::Files::currentFolder();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        RegistraVentanas();
        std::ifstream guion(fs::path(CALC_SCRIPTS_DIR) / "informe_bases_inva.cds");
        std::vector<std::string> lineas;
        for (std::string l; std::getline(guion, l);) lineas.push_back(l);
        {
            // A Qt run whose script fails with windows open ends the process there: the transcript goes
            // straight out, its failed line included.
            Driver driver(std::move(lineas), std::cout, qt ? qtActions(std::cout) : headlessActions(std::cout));
            EXPECT_EQ(driver.run(), 0);
        }
        // The Qt run leaves no backend: the headless one again, as the fixture began.
        if (qt) ui = &plat::headless::install();
        std::map<std::string, std::string> r;
        for (const char* informe : Informes) r[informe] = TextoDelPdf(carpeta_ / informe);
        return r;
    }
    void TearDown() override {
        app_.reset();
        CarpetaTemporal::TearDown();
    }
    std::unique_ptr<QApplication> app_;
};

TEST_P(InformeGuion, EachBaseUnderItsMonthOnlyWhereTheDegreeUsesThemAndALoadedCasePrintsAsTyped) {
    auto informes = Ejecuta();
    for (const char* informe : Informes)
        ASSERT_NE(informes[informe].find("Periodos cotizados:"), std::string::npos) << informe;

    const std::string& parcial = informes["parcial_tecleada.pdf"];
    EXPECT_NE(parcial.find("La PRESTACION TOTAL es de 36000 €"), std::string::npos) << parcial;
    EXPECT_NE(parcial.find("Del 01-01-1980 al 31-03-2004"), std::string::npos) << parcial;
    // The partial degree uses no monthly base: none is listed, nor a heading over an empty list.
    EXPECT_EQ(parcial.find("Bases de cotización"), std::string::npos) << parcial;
    EXPECT_FALSE(std::regex_search(parcial, std::regex("[0-9]{2}\\. [a-z]{3}-[0-9]{2}|[a-z]{3}/[0-9]{4}"))) << parcial;
    EXPECT_EQ(informes["parcial_cargada.pdf"], parcial);

    const std::string& absoluta = informes["absoluta_tecleada.pdf"];
    EXPECT_NE(absoluta.find("Bases de cotización de los últimos 96 meses:"), std::string::npos) << absoluta;
    // Each month beside the base typed or copied for it.
    const char* const bases[] = {"may/2004 +1\\.500,00 ", "ene/2004 +1\\.500,00 ", "dic/2003 +1\\.400,00 ",
                                 "ene/2003 +1\\.400,00 ", "dic/2002 +0,00 ",        "jun/1996 +0,00\n"};
    for (const char* base : bases) EXPECT_TRUE(std::regex_search(absoluta, std::regex(base))) << base << "\n" << absoluta;
    EXPECT_EQ(informes["absoluta_cargada.pdf"], absoluta);
}

INSTANTIATE_TEST_SUITE_P(Backends, InformeGuion, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "Qt" : "Headless"); });

}  // namespace

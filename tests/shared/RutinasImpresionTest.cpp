#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/TextMetrics.h"
#include "shared/RutinasImpresion.h"

namespace RI = RutinasImpresion;
using plat::headless::PrintOp;

namespace {

constexpr double Cm = 567.0;
constexpr double Tolerancia = 1e-3;

// A small 24-bit BMP, enough for the logo control to take the picture.
void escribeBmp(const std::filesystem::path& ruta, int ancho, int alto) {
    const int fila = (ancho * 3 + 3) / 4 * 4;
    const std::uint32_t datos = static_cast<std::uint32_t>(fila * alto);
    std::vector<std::uint8_t> b(54 + datos, 0);
    auto pon = [&b](std::size_t en, std::uint32_t valor, int bytes) {
        for (int i = 0; i < bytes; ++i) b[en + i] = static_cast<std::uint8_t>(valor >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    pon(2, 54 + datos, 4);
    pon(10, 54, 4);
    pon(14, 40, 4);
    pon(18, static_cast<std::uint32_t>(ancho), 4);
    pon(22, static_cast<std::uint32_t>(alto), 4);
    pon(26, 1, 2);
    pon(28, 24, 2);
    pon(34, datos, 4);
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct Texto {
    std::string texto;
    bool negrita = false;
    bool subrayado = false;
    bool operator==(const Texto&) const = default;
};

class Informe : public ::testing::Test {
protected:
    void SetUp() override {
        plat::printer().killDoc();
        backend.reset();
        RI::Estado() = {};
        RI::FijaFormPrincipal(nullptr);
    }
    void TearDown() override { RI::FijaFormPrincipal(nullptr); }

    // Ends the job and gives the pages the recording printer kept.
    const std::vector<std::vector<PrintOp>>& termina() {
        plat::printer().endDoc();
        return backend.documents.back().pages;
    }
    static std::vector<PrintOp> deTipo(const std::vector<PrintOp>& pagina, PrintOp::Kind tipo) {
        std::vector<PrintOp> r;
        for (const auto& op : pagina)
            if (op.kind == tipo) r.push_back(op);
        return r;
    }
    static std::vector<Texto> textos(const std::vector<PrintOp>& pagina) {
        std::vector<Texto> r;
        for (const auto& op : deTipo(pagina, PrintOp::Text)) r.push_back({op.text, op.font.bold, op.font.underline});
        return r;
    }
    static double y() { return plat::printer().currentY; }

    plat::headless::HeadlessBackend& backend = plat::headless::install();
};

TEST_F(Informe, A4HeaderFiguresAndLayout) {
    RI::CabeceraPagina(1, "  RETENCIONES - RENTA 2003 ");
    const auto& e = RI::Estado();
    EXPECT_NEAR(e.AltoPagina, 29.1966, Tolerancia);
    EXPECT_NEAR(e.AnchoPagina, 20.9982, Tolerancia);
    EXPECT_NEAR(e.LimiteTexto, 25.6966, Tolerancia);
    EXPECT_NEAR(e.AnchoLinea, 20.9982, Tolerancia);
    EXPECT_EQ(e.FuenteNombre, "Arial");
    EXPECT_EQ(e.FuenteTamano, 10);
    EXPECT_DOUBLE_EQ(plat::printer().currentX, 0);
    EXPECT_DOUBLE_EQ(y(), 4.5);
    EXPECT_EQ(plat::printer().font().name, "Arial");
    EXPECT_EQ(plat::printer().font().size, 10);

    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 1u);
    const auto titulo = deTipo(paginas[0], PrintOp::Text);
    ASSERT_EQ(titulo.size(), 1u);
    EXPECT_EQ(titulo[0].text, "RETENCIONES - RENTA 2003");
    EXPECT_NEAR(titulo[0].y1 / Cm, 2.7, Tolerancia);
    EXPECT_EQ(titulo[0].font, (plat::Font{"Arial", 12}));

    const auto barra = deTipo(paginas[0], PrintOp::Box);
    ASSERT_EQ(barra.size(), 1u);
    EXPECT_NEAR(barra[0].y1 / Cm, 3.2, Tolerancia);
    EXPECT_NEAR(barra[0].y2 / Cm, 3.3, Tolerancia);
    EXPECT_NEAR(barra[0].x2, plat::headless::textWidthTwips({"Arial", 12}, "RETENCIONES - RENTA 2003"), 1);

    const auto reglas = deTipo(paginas[0], PrintOp::Line);
    ASSERT_EQ(reglas.size(), 2u);
    EXPECT_NEAR(reglas[0].y1 / Cm, 3.2, Tolerancia);
    EXPECT_NEAR(reglas[1].y1 / Cm, 26.3966, Tolerancia);
    for (const auto& regla : reglas) {
        EXPECT_EQ(regla.x1, 0);
        EXPECT_NEAR(regla.x2 / Cm, 20.9982, Tolerancia);
        EXPECT_EQ(regla.y1, regla.y2);
    }
    // Without the main window there is no logo to draw.
    EXPECT_TRUE(deTipo(paginas[0], PrintOp::Picture).empty());
}

TEST_F(Informe, HeaderWithoutTitleStartsANewSheetWithRulesOnly) {
    RI::CabeceraPagina(1);
    RI::PosicionaXY(3, 12);
    RI::CabeceraPagina();
    EXPECT_DOUBLE_EQ(plat::printer().currentX, 0);
    EXPECT_DOUBLE_EQ(y(), 4.5);
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    for (const auto& pagina : paginas) {
        EXPECT_TRUE(deTipo(pagina, PrintOp::Text).empty());
        EXPECT_TRUE(deTipo(pagina, PrintOp::Box).empty());
        EXPECT_EQ(deTipo(pagina, PrintOp::Line).size(), 2u);
    }
}

TEST_F(Informe, LogoOfTheMainWindowKeepsTheControlsProportions) {
    const auto bmp = std::filesystem::temp_directory_path() / "logo_informe_prueba.bmp";
    escribeBmp(bmp, 3, 2);
    struct Principal : plat::Form {
        Principal() : Form("Programa") {}
        plat::Image LogoVelbor{*this, "LogoVelbor"};
    };
    auto principal = std::make_unique<Principal>();
    plat::Image& logo = principal->LogoVelbor;
    logo.move(0, 0, 1500, 1000);
    logo.setPicture(bmp.string());
    RI::FijaFormPrincipal(principal.get());

    RI::CabeceraPagina(1, "T");
    const auto dibujos = deTipo(termina()[0], PrintOp::Picture);
    ASSERT_EQ(dibujos.size(), 1u);
    EXPECT_EQ(std::filesystem::path(dibujos[0].text).filename(), bmp.filename());
    EXPECT_NEAR(dibujos[0].x1 / Cm, 0.6, Tolerancia);
    EXPECT_NEAR(dibujos[0].y1 / Cm, 0.1, Tolerancia);
    EXPECT_NEAR(dibujos[0].x2 / Cm, 0.6 + 3.0, Tolerancia);
    EXPECT_NEAR(dibujos[0].y2 / Cm, 0.1 + 2.0, Tolerancia);

    // A missing picture, or a main window that is gone, leaves the header without a logo.
    logo.setPicture("no_existe.bmp");
    RI::CabeceraPagina(1, "T");
    EXPECT_TRUE(deTipo(termina()[0], PrintOp::Picture).empty());
    logo.setPicture(bmp.string());
    principal.reset();
    RI::CabeceraPagina(1, "T");
    EXPECT_TRUE(deTipo(termina()[0], PrintOp::Picture).empty());
    std::filesystem::remove(bmp);
}

TEST_F(Informe, ParagraphMarkup) {
    struct Caso {
        std::string texto;
        std::vector<Texto> impreso;
    };
    const Caso casos[] = {
        {"a$$b", {{"a"}, {"$"}, {"b"}}},
        {"$$N", {{"$"}, {"N"}}},
        {"$x1", {{"$"}, {"x1"}}},
        {"fin$", {{"fin"}, {"$"}}},
        {"$N$SCONCLUSIONES$n$s", {{"CONCLUSIONES", true, true}}},
        {"$Nnegrita sin cerrar", {{"negrita sin cerrar", true}}},
        {"a$sb$Sc", {{"a"}, {"b", false, true}, {"c"}}},
    };
    for (const auto& caso : casos) {
        RI::CabeceraPagina(1);
        RI::ImprimeParrafo(caso.texto, 1, 0.5f);
        EXPECT_FALSE(plat::printer().font().bold) << caso.texto;
        EXPECT_FALSE(plat::printer().font().underline) << caso.texto;
        EXPECT_DOUBLE_EQ(y(), 5.0) << caso.texto;
        EXPECT_EQ(textos(termina()[0]), caso.impreso) << caso.texto;
    }
}

TEST_F(Informe, PiecesFollowEachOtherOnTheLine) {
    RI::CabeceraPagina(1);
    RI::Fuente("Arial", 10, "");
    RI::ImprimeParrafo("Base: $N1.000,00", 2, 0.5f);
    const auto piezas = deTipo(termina()[0], PrintOp::Text);
    ASSERT_EQ(piezas.size(), 2u);
    EXPECT_NEAR(piezas[0].x1, 2 * Cm, 1e-6);
    EXPECT_NEAR(piezas[1].x1, 2 * Cm + plat::headless::textWidthTwips({"Arial", 10}, "Base: "), 1e-6);
    EXPECT_NEAR(piezas[0].y1, 4.5 * Cm, 1e-6);
    EXPECT_EQ(piezas[1].y1, piezas[0].y1);
}

TEST_F(Informe, ALineWiderThanThePageIsCutAtTheLineWidth) {
    RI::CabeceraPagina(1);
    RI::Fuente("Arial", 10, "");
    const std::string largo(200, 'm');
    RI::ImprimeParrafo(largo, 1, 0.5f);
    RI::ImprimeParrafo("siguiente", 1, 0.5f);
    const auto piezas = deTipo(termina()[0], PrintOp::Text);
    ASSERT_EQ(piezas.size(), 2u);
    const plat::Font arial{"Arial", 10};
    const double disponible = (20.9982 - 1) * Cm;
    EXPECT_LT(plat::headless::textWidthTwips(arial, piezas[0].text), disponible);
    EXPECT_GE(plat::headless::textWidthTwips(arial, piezas[0].text + "m"), disponible);
    EXPECT_EQ(piezas[1].text, "siguiente");
    EXPECT_NEAR(piezas[1].y1 / Cm, 5.0, Tolerancia);
}

TEST_F(Informe, AjustaAnchoKeepsTheLongestBeginningNarrowerThanTheWidth) {
    RI::CabeceraPagina(1);
    RI::Fuente("Courier New", 10, "");
    const double caracter = plat::printer().textWidth("x");
    EXPECT_EQ(RI::AjustaAncho("abcdef", static_cast<float>(caracter * 6)), "abcdef");
    EXPECT_EQ(RI::AjustaAncho("abcdef", static_cast<float>(caracter * 3.5)), "abc");
    EXPECT_EQ(RI::AjustaAncho("ñáéíóú", static_cast<float>(caracter * 2.5)), "ñá");
    EXPECT_EQ(RI::AjustaAncho("abc", -1), "");
    plat::printer().killDoc();
}

TEST_F(Informe, PageBreakInTheMiddleOfAParagraph) {
    RI::CabeceraPagina(1, "TÍTULO");
    RI::Fuente("Courier New", 10, "");
    RI::PosicionaXY(2, 10);
    RI::ImprimeParrafo("antes $Ndurante$Pdespués", 2, 0.5f);
    EXPECT_DOUBLE_EQ(y(), 5.0);
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(textos(paginas[0]), (std::vector<Texto>{{"TÍTULO"}, {"antes "}, {"durante", true}}));
    // The new sheet has the header without title, and the text goes on at (x, 4.5) in the report's font.
    EXPECT_TRUE(deTipo(paginas[1], PrintOp::Box).empty());
    EXPECT_EQ(deTipo(paginas[1], PrintOp::Line).size(), 2u);
    const auto despues = deTipo(paginas[1], PrintOp::Text);
    ASSERT_EQ(despues.size(), 1u);
    EXPECT_EQ(despues[0].text, "después");
    EXPECT_EQ(despues[0].font, (plat::Font{"Courier New", 10}));
    EXPECT_NEAR(despues[0].x1 / Cm, 2, Tolerancia);
    EXPECT_NEAR(despues[0].y1 / Cm, 4.5, Tolerancia);
}

TEST_F(Informe, LowerCasePageMarkStartsANewSheetToo) {
    RI::CabeceraPagina(1);
    RI::ImprimeParrafo("antes$pdespués", 2, 0.5f);
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(textos(paginas[0]), std::vector<Texto>{{"antes"}});
    EXPECT_EQ(textos(paginas[1]), std::vector<Texto>{{"después"}});
}

TEST_F(Informe, APieceBeyondTheLimitStartsANewSheetFirst) {
    RI::CabeceraPagina(1);
    RI::PosicionaXY(5, 25.7f);
    RI::ImprimeLinea("uno");
    RI::ImprimeLinea("dos");
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_TRUE(deTipo(paginas[0], PrintOp::Text).empty());
    const auto piezas = deTipo(paginas[1], PrintOp::Text);
    ASSERT_EQ(piezas.size(), 2u);
    EXPECT_EQ(piezas[0].x1, 0);
    EXPECT_NEAR(piezas[0].y1 / Cm, 4.5, Tolerancia);
    EXPECT_NEAR(piezas[1].x1, plat::headless::textWidthTwips({"Arial", 10}, "uno"), 1e-6);
    EXPECT_EQ(piezas[1].y1, piezas[0].y1);
}

TEST_F(Informe, PageBreaksOnlyWhenAParagraphStartsBeyondTheLimit) {
    RI::CabeceraPagina(1);
    RI::Fuente("Arial", 12, "");
    RI::PosicionaXY(0, 25.5f);
    EXPECT_FALSE(RI::FinDePagina());
    RI::ImprimeParrafo("última", 1, 0.5f);
    EXPECT_TRUE(RI::FinDePagina());
    RI::ImprimeParrafo("primera", 1, 0.5f);
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(textos(paginas[0]), std::vector<Texto>{{"última"}});
    const auto primera = deTipo(paginas[1], PrintOp::Text);
    ASSERT_EQ(primera.size(), 1u);
    EXPECT_NEAR(primera[0].y1 / Cm, 4.5, Tolerancia);
    EXPECT_EQ(primera[0].font, (plat::Font{"Arial", 12}));
}

TEST_F(Informe, AParagraphOfBlanksPrintsNothingButMovesDown) {
    RI::CabeceraPagina(1);
    RI::PosicionaXY(0, 8);
    RI::ImprimeParrafo("   ", 1, 1);
    EXPECT_DOUBLE_EQ(y(), 9);
    RI::PosicionaXY(0, 26);
    RI::ImprimeParrafo(" ", 1, 1);
    EXPECT_DOUBLE_EQ(y(), 5.5);
    const auto paginas = termina();
    ASSERT_EQ(paginas.size(), 2u);
    for (const auto& pagina : paginas) EXPECT_TRUE(deTipo(pagina, PrintOp::Text).empty());
}

TEST_F(Informe, ATextOfSeveralLinesPrintsOneParagraphALine) {
    RI::CabeceraPagina(1);
    RI::PosicionaXY(0, 8);
    RI::ImprimeLineas("Uno\r\n\r\n$NDos$n\r\nTres", 1, 0.5f);
    EXPECT_DOUBLE_EQ(y(), 10);  // four lines, the empty one included
    RI::ImprimeLineas("Cuatro\r\n", 1, 0.5f);
    EXPECT_DOUBLE_EQ(y(), 10.5);  // nothing after the last line break
    const auto paginas = termina();
    const auto t = textos(paginas[0]);
    ASSERT_GE(t.size(), 4u);
    EXPECT_EQ(std::vector<Texto>(t.end() - 4, t.end()),
              (std::vector<Texto>{{"Uno"}, {"Dos", true}, {"Tres"}, {"Cuatro"}}));
}

TEST_F(Informe, FuenteRemembersWhatItSets) {
    RI::CabeceraPagina(1);
    RI::Fuente("Courier New", 11, "ns");
    EXPECT_FALSE(plat::printer().font().bold);
    EXPECT_FALSE(plat::printer().font().underline);
    RI::Fuente(std::nullopt, std::nullopt, "NS");
    const auto& e = RI::Estado();
    EXPECT_EQ(e.FuenteNombre, "Courier New");
    EXPECT_EQ(e.FuenteTamano, 11);
    EXPECT_TRUE(e.FuenteNegrita);
    EXPECT_TRUE(e.FuenteSubrayado);
    RI::Fuente("Arial");
    EXPECT_EQ(e.FuenteTamano, 11);
    EXPECT_TRUE(e.FuenteNegrita);
    // The header prints its own title font, then gives back the report's.
    RI::CabeceraPagina();
    EXPECT_EQ(plat::printer().font(), (plat::Font{"Arial", 11, true, false, true}));
    plat::printer().killDoc();
}

TEST_F(Informe, SecondReportOnOtherPaperKeepsTheFirstLineWidth) {
    RI::CabeceraPagina(1, "PRIMERO");
    termina();
    backend.paperWidth = 12240;
    backend.paperHeight = 15840;
    RI::CabeceraPagina(1, "SEGUNDO");
    const auto& e = RI::Estado();
    EXPECT_NEAR(e.AnchoPagina, 12240 / Cm, Tolerancia);
    EXPECT_NEAR(e.AltoPagina, 15840 / Cm - 0.5, Tolerancia);
    EXPECT_NEAR(e.AnchoLinea, 20.9982, Tolerancia);
    const auto reglas = deTipo(termina()[0], PrintOp::Line);
    ASSERT_EQ(reglas.size(), 2u);
    EXPECT_NEAR(reglas[1].y1 / Cm, 15840 / Cm - 0.5 - 2.8, Tolerancia);
    for (const auto& regla : reglas) EXPECT_NEAR(regla.x2 / Cm, 20.9982, Tolerancia);
}

TEST_F(Informe, APrinterFailureReachesTheCaller) {
    backend.failNextJob = true;
    RI::CabeceraPagina(1, "T");
    RI::ImprimeParrafo("texto", 1, 0.5f);
    EXPECT_THROW(plat::printer().endDoc(), plat::RuntimeError);
}

}  // namespace

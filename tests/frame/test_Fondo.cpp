/*
 * Tests the catalogue window over bibl.txt. In that file, "#A:n@caption" lines name the chapter
 * buttons 1 to 8, "#n title" lines start entries of chapter n, other lines form the current
 * entry's summary, and "#FIN" ends the file. The fixture writes the given lines joined with CRLF
 * and converted to code page 1252, opens a fresh FondoFrm, and reads back the list of titles and
 * the set of visible chapter buttons. The cases cover the end line, byte-order marks and leading
 * blank lines, malformed chapter and entry lines, missing, empty or unreadable files, line ends,
 * and the shipped catalogue.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/FondoFrm.h"
#include "platform/Backend.h"
#include "platform/CodePage.h"
#include "test_ProgramaCarpeta.h"

namespace {

class FondoTest : public CarpetaPrograma {
protected:
    // Each line gets CRLF, the last one included, before the whole text is converted to code page
    // 1252.
    FondoFrm& abre(const std::vector<std::string>& lineas) {
        std::string contenido;
        for (const auto& l : lineas) contenido += l + "\r\n";
        escribe("bibl.txt", plat::CodePage::toCp1252(contenido));
        return abre();
    }
    FondoFrm& abre() {
        ventana = std::make_unique<FondoFrm>();
        ventana->Inicia();
        ventana->show();
        return *ventana;
    }
    // Titles in list order, as shown for the chapter currently chosen.
    std::vector<std::string> lista() const {
        std::vector<std::string> r;
        for (int i = 0; i < ventana->FondoLista.listCount(); ++i) r.push_back(ventana->FondoLista.list(i));
        return r;
    }
    // Numbers of the visible chapter buttons among 1 to 8, in ascending order.
    std::vector<int> botones() const {
        std::vector<int> r;
        for (int n = 1; n <= 8; ++n)
            if (ventana->FondoCap[n].visible()) r.push_back(n);
        return r;
    }
    std::unique_ptr<FondoFrm> ventana;
};

TEST_F(FondoTest, OneChapterWithTwoTitles) {
    FondoFrm& v = abre({"#A:1@Seguridad Social", "#1 Primer título", "línea uno", "línea dos", "#1 Segundo título",
                        "otra línea", "#FIN"});
    EXPECT_EQ(v.caption(), "Fondo Editorial Velbor");
    EXPECT_EQ(v.Fondo.width(), 9600);
    EXPECT_EQ(v.left(), 0);
    EXPECT_EQ(botones(), std::vector<int>{1});
    EXPECT_EQ(v.FondoCap[1].caption(), "Seguridad Social");
    EXPECT_EQ(lista(), (std::vector<std::string>{"Primer título", "Segundo título"}));
    // Opening selects the first title, so its summary and the picture from fondo1.bmp show at
    // once. Each summary line keeps its CRLF.
    EXPECT_EQ(v.FondoLista.listIndex(), 0);
    EXPECT_EQ(v.FondoTxt.text(), "línea uno\r\nlínea dos\r\n");
    EXPECT_EQ(v.FondoImg.picture(), plat::Files::resolve((carpeta_ / "fondo1.bmp").string()).string());
    // Choosing the second title swaps in only that entry's own text.
    v.FondoLista.userChoose(1);
    EXPECT_EQ(v.FondoTxt.text(), "otra línea\r\n");
}

TEST_F(FondoTest, TheEndLineDecidesWhatIsStored) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> lineas;
        std::vector<std::string> titulos;
    };
    // Without #FIN the entry still being read is dropped. Nothing after a #FIN is read, and #FINAL
    // ends the file too. The chapter 2 entry is left out of the listed titles.
    const Caso casos[] = {
        {"without #FIN the last entry is lost", {"#1 Uno", "a", "#1 Dos", "b"}, {"Uno"}},
        {"#FIN in the middle ends the reading", {"#1 Uno", "a", "#FIN", "#1 Dos", "b", "#FIN"}, {"Uno"}},
        {"#FINAL counts as an end line", {"#1 Uno", "#FINAL"}, {"Uno"}},
        {"titles keep the file's order", {"#1 B", "#2 X", "#1 A", "#1 C", "#FIN"}, {"B", "A", "C"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Reset for each case, so each case sees only its own messages.
        ui->reset();
        abre(c.lineas);
        EXPECT_EQ(lista(), c.titulos);
        // A file without its end line was cut: the window says so and shows what it read.
        const bool cortado = std::string(c.nombre).starts_with("without");
        EXPECT_EQ(mensajes(), cortado ? std::vector<std::string>{"El fichero bibl.txt está dañado: termina sin la línea #FIN."}
                                      : std::vector<std::string>{});
    }
}

// A catalogue saved by an editor as UTF-8 (its byte-order mark first), or with blank lines before its
// first line, shows every chapter and the first title's summary at the top of its box.
TEST_F(FondoTest, AByteOrderMarkOrBlankLinesFirstLoseNothing) {
    const std::string catalogo = "#A:1@Seguridad Social\r\n#1 Guía\r\nPrimera línea\r\n#FIN\r\n";
    std::string blancas;
    // The second file starts with 100000 empty CRLF lines. The first keeps its UTF-8 text after
    // the mark, unconverted.
    for (int i = 0; i < 100000; ++i) blancas += "\r\n";
    for (const std::string& contenido : {"\xEF\xBB\xBF" + catalogo, blancas + plat::CodePage::toCp1252(catalogo)}) {
        ui->reset();
        escribe("bibl.txt", contenido);
        FondoFrm& v = abre();
        EXPECT_EQ(botones(), std::vector<int>{1});
        EXPECT_EQ(v.FondoCap[1].caption(), "Seguridad Social");
        EXPECT_EQ(lista(), std::vector<std::string>{"Guía"});
        EXPECT_EQ(v.FondoTxt.text(), "Primera línea\r\n");
        EXPECT_EQ(mensajes(), std::vector<std::string>{});
    }
}

TEST_F(FondoTest, ChapterLines) {
    FondoFrm& v = abre({"#A:0@Cero", "#A:9@Nueve", "#A:10@Diez", "#A:x@Letra", "#A:3@Primera", "#A:3@Segunda",
                        "#A:5", "#A:2@Con @ dentro", "#FIN"});
    EXPECT_EQ(botones(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(v.FondoCap[3].caption(), "Segunda");
    EXPECT_EQ(v.FondoCap[5].caption(), "");
    EXPECT_EQ(v.FondoCap[2].caption(), "Con @ dentro");
    EXPECT_EQ(mensajes(), std::vector<std::string>{"El fichero bibl.txt está dañado: la línea 4 no tiene un número de capítulo."});
}

// A chapter number in another format is told, and the rest of the catalogue read as it stands.
TEST_F(FondoTest, AChapterNumberInAnotherFormatIsTold) {
    FondoFrm& v = abre({"#A:1@Uno", "#A:2.0@Punto", "#A:3,0@Coma", "#A: 4 @Cuatro", "#1 Título", "texto", "#FIN"});
    EXPECT_EQ(botones(), (std::vector<int>{1, 4}));
    EXPECT_EQ(v.FondoCap[4].caption(), "Cuatro");
    EXPECT_EQ(lista(), std::vector<std::string>{"Título"});
    EXPECT_EQ(mensajes(), std::vector<std::string>{"El fichero bibl.txt está dañado: la línea 2 no tiene un número de capítulo."});
}

TEST_F(FondoTest, EntryHeadersAndTextLines) {
    // "#1-Primero" shows a header may take "-" after its number. The blank line stays in the text
    // as a bare CRLF.
    FondoFrm& v = abre({"texto suelto", "#1-Primero", "", "#A:2@Otro capítulo", "sigue", "#2 Título del dos", "uno",
                        "dos", "tres", "#x Sin capítulo", "#9 Nueve", "#", "#FIN"});
    const auto& e = v.Entradas();
    ASSERT_EQ(e.size(), 5u);
    // Text before the first header starts the first entry; a chapter line does not interrupt it.
    EXPECT_EQ(e[0].Titulo, "Primero");
    EXPECT_EQ(e[0].Capitulo, 1);
    EXPECT_EQ(e[0].Texto, "texto suelto\r\n\r\nsigue\r\n");
    EXPECT_EQ(e[1].Titulo, "Título del dos");
    EXPECT_EQ(e[1].Capitulo, 2);
    EXPECT_EQ(e[1].Texto, "uno\r\ndos\r\ntres\r\n");
    EXPECT_EQ(e[2].Capitulo, 0);  // not a digit: stored, never listed
    EXPECT_EQ(e[3].Capitulo, 9);
    // A bare "#" still starts an entry, with an empty title.
    EXPECT_EQ(e[4].Titulo, "");
    // Clicking chapter 2 lists only its entries and shows the first one's text.
    v.FondoCap[2].userClick();
    EXPECT_EQ(lista(), std::vector<std::string>{"Título del dos"});
    EXPECT_EQ(v.FondoTxt.text(), "uno\r\ndos\r\ntres\r\n");
    EXPECT_EQ(v.FondoLista.itemData(0), 2);
}

TEST_F(FondoTest, AMissingOrUnreadableCatalogueIsNamedAndTheWindowOpensEmpty) {
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"missing", [] {}, "No se encuentra el fichero bibl.txt."},
        {"empty", [this] { escribe("bibl.txt", ""); }, "El fichero bibl.txt está vacío."},
        {"a folder in its place", [this] { std::filesystem::create_directory(carpeta_ / "bibl.txt"); },
         "No se puede leer el fichero bibl.txt: en su lugar hay una carpeta."},
    };
    // Without fondo1.bmp the picture stays empty in every case.
    std::filesystem::remove(carpeta_ / "fondo1.bmp");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui->reset();
        // remove_all, because the previous case may have left a folder there.
        std::filesystem::remove_all(carpeta_ / "bibl.txt");
        c.prepara();
        FondoFrm& v = abre();
        EXPECT_TRUE(botones().empty());
        EXPECT_TRUE(lista().empty());
        EXPECT_EQ(v.FondoTxt.text(), "");
        EXPECT_EQ(v.FondoImg.pictureWidth(), 0);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].text, c.mensaje);
        EXPECT_EQ(cajas()[0].title, "Comunicación de error");
    }
    // A chapter with a button but no entries gives an empty list and no text, without any message.
    ui->reset();
    std::filesystem::remove_all(carpeta_ / "bibl.txt");
    abre({"#A:4@Vacío", "#FIN"});
    ventana->FondoCap[4].userClick();
    EXPECT_TRUE(lista().empty());
    EXPECT_EQ(ventana->FondoTxt.text(), "");
    EXPECT_EQ(mensajes(), std::vector<std::string>{});
}

TEST_F(FondoTest, LineEndsLfOrCrLf) {
    // A bare LF also ends a line, and the summary is shown with CRLF either way.
    for (const std::string fin : {"\r\n", "\n"}) {
        escribe("bibl.txt", plat::CodePage::toCp1252("#A:1@Uno" + fin + "#1 Título" + fin + "texto" + fin + "#FIN" + fin));
        abre();
        EXPECT_EQ(ventana->FondoCap[1].caption(), "Uno");
        EXPECT_EQ(lista(), std::vector<std::string>{"Título"});
        EXPECT_EQ(ventana->FondoTxt.text(), "texto\r\n");
    }
}

TEST_F(FondoTest, TheShippedCatalogueOffersEightChapters) {
    // No bibl.txt is written here: the catalogue already in the program folder is read.
    FondoFrm& v = abre();
    EXPECT_EQ(botones(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        v.FondoCap[n].userClick();
        EXPECT_FALSE(lista().empty());
        EXPECT_FALSE(v.FondoTxt.text().empty());
        EXPECT_GT(v.FondoImg.pictureWidth(), 0);
    }
    // The exit button hides the window.
    v.FondoBotonExit.userClick();
    EXPECT_FALSE(v.isVisible());
}

}  // namespace

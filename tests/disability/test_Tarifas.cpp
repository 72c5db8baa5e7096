/*
 * Tests the lookups Tarifa1 to Tarifa9 against the shipped .nom tables. Each test works in the
 * temporary folder from CarpetaTemporal, copies in the tables it needs, and compares a lookup with
 * the value ValorEnFichero reads straight from the file in CALC_DATA_DIR at the expected line and
 * column. SetUp resets the program folder and EdadMaximaDescendientes, the global that picks a
 * column of tarif4 and tarif9, so tests that change it still start from 21. Other tests check that
 * keys outside a table give 0, that missing or damaged files raise named errors, and that file
 * names match in any case. The rest check the factors against annuities-due at 5 % worked out here
 * from survival probabilities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "disability/CapitalizacionTarifas.h"
#include "frame/Arranque.h"
#include "platform/Files.h"
#include "platform/RuntimeError.h"

using namespace Capitalizacion;

namespace {

// The 19 files a lookup can open, spelled as in CALC_DATA_DIR; copiaTablas passes each to
// copiaDatos.
const std::vector<std::string> Ficheros = {
    "tarif1.nom",  "tarif2.nom",  "tarif3.nom",  "tarif4.nom",  "tarif5.nom",  "tarif6.nom",  "tarif7.nom",
    "tarif9.nom",  "Tarif8A.NOM", "Tarif8B.NOM", "Tarif8C.NOM", "Tarif8d.NOM", "Tarif8e.NOM", "Tarif8f.NOM",
    "Tarif8g.NOM", "Tarif8h.NOM", "Tarif8i.NOM", "Tarif8j.NOM", "Tarif8k.NOM"};

// Value `columna` of line `linea` of a shipped table, read here as plain text.
float ValorEnFichero(const std::string& fichero, int linea, int columna) {
    // Binary mode keeps the CRLF line ends in the text, and the scan below splits on them.
    std::ifstream f(std::string(CALC_DATA_DIR) + "/" + fichero, std::ios::binary);
    std::stringstream todo;
    todo << f.rdbuf();
    const std::string texto = todo.str();
    std::size_t desde = 0;
    // Skips linea − 1 lines, since each pass moves just past the next CRLF; so linea is 1-based.
    for (int k = 1; k < linea; ++k) desde = texto.find("\r\n", desde) + 2;
    const std::string renglon = texto.substr(desde, texto.find("\r\n", desde) - desde);
    // A row is a key followed by 9-character fields, so the key width follows from the row length.
    // A 2-character key with 21 fields gives 191 characters, and 189 % 9 + 2 = 2. A 3-character
    // key gives 192, and 190 % 9 + 2 = 3.
    const std::size_t anchoClave = (renglon.size() - 2) % 9 + 2;  // 2- or 3-character keys
    // Column 1 starts right after the key. For example, a 3-character key and column 4 give the 9
    // characters from offset 3 + 27 = 30.
    std::string campo = renglon.substr(anchoClave + 9 * static_cast<std::size_t>(columna - 1), 9);
    // The tables write decimals with a comma, but std::stod here expects a point.
    for (char& c : campo)
        if (c == ',') c = '.';
    return static_cast<float>(std::stod(campo));
}

// The fixture copies no table by itself; tests that need tables call copiaTablas or copiaDatos,
// and the missing-file test relies on having none.
class TarifasTest : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // Every test except TheProgramFolderHoldsTheTables keeps this empty and relies on the
        // tables copied into the temporary folder.
        Arranque::CarpetaPrograma.clear();
        // Several tests change this global. Resetting it here gives each test the limit 21, which
        // reads column 1 of tarif4 and tarif9.
        EdadMaximaDescendientes = 21;
    }
    void copiaTablas() {
        for (const auto& f : Ficheros) copiaDatos(f);
    }
    static void escribe(const std::string& nombre, const std::string& contenido) {
        // Writes the exact bytes, relative to the current folder. The damage test removes carpeta_
        // / nombre first and then expects the lookup to see what was written here.
        std::ofstream(nombre, std::ios::binary) << contenido;
    }
};

// One expected read: the lookup to run, and the file, 1-based line and 1-based column whose value
// it must return.
struct Lectura {
    const char* caso;
    std::function<float()> busca;
    const char* fichero;
    int linea;
    int columna;
};

TEST_F(TarifasTest, EachLookupReadsItsLineAndColumn) {
    copiaTablas();
    const std::vector<Lectura> casos = {
        {"Tarifa1(0)", [] { return Tarifa1(0); }, "tarif1.nom", 1, 1},
        {"Tarifa1(104)", [] { return Tarifa1(104); }, "tarif1.nom", 105, 1},
        {"Tarifa1(30.5) rounds the line 31.5 to 32", [] { return Tarifa1(30.5); }, "tarif1.nom", 32, 1},
        {"Tarifa1(29.5) rounds the line 30.5 to 30", [] { return Tarifa1(29.5); }, "tarif1.nom", 30, 1},
        {"Tarifa1(104.2) reads the line of 104", [] { return Tarifa1(104.2); }, "tarif1.nom", 105, 1},
        {"Tarifa2(102)", [] { return Tarifa2(102); }, "tarif2.nom", 103, 1},
        {"Tarifa3(16, 0)", [] { return Tarifa3(16, 0); }, "tarif3.nom", 1, 1},
        {"Tarifa3(40, 6)", [] { return Tarifa3(40, 6); }, "tarif3.nom", 25, 7},
        {"Tarifa3(70, 6)", [] { return Tarifa3(70, 6); }, "tarif3.nom", 55, 7},
        {"Tarifa3(40, 6.4): column of 6", [] { return Tarifa3(40, 6.4); }, "tarif3.nom", 25, 7},
        {"Tarifa3(40, 7) is Tarifa2(47)", [] { return Tarifa3(40, 7); }, "tarif2.nom", 48, 1},
        {"Tarifa3(40, 6.5): column of 6", [] { return Tarifa3(40, 6.5); }, "tarif3.nom", 25, 7},
        {"Tarifa3(15.6, 0): line of 16", [] { return Tarifa3(15.6, 0); }, "tarif3.nom", 1, 1},
        // Past its last age the worker's term is the whole-life annuity at the age reached.
        {"Tarifa3(71, 0) is Tarifa2(71)", [] { return Tarifa3(71, 0); }, "tarif2.nom", 72, 1},
        {"Tarifa3(71, 2) is Tarifa2(73)", [] { return Tarifa3(71, 2); }, "tarif2.nom", 74, 1},
        {"Tarifa3(70.5, 0) is Tarifa2(70.5)", [] { return Tarifa3(70.5, 0); }, "tarif2.nom", 72, 1},
        {"Tarifa4(0)", [] { return Tarifa4(0); }, "tarif4.nom", 1, 1},
        {"Tarifa4(5)", [] { return Tarifa4(5); }, "tarif4.nom", 6, 1},
        {"Tarifa4(23)", [] { return Tarifa4(23); }, "tarif4.nom", 24, 1},
        {"Tarifa4(23.5): line of 23", [] { return Tarifa4(23.5); }, "tarif4.nom", 24, 1},
        {"Tarifa5(12, 1)", [] { return Tarifa5(12, 1); }, "tarif5.nom", 1, 1},
        {"Tarifa5(70, 21)", [] { return Tarifa5(70, 21); }, "tarif5.nom", 59, 21},
        {"Tarifa5(30, 10.5): column of 10", [] { return Tarifa5(30, 10.5); }, "tarif5.nom", 19, 10},
        {"Tarifa5(71, 1): the first age past 70", [] { return Tarifa5(71, 1); }, "tarif5.nom", 60, 1},
        {"Tarifa5(104, 21)", [] { return Tarifa5(104, 21); }, "tarif5.nom", 93, 21},
        {"Tarifa5(104.25, 1): line of 104", [] { return Tarifa5(104.25, 1); }, "tarif5.nom", 93, 1},
        {"Tarifa5(70, 0.9): column of 1", [] { return Tarifa5(70, 0.9); }, "tarif5.nom", 59, 1},
        // Deferred by no year: the whole-life annuity.
        {"Tarifa5(70, 0.5) is Tarifa1(70)", [] { return Tarifa5(70, 0.5); }, "tarif1.nom", 71, 1},
        {"Tarifa5(12, 0) is Tarifa1(12)", [] { return Tarifa5(12, 0); }, "tarif1.nom", 13, 1},
        {"Tarifa6(12, 0)", [] { return Tarifa6(12, 0); }, "tarif6.nom", 1, 1},
        {"Tarifa6(70, 20)", [] { return Tarifa6(70, 20); }, "tarif6.nom", 59, 21},
        {"Tarifa6(70.5, 0) rounds the line 59.5 to 60", [] { return Tarifa6(70.5, 0); }, "tarif6.nom", 60, 1},
        {"Tarifa6(104, 20)", [] { return Tarifa6(104, 20); }, "tarif6.nom", 93, 21},
        {"Tarifa7(0, 0)", [] { return Tarifa7(0, 0); }, "tarif7.nom", 1, 1},
        {"Tarifa7(22, 22)", [] { return Tarifa7(22, 22); }, "tarif7.nom", 23, 23},
        {"Tarifa7(5, 20)", [] { return Tarifa7(5, 20); }, "tarif7.nom", 21, 6},
        // 22 years and 1 month beside 9 years and 5 months: the line of 22, the column of 9.
        {"Tarifa7(265 / 12, 113 / 12)", [] { return Tarifa7(265 / 12.0, 113 / 12.0); }, "tarif7.nom", 23, 10},
        {"Tarifa7(113 / 12, 265 / 12)", [] { return Tarifa7(113 / 12.0, 265 / 12.0); }, "tarif7.nom", 23, 10},
        {"Tarifa8(40, 3)", [] { return Tarifa8(40, 3); }, "Tarif8A.NOM", 41, 4},
        {"Tarifa8(103, 0)", [] { return Tarifa8(103, 0); }, "Tarif8A.NOM", 104, 1},
        {"Tarifa8(104, 0)", [] { return Tarifa8(104, 0); }, "Tarif8A.NOM", 105, 1},
        {"Tarifa8(40, 6)", [] { return Tarifa8(40, 6); }, "Tarif8B.NOM", 35, 1},
        {"Tarifa8(17, 17)", [] { return Tarifa8(17, 17); }, "Tarif8B.NOM", 12, 12},
        {"Tarifa8(29, 60)", [] { return Tarifa8(29, 60); }, "Tarif8C.NOM", 43, 12},
        {"Tarifa8(35, 30)", [] { return Tarifa8(35, 30); }, "Tarif8d.NOM", 6, 1},
        {"Tarifa8(47, 47)", [] { return Tarifa8(47, 47); }, "Tarif8e.NOM", 12, 12},
        {"Tarifa8(102, 50)", [] { return Tarifa8(102, 50); }, "Tarif8f.NOM", 55, 3},
        {"Tarifa8(50, 102)", [] { return Tarifa8(50, 102); }, "Tarif8f.NOM", 55, 3},
        {"Tarifa8(65, 80)", [] { return Tarifa8(65, 80); }, "Tarif8g.NOM", 27, 12},
        {"Tarifa8(71, 66)", [] { return Tarifa8(71, 66); }, "Tarif8h.NOM", 6, 1},
        {"Tarifa8(103, 83)", [] { return Tarifa8(103, 83); }, "Tarif8i.NOM", 32, 12},
        {"Tarifa8(89, 89)", [] { return Tarifa8(89, 89); }, "Tarif8j.NOM", 6, 6},
        {"Tarifa8(86, 101)", [] { return Tarifa8(86, 101); }, "Tarif8j.NOM", 18, 3},
        {"Tarifa8(100, 100)", [] { return Tarifa8(100, 100); }, "Tarif8k.NOM", 11, 11},
        {"Tarifa8(103, 90)", [] { return Tarifa8(103, 90); }, "Tarif8k.NOM", 14, 1},
        {"Tarifa8(99, 101)", [] { return Tarifa8(99, 101); }, "Tarif8k.NOM", 12, 10},
        {"Tarifa8(100, 104)", [] { return Tarifa8(100, 104); }, "Tarif8k.NOM", 15, 11},
        {"Tarifa8(104.25, 100.5): line of 104, column of 100", [] { return Tarifa8(104.25, 100.5); }, "Tarif8k.NOM", 15, 11},
        // A younger age between two bands takes the band of its column, rounded halves to even.
        {"Tarifa8(40, 5.5): band of 6", [] { return Tarifa8(40, 5.5); }, "Tarif8B.NOM", 35, 1},
        {"Tarifa8(40, 17.25): band of 17", [] { return Tarifa8(40, 17.25); }, "Tarif8B.NOM", 35, 12},
        {"Tarifa8(40, 17.5): band of 18", [] { return Tarifa8(40, 17.5); }, "Tarif8C.NOM", 23, 1},
        {"Tarifa8(40, 4.5): band of 4", [] { return Tarifa8(40, 4.5); }, "Tarif8A.NOM", 41, 5},
        {"Tarifa8(5.5, 5.5): first line of the band of 6", [] { return Tarifa8(5.5, 5.5); }, "Tarif8B.NOM", 1, 1},
        {"Tarifa9(0)", [] { return Tarifa9(0); }, "tarif9.nom", 1, 1},
        {"Tarifa9(22)", [] { return Tarifa9(22); }, "tarif9.nom", 23, 1},
        {"Tarifa9(265 / 12): line of 22", [] { return Tarifa9(265 / 12.0); }, "tarif9.nom", 23, 1},
    };
    for (const auto& c : casos) {
        // The expected value comes from this file's own parser reading CALC_DATA_DIR, so it does
        // not depend on the lookup's reading code.
        const float esperado = ValorEnFichero(c.fichero, c.linea, c.columna);
        EXPECT_FLOAT_EQ(c.busca(), esperado) << c.caso;
    }
}

TEST_F(TarifasTest, DescendantsAgeLimitChoosesTheColumn) {
    copiaTablas();
    const std::vector<std::pair<std::int32_t, int>> casos = {{21, 1}, {23, 2}, {0, 2}};
    for (const auto& [limite, columna] : casos) {
        EdadMaximaDescendientes = limite;
        EXPECT_FLOAT_EQ(Tarifa4(5), ValorEnFichero("tarif4.nom", 6, columna)) << limite;
        EXPECT_FLOAT_EQ(Tarifa9(5), ValorEnFichero("tarif9.nom", 6, columna)) << limite;
    }
}

// A two-life lookup orders its ages before it tests them: the typing order changes nothing.
TEST_F(TarifasTest, EveryYoungerAgeUpTo100FindsATarif8ValueInEitherOrder) {
    copiaTablas();
    // Steps of 0.25 are exact in binary, so menor reaches exactly 100 and the band edges are hit
    // on the nose.
    for (double menor = 0; menor <= 100; menor += 0.25) {
        // Older ages tried: equal, a quarter or a half above (the half tests rounding to even),
        // 21.5 years on capped at the last age 104, and 104 itself.
        for (double mayor : {menor, menor + 0.25, menor + 0.5, std::min(menor + 21.5, 104.0), 104.0}) {
            const float valor = Tarifa8(mayor, menor);
            // A positive value shows that some band file and cell was found; a key outside the
            // tables would give 0.
            EXPECT_GT(valor, 0.0f) << mayor << ", " << menor;
            // Exact equality: both argument orders must land on the same cell.
            EXPECT_EQ(Tarifa8(menor, mayor), valor) << menor << ", " << mayor;
        }
    }
    // Tarifa7's ages run to 22; 22.25 still rounds to 22, and 22.25 as the older age is also tried
    // in both orders.
    for (double menor = 0; menor <= 22; menor += 0.25) {
        for (double mayor : {menor, std::min(menor + 7.25, 22.0), 22.0, 22.25})
            EXPECT_EQ(Tarifa7(menor, mayor), Tarifa7(mayor, menor)) << menor << ", " << mayor;
    }
}

TEST_F(TarifasTest, ArgumentsOutsideTheTablesGiveZero) {
    copiaTablas();
    // Limit 23 makes tarif4 and tarif9 read column 2 for their cases here.
    EdadMaximaDescendientes = 23;
    const std::vector<std::pair<const char*, std::function<float()>>> casos = {
        {"Tarifa1(105)", [] { return Tarifa1(105); }},
        {"Tarifa1(-1)", [] { return Tarifa1(-1); }},
        {"Tarifa1(104.5): line of 105", [] { return Tarifa1(104.5); }},
        {"Tarifa1(-0.5): line of -1 (halves to even)", [] { return Tarifa1(-0.5); }},
        {"Tarifa2(103)", [] { return Tarifa2(103); }},
        {"Tarifa3(15.4, 0): line of 15", [] { return Tarifa3(15.4, 0); }},
        {"Tarifa3(15.5, 0): line 0.5, to the even 0", [] { return Tarifa3(15.5, 0); }},
        {"Tarifa3(30, -1)", [] { return Tarifa3(30, -1); }},
        {"Tarifa3(70, 40): Tarifa2(110)", [] { return Tarifa3(70, 40); }},
        {"Tarifa3(101, 2): Tarifa2(103)", [] { return Tarifa3(101, 2); }},
        {"Tarifa4(24)", [] { return Tarifa4(24); }},
        {"Tarifa4(-0.5)", [] { return Tarifa4(-0.5); }},
        {"Tarifa5(12, 21.5)", [] { return Tarifa5(12, 21.5); }},
        {"Tarifa5(12, -1)", [] { return Tarifa5(12, -1); }},
        {"Tarifa5(11, 5)", [] { return Tarifa5(11, 5); }},
        {"Tarifa5(105, 0): Tarifa1(105)", [] { return Tarifa5(105, 0); }},
        {"Tarifa6(12, 21)", [] { return Tarifa6(12, 21); }},
        {"Tarifa5(104.5, 1)", [] { return Tarifa5(104.5, 1); }},
        {"Tarifa6(104.5, 0)", [] { return Tarifa6(104.5, 0); }},
        {"Tarifa7(23, 0)", [] { return Tarifa7(23, 0); }},
        {"Tarifa7(0, 22.5): the older age rounds to 23", [] { return Tarifa7(0, 22.5); }},
        {"Tarifa7(3, -1)", [] { return Tarifa7(3, -1); }},
        {"Tarifa8(105, 0)", [] { return Tarifa8(105, 0); }},
        {"Tarifa8(100, 104.5)", [] { return Tarifa8(100, 104.5); }},
        {"Tarifa8(0, -1)", [] { return Tarifa8(0, -1); }},
        {"Tarifa8(102, 101): no column for a younger age past 100", [] { return Tarifa8(102, 101); }},
        {"Tarifa9(23)", [] { return Tarifa9(23); }},
        {"Tarifa9(22.5): line of 23", [] { return Tarifa9(22.5); }},
        {"Tarifa9(-1)", [] { return Tarifa9(-1); }},
    };
    // Each case must return exactly 0 rather than throw. Every table is present, so 0 means the
    // key was judged outside its table.
    for (const auto& [caso, busca] : casos) EXPECT_EQ(busca(), 0.0f) << caso;
}

// Only these two files exist, each with its case changed, so the lookups succeed only if names
// match regardless of case.
TEST_F(TarifasTest, FileNamesMatchWhateverTheirCase) {
    std::filesystem::copy_file(std::filesystem::path(CALC_DATA_DIR) / "tarif1.nom", carpeta_ / "TARIF1.NOM");
    std::filesystem::copy_file(std::filesystem::path(CALC_DATA_DIR) / "Tarif8k.NOM", carpeta_ / "tarif8K.nom");
    EXPECT_FLOAT_EQ(Tarifa1(60), ValorEnFichero("tarif1.nom", 61, 1));
    EXPECT_FLOAT_EQ(Tarifa8(95, 92), ValorEnFichero("Tarif8k.NOM", 6, 3));
}

// Only tarif2 is copied, into carpeta_. Moving the current folder to the empty subfolder otra
// leaves the program folder as the one place that holds it.
TEST_F(TarifasTest, TheProgramFolderHoldsTheTables) {
    copiaDatos("tarif2.nom");
    // Created relative to the current folder, which the restore below takes to be carpeta_.
    std::filesystem::create_directory("otra");
    plat::Files::setCurrentFolder(carpeta_ / "otra");
    Arranque::CarpetaPrograma = carpeta_;
    EXPECT_FLOAT_EQ(Tarifa2(40), ValorEnFichero("tarif2.nom", 41, 1));
    // Puts back the empty program folder from SetUp and carpeta_ as the current folder.
    Arranque::CarpetaPrograma.clear();
    plat::Files::setCurrentFolder(carpeta_);
}

// One lookup that reads each table, and the line and column it reads.
const std::vector<Lectura> UnaLecturaPorTabla = {
    {"Tarifa1(40)", [] { return Tarifa1(40); }, "tarif1.nom", 41, 1},
    {"Tarifa2(40)", [] { return Tarifa2(40); }, "tarif2.nom", 41, 1},
    {"Tarifa3(40, 2)", [] { return Tarifa3(40, 2); }, "tarif3.nom", 25, 3},
    {"Tarifa4(5)", [] { return Tarifa4(5); }, "tarif4.nom", 6, 1},
    {"Tarifa5(40, 5)", [] { return Tarifa5(40, 5); }, "tarif5.nom", 29, 5},
    {"Tarifa6(40, 5)", [] { return Tarifa6(40, 5); }, "tarif6.nom", 29, 6},
    {"Tarifa7(10, 5)", [] { return Tarifa7(10, 5); }, "tarif7.nom", 11, 6},
    {"Tarifa9(5)", [] { return Tarifa9(5); }, "tarif9.nom", 6, 1},
    {"Tarifa8(40, 3)", [] { return Tarifa8(40, 3); }, "Tarif8A.NOM", 41, 4},
    {"Tarifa8(40, 6)", [] { return Tarifa8(40, 6); }, "Tarif8B.NOM", 35, 1},
    {"Tarifa8(40, 20)", [] { return Tarifa8(40, 20); }, "Tarif8C.NOM", 23, 3},
    {"Tarifa8(40, 30)", [] { return Tarifa8(40, 30); }, "Tarif8d.NOM", 11, 1},
    {"Tarifa8(40, 40)", [] { return Tarifa8(40, 40); }, "Tarif8e.NOM", 5, 5},
    {"Tarifa8(60, 50)", [] { return Tarifa8(60, 50); }, "Tarif8f.NOM", 13, 3},
    {"Tarifa8(60, 60)", [] { return Tarifa8(60, 60); }, "Tarif8g.NOM", 7, 7},
    {"Tarifa8(70, 70)", [] { return Tarifa8(70, 70); }, "Tarif8h.NOM", 5, 5},
    {"Tarifa8(80, 80)", [] { return Tarifa8(80, 80); }, "Tarif8i.NOM", 9, 9},
    {"Tarifa8(90, 85)", [] { return Tarifa8(90, 85); }, "Tarif8j.NOM", 7, 2},
    {"Tarifa8(95, 92)", [] { return Tarifa8(95, 92); }, "Tarif8k.NOM", 6, 3},
};

// The message of the DataFileError that a lookup throws, after checking that it names its file.
std::string Fallo(const Lectura& l) {
    // A lookup that returns instead of throwing yields a text that cannot equal any expected
    // message, so its value appears in the failure output.
    try {
        const float valor = l.busca();
        return "no error, " + std::to_string(valor);
    } catch (const plat::DataFileError& e) {
        // The file the error names is checked as well as the message; a plat::DataFileError for
        // another file fails here. Other exception types are not caught and fail the test.
        EXPECT_EQ(e.fichero(), l.fichero) << l.caso;
        return e.what();
    }
}

// The whole shipped file as raw bytes, CRLF included, for the damage test to alter.
std::string Contenido(const std::string& fichero) {
    std::ifstream f(std::string(CALC_DATA_DIR) + "/" + fichero, std::ios::binary);
    std::stringstream todo;
    todo << f.rdbuf();
    return todo.str();
}

std::string Reemplaza(std::string texto, const std::string& de, const std::string& a) {
    // The search resumes past the text just inserted, so inserted text is never scanned again;
    // with "\r\n" to "\n", each CRLF becomes one LF.
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + a.size())) texto.replace(p, de.size(), a);
    return texto;
}

TEST_F(TarifasTest, MissingTablesAreNamedAndNotCreated) {
    // No tables are copied, so each lookup finds its file missing. The check after it shows that
    // the lookup leaves no file behind.
    for (const auto& l : UnaLecturaPorTabla) {
        EXPECT_EQ(Fallo(l), "No se encuentra el fichero " + std::string(l.fichero) + ".") << l.caso;
        EXPECT_FALSE(std::filesystem::exists(carpeta_ / l.fichero)) << l.caso;
    }
    // A key outside the table reads nothing, so it needs no file.
    EXPECT_EQ(Tarifa1(105), 0);
}

TEST_F(TarifasTest, DamagedTablesAreNamedAndGiveNoFactor) {
    // One kind of damage applied to every table in turn, with the message or tolerance it must
    // produce.
    struct Dano {
        const char* caso;
        // The damaged file from the shipped one; empty optional: a folder in its place.
        std::function<std::optional<std::string>(const std::string&)> dana;
        // The message after "El fichero X "; empty: the value is read as from the shipped file.
        std::function<std::string(const std::string&)> mensaje;
    };
    // Counts LF characters. The shipped files end every line with CRLF, as the "no final line end"
    // case assumes by cutting two characters, so this is their line count.
    const auto lineas = [](const std::string& t) { return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')); };
    // Messages are checked as prefixes, which lets the "value without a number" case leave out the
    // column number. Dropping the last line uses rfind from size − 2 to skip the final LF. The
    // last three damages are tolerated.
    const std::vector<Dano> danos = {
        {"empty", [](const std::string&) { return std::string(); }, [](const std::string&) { return "está vacío."; }},
        {"a folder in its place", [](const std::string&) { return std::nullopt; },
         [](const std::string&) { return ""; }},
        {"last line missing", [](const std::string& t) { return t.substr(0, t.rfind('\n', t.size() - 2) + 1); },
         [&](const std::string& t) {
             // Without its last line, a shipped file of n lines has n − 1.
             return "está dañado: tiene " + std::to_string(lineas(t) - 1) + " líneas y debe tener " + std::to_string(lineas(t)) + ".";
         }},
        {"a line too many", [](const std::string& t) { return t + t.substr(0, t.find('\n') + 1); },
         [&](const std::string& t) {
             // Appending a copy of the first line gives n + 1 lines.
             return "está dañado: tiene " + std::to_string(lineas(t) + 1) + " líneas y debe tener " + std::to_string(lineas(t)) + ".";
         }},
        {"second line cut short", [](const std::string& t) { const auto p = t.find('\n') + 1; return t.substr(0, p) + t.substr(p + 4); },
         [](const std::string&) { return "está dañado: la línea 2 no tiene el ancho de la tabla."; }},
        {"a value without a number on the last line",
         [](const std::string& t) { std::string d = t; d[d.size() - 4] = 'x'; return d; },
         [&](const std::string& t) { return "está dañado: la línea " + std::to_string(lineas(t)) + " no tiene un número en la columna "; }},
        {"a value with a point for the comma", [](const std::string& t) { std::string d = t; d[t.find(',')] = '.'; return d; },
         [](const std::string&) { return "está dañado: la línea 1 no tiene un número en la columna 1."; }},
        {"LF line ends", [](const std::string& t) { return Reemplaza(t, "\r\n", "\n"); }, nullptr},
        {"no final line end", [](const std::string& t) { return t.substr(0, t.size() - 2); }, nullptr},
        {"blank lines after the last", [](const std::string& t) { return t + "\r\n\r\n"; }, nullptr},
    };
    // Every damage starts from the unaltered shipped content of the table.
    for (const auto& l : UnaLecturaPorTabla) {
        const std::string original = Contenido(l.fichero);
        for (const auto& d : danos) {
            const auto danado = d.dana(original);
            // remove_all clears either a file or the folder left by the previous damage before the
            // next one is put in place.
            std::filesystem::remove_all(carpeta_ / l.fichero);
            if (danado) escribe(l.fichero, *danado);
            else std::filesystem::create_directory(carpeta_ / l.fichero);
            const std::string caso = std::string(l.caso) + ", " + d.caso;
            // Tolerated damage must still read the shipped value. The file is rewritten between
            // lookups of it, so these checks rely on each lookup seeing the file as it now is.
            if (!d.mensaje) {
                EXPECT_FLOAT_EQ(l.busca(), ValorEnFichero(l.fichero, l.linea, l.columna)) << caso;
                continue;
            }
            // A folder in the file's place has its own message, which does not start with "El
            // fichero X ".
            const std::string esperado = danado ? "El fichero " + std::string(l.fichero) + " " + d.mensaje(original)
                                                : "No se puede leer el fichero " + std::string(l.fichero) +
                                                      ": en su lugar hay una carpeta.";
            // Fallo runs a second time in the streamed text only to show the actual message when
            // the prefix check fails.
            EXPECT_TRUE(Fallo(l).starts_with(esperado)) << caso << ": " << Fallo(l);
        }
    }
}

TEST_F(TarifasTest, ReadersOfTheTarif8FilesTakeTheBandsColumns) {
    copiaTablas();
    // These readers take a line number, a younger age and a file name. The two calls read the same
    // cells as Tarifa8(65, 80) and Tarifa8(103, 90).
    EXPECT_FLOAT_EQ(Tarifa8G(27, 65, "Tarif8g.NOM"), ValorEnFichero("Tarif8g.NOM", 27, 12));
    EXPECT_FLOAT_EQ(Tarifa8K(14, 90, "Tarif8k.NOM"), ValorEnFichero("Tarif8k.NOM", 14, 1));
    // A younger age whose column the band's file does not have.
    EXPECT_EQ(Tarifa8K(14, 101, "Tarif8k.NOM"), 0);
    // A younger age far beyond any column also gives 0.
    EXPECT_EQ(Tarifa8A(1, 1e12, "Tarif8A.NOM"), 0);
}

// PER-2000P qx of the year 2000 and improvement factors from age 100 to the table's end (115).
const std::vector<double> QMujeres = {0.280047, 0.308068, 0.329176, 0.350765, 0.372819, 0.395331,
                                      0.418305, 0.441756, 0.468981, 0.497884, 0.528568, 0.561143,
                                      0.595725, 0.632439, 0.671416, 1.0};
// The same ages, 100 to 115, for men. The closing 1.0 in both lists makes survival past 115 zero,
// so every annuity sum ends there.
const std::vector<double> QHombres = {0.292911, 0.32489,  0.34757,  0.371835, 0.397793, 0.425563,
                                      0.455272, 0.487055, 0.510801, 0.535704, 0.561821, 0.589211,
                                      0.617937, 0.648064, 0.679659, 1.0};
// Yearly improvement applied only to the qx of age 100, over the five years from 2000 to 2005.
constexpr double LambdaA100 = 0.0015;

// Survival to each year from age 100 + desde, with the qx improved to 2005 (only age 100 improves).
std::vector<double> Supervivencia(const std::vector<double>& q, std::size_t desde) {
    // p[t] is the chance of living t more years from age 100 + desde, with p[0] = 1. The vector
    // has q.size() − desde + 1 entries and ends at 0.
    std::vector<double> p{1.0};
    for (std::size_t i = desde; i < q.size(); ++i) {
        // Index 0 is reached only when desde is 0. Then 0.280047 becomes 0.280047 · e^(−0.0075) ≈
        // 0.277955, so p[1] ≈ 0.722045.
        const double qx = i == 0 ? q[i] * std::exp(-LambdaA100 * 5) : q[i];
        p.push_back(p.back() * (1 - qx));
    }
    return p;
}

// Discount factor for t years at 5 %; for example, Vencida(1) ≈ 0.952381.
double Vencida(int t) { return std::pow(1.05, -t); }

double VitaliciaPrepagable(const std::vector<double>& q, std::size_t desde) {
    const auto p = Supervivencia(q, desde);
    double a = 0;
    // Annuity-due: the payment at t = 0 counts in full through p[0] = 1, and each later year is
    // discounted and weighted by survival.
    for (std::size_t t = 0; t < p.size(); ++t) a += Vencida(static_cast<int>(t)) * p[t];
    return a;
}

TEST_F(TarifasTest, FactorsAreAnnuitiesDueAtFivePercent) {
    copiaTablas();
    // Whole-life annuities of the survivors' (women's) and the disabled worker's (men's) tables.
    EXPECT_NEAR(Tarifa1(100), VitaliciaPrepagable(QMujeres, 0), 1e-5);
    EXPECT_NEAR(Tarifa1(104), VitaliciaPrepagable(QMujeres, 4), 1e-5);
    EXPECT_NEAR(Tarifa2(100), VitaliciaPrepagable(QHombres, 0), 1e-5);
    // Joint life of two women of 100.
    const auto p = Supervivencia(QMujeres, 0);
    double conjunta = 0;
    // Both lives are the same age, so their joint survival is p[t] squared.
    for (std::size_t t = 0; t < p.size(); ++t) conjunta += Vencida(static_cast<int>(t)) * p[t] * p[t];
    EXPECT_NEAR(Tarifa8(100, 100), conjunta, 1e-5);
    // Annuity-certain until the limit age: 23 yearly payments from age 0 when the limit is 23.
    EdadMaximaDescendientes = 23;
    // A due annuity-certain sums 1.05^−t for t from 0 to 22: (1 − v^23) / (1 − v) ≈ 14.163.
    EXPECT_NEAR(Tarifa9(0), (1 - std::pow(1.05, -23)) / (1 - 1 / 1.05), 1e-5);
    // At 22, only the payment due now is left.
    EXPECT_NEAR(Tarifa9(22), 1.0, 1e-6);
    EdadMaximaDescendientes = 21;
    // Back at limit 21, age 21 has no payment left, so both tarif9 and tarif4 give exactly 0.
    EXPECT_EQ(Tarifa9(21), 0);
    EXPECT_EQ(Tarifa4(21), 0);
}

// The widow(er)'s ages past 70 of tarif5 and tarif6, worked apart from the generator: PER-2000P
// (women) of 2005 at 5 %, annuities-due.
TEST_F(TarifasTest, WidowsTablesReachTheSurvivorsLastAge) {
    copiaTablas();
    const auto p = Supervivencia(QMujeres, 0);
    double diferidaDe100 = 0;
    // Deferred 3 years: the whole-life sum taken from t = 3 on.
    for (std::size_t t = 3; t < p.size(); ++t) diferidaDe100 += Vencida(static_cast<int>(t)) * p[t];
    EXPECT_NEAR(Tarifa5(100, 3), diferidaDe100, 1e-5);
    // Deferred one year from 104 equals whole life less the payment due now.
    EXPECT_NEAR(Tarifa5(104, 1), VitaliciaPrepagable(QMujeres, 4) - 1, 1e-5);
    EXPECT_NEAR(Tarifa5(71, 1), 10.975691, 1e-5);
    EXPECT_NEAR(Tarifa5(85, 10), 0.815074, 1e-5);
    // Joint life of the widow(er) and a descendant while the descendant is under 21.
    EXPECT_NEAR(Tarifa6(71, 0), 11.298849, 1e-5);
    EXPECT_NEAR(Tarifa6(80, 13), 5.986385, 1e-5);
    EXPECT_NEAR(Tarifa6(90, 5), 5.183073, 1e-5);
    // A descendant of 20 receives only the payment due now, before turning 21.
    EXPECT_NEAR(Tarifa6(104, 20), 1.0, 1e-6) << "one payment, at once";
}

// The older age of 104 in each two-life file, worked apart from the generator: PER-2000P (women) of
// 2005 at 5 %, annuities-due while both live.
TEST_F(TarifasTest, TwoLifeTablesReachTheSurvivorsLastAge) {
    copiaTablas();
    const auto de104 = Supervivencia(QMujeres, 4), de100 = Supervivencia(QMujeres, 0);
    double conjunta = 0;
    // The loop stops at the 13 entries of de104, whose last is 0, so de100 is cut where the older
    // life has ended.
    for (std::size_t t = 0; t < de104.size(); ++t) conjunta += Vencida(static_cast<int>(t)) * de104[t] * de100[t];
    EXPECT_NEAR(Tarifa8(104, 100), conjunta, 1e-5);
    // Older age 104 against younger ages covering every Tarif8 band file, from Tarif8A's 0 and 3
    // to Tarif8k's 95.
    const std::vector<std::pair<double, double>> casos = {
        {0, 2.323347},  {3, 2.326816},  {17, 2.326618}, {29, 2.326299}, {35, 2.326106}, {47, 2.324752},
        {50, 2.323714}, {65, 2.313562}, {71, 2.299906}, {83, 2.192409}, {89, 2.072101}, {95, 1.886499}};
    for (const auto& [menor, valor] : casos) EXPECT_NEAR(Tarifa8(104, menor), valor, 1e-5) << menor;
}

TEST_F(TarifasTest, TablesAgreeWithOneAnother) {
    copiaTablas();
    // Allows for the two sides coming from separately stored table values.
    const float tolerancia = 3e-5f;
    // Ages from tarif5's first line, 12, to its last, 104.
    for (double x : {12.0, 30.0, 55.0, 70.0, 71.0, 90.0, 104.0}) {
        // Deferred one year = whole life less the first payment.
        EXPECT_NEAR(Tarifa5(x, 1), Tarifa1(x) - 1, tolerancia) << x;
    }
    // Temporary to 21 = whole life less the part deferred to 21.
    EXPECT_NEAR(Tarifa4(12), Tarifa1(12) - Tarifa5(12, 9), tolerancia);
    // The disabled worker's table, with no select period of its own.
    for (double x : {16.0, 40.0, 70.0})
        for (double n : {0.0, 3.0, 6.0}) EXPECT_FLOAT_EQ(Tarifa3(x, n), Tarifa2(x + n)) << x << " " << n;
    // Joint annuities lie below the single ones over the same time.
    EXPECT_LT(Tarifa8(60, 30), Tarifa1(60));
    // Until here the limit is 21, the age that Tarifa5(12, 9) defers to. With 23, Tarifa4(10)
    // reads column 2.
    EdadMaximaDescendientes = 23;
    EXPECT_LT(Tarifa7(10, 4), Tarifa4(10));
}

}  // namespace

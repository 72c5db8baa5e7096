/*
 * Tests for the pension tables: the monthly minimum-base table, the revaluation factor and the
 * monthly price index read from ipc.txt. Each fixture test writes its own index file into the
 * temporary folder, loads it with LeeIPC or CargaTablasPensiones, and then asks IPCMes for months.
 * The bloques helper builds synthetic files in which every value names its own year and month, so
 * a misplaced value is easy to spot. The tests expect a damaged or missing file to load without
 * throwing; the error should come later, as a DataFileError naming the file and month, whenever
 * one of the file's months is asked for. Months after 2004 should be estimated instead and set
 * IPCEstimado.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "pensions/Pensiones.h"
#include "platform/Date.h"
#include "platform/RuntimeError.h"

namespace {

using plat::Date;

// The module's tables live for the whole program: each test starts them empty.
class TablasPensiones : public CarpetaTemporal {
protected:
    // The tables and the flag are static, so values from an earlier test would otherwise leak into
    // this one; the base SetUp runs first so the folder exists before any file is written.
    void SetUp() override {
        CarpetaTemporal::SetUp();
        Pensiones::IPC = {};
        Pensiones::IPCEstimado = false;
        Pensiones::TablaBasesMinimas = {};
    }

    void escribeIPC(const std::string& contenido) {
        // Binary mode writes the given line ends byte for byte, so "\r\n" and "\n" cases reach the
        // reader unchanged rather than being translated by a text stream.
        std::ofstream(carpeta_ / Pensiones::FicheroIPC, std::ios::binary) << contenido;
    }
    // Blocks of the given years in the file's format, month m of year a holding a + m / 100.
    static std::string bloques(int primero, int ultimo, const std::string& fin = "\r\n") {
        std::ostringstream s;
        for (int a = primero; a <= ultimo; ++a) {
            s << a << fin;
            // For a = 1990 and m = 3 the line is "1990\tmes\t1990,03\tnota"; the decimal comma is
            // read as 1990.03. The zero padding matters: without it March would read as 1990,3,
            // which is 1990.30.
            for (int m = 1; m <= 12; ++m) s << a << "\tmes\t" << a << "," << (m < 10 ? "0" : "") << m << "\tnota" << fin;
        }
        return s.str();
    }
    // Row 0 is 1984 and column 0 is January; it reads raw storage past IPCMes's checks, so it
    // shows what a block holds even where IPCMes would throw or estimate.
    static double leido(int anio, int mes) { return Pensiones::IPC[anio - 1984][mes - 1]; }
};

// Replaces only the first occurrence; the expectation fails the test when the piece is absent, so
// a case is never built on unchanged text by mistake.
std::string Reemplaza(std::string texto, const std::string& de, const std::string& a) {
    const auto p = texto.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) texto.replace(p, de.size(), a);
    return texto;
}

// The first 29 rows, indices 0 to 28, hold the published bases in euros.
TEST(BasesMinimas, PublishedRowsStoredInEuros) {
    Pensiones::CargaTablaBasesMinimas();
    struct Fila {
        Date fecha;
        double euros;
    };
    const std::vector<Fila> filas = {
        {Date::fromYmd(1980, 5, 31), 135.23},  {Date::fromYmd(1980, 12, 31), 148.39}, {Date::fromYmd(1981, 3, 31), 148.39},
        {Date::fromYmd(1981, 12, 31), 166.96}, {Date::fromYmd(1982, 12, 31), 185.17}, {Date::fromYmd(1983, 12, 31), 209.33},
        {Date::fromYmd(1984, 12, 31), 243.59}, {Date::fromYmd(1985, 12, 31), 260.66}, {Date::fromYmd(1986, 12, 31), 281.45},
        {Date::fromYmd(1987, 12, 31), 295.52}, {Date::fromYmd(1988, 12, 31), 308.86}, {Date::fromYmd(1989, 12, 31), 327.43},
        {Date::fromYmd(1990, 12, 31), 350.69}, {Date::fromYmd(1991, 12, 31), 373.41}, {Date::fromYmd(1992, 12, 31), 394.68},
        {Date::fromYmd(1993, 12, 31), 410.55}, {Date::fromYmd(1994, 12, 31), 424.80}, {Date::fromYmd(1995, 12, 31), 439.58},
        {Date::fromYmd(1996, 12, 31), 454.91}, {Date::fromYmd(1997, 12, 31), 467.17}, {Date::fromYmd(1998, 12, 31), 477.08},
        {Date::fromYmd(1999, 12, 31), 485.74}, {Date::fromYmd(2000, 12, 31), 495.65}, {Date::fromYmd(2001, 12, 31), 505.75},
        {Date::fromYmd(2002, 12, 31), 516.00}, {Date::fromYmd(2003, 12, 31), 526.50}, {Date::fromYmd(2004, 6, 30), 537.30},
        {Date::fromYmd(2004, 12, 31), 572.70}, {Date::fromYmd(2005, 12, 31), 598.50},
    };
    for (std::size_t i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(filas[i].fecha, Pensiones::TablaBasesMinimas[i].Fecha) << "fila " << i + 1;
        EXPECT_DOUBLE_EQ(filas[i].euros, Pensiones::TablaBasesMinimas[i].Mensual) << "fila " << i + 1;
    }
}

// Row 29 onward are projections; the test expects each one to be a whole number.
TEST(BasesMinimas, ProjectedRowsInWholeEurosHalvesToEven) {
    Pensiones::CargaTablaBasesMinimas();
    const std::vector<std::pair<int, double>> proyectadas = {
        {2006, 610},  {2007, 622},  {2008, 634},  {2009, 647},  {2010, 660},
        {2037, 1125}, {2038, 1148}, {2039, 1171}, {2043, 1267}, {2044, 1292},
    };
    for (const auto& [anio, importe] : proyectadas) {
        // Projected year y sits at row y - 2006 + 29, so 2006 is row 29 and 2044 is row 67.
        const auto& fila = Pensiones::TablaBasesMinimas[anio - 2006 + 29];
        EXPECT_EQ(Date::fromYmd(anio, 12, 31), fila.Fecha) << anio;
        EXPECT_DOUBLE_EQ(importe, fila.Mensual) << anio;
    }
    // Checks every row from the first projection up to FilasBasesMinimas, not only the sampled
    // years.
    for (int i = 29; i < Pensiones::FilasBasesMinimas; ++i) {
        const double importe = Pensiones::TablaBasesMinimas[i].Mensual;
        EXPECT_EQ(std::floor(importe), importe) << "fila " << i + 1;
    }
}

TEST(BasesMinimas, MonthTakesTheFirstRowEndingOnOrAfterItsFirstDay) {
    Pensiones::CargaTablaBasesMinimas();
    struct Caso {
        int anio;
        int mes;
        double base;
    };
    // 1980-06 starts on 1 June, after the 31 May 1980 row, so it takes the next row, 148.39. 1975
    // comes before every row, so it gets the first one. 2045-01 falls after the last row, which
    // ends on 31-12-2044, so it gets 0.
    const std::vector<Caso> casos = {
        {1975, 1, 135.23}, {1980, 5, 135.23}, {1980, 6, 148.39}, {1981, 3, 148.39}, {1981, 4, 166.96},
        {1992, 2, 394.68}, {2004, 6, 537.30}, {2004, 7, 572.70}, {2005, 1, 598.50}, {2005, 12, 598.50},
        {2006, 1, 610},    {2006, 7, 610},    {2044, 12, 1292},  {2045, 1, 0},      {2100, 6, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(c.base, Pensiones::BaseMinimaEnFecha(c.anio, c.mes, "M")) << c.anio << "-" << c.mes;
}

TEST(BasesMinimas, RowOutsideTheTableIsARunTimeError) {
    // Both ends are checked: row 0 and row 69 each throw RuntimeError.
    EXPECT_THROW(Pensiones::AnotaBaseMinima(0, "31/12/2005", 1), plat::RuntimeError);
    EXPECT_THROW(Pensiones::AnotaBaseMinima(69, "31/12/2005", 1), plat::RuntimeError);
}

TEST(FactorRevalorizacion, ProductOfTheLaterYears) {
    // The factor multiplies the revaluations of the years after the one given: 2003 gives 1.035 ×
    // 1.02, 2004 gives 1.02, and 2005 or later gives the empty product 1. 1989 and earlier give 0.
    const std::vector<std::pair<int, double>> casos = {
        {1950, 0}, {1989, 0}, {2005, 1}, {2010, 1}, {2004, 1.02}, {2003, 1.035 * 1.02}, {1990, 1.7494049951148731},
    };
    for (const auto& [anio, factor] : casos) EXPECT_NEAR(factor, Pensiones::FactorRevalorizacion(anio), 1e-12) << anio;
    // The same product written as a number: 1.035 × 1.02 = 1.0557.
    EXPECT_NEAR(1.0557, Pensiones::FactorRevalorizacion(2003), 1e-12);
}

TEST_F(TablasPensiones, IndexOfAMonthReadOrEstimated) {
    escribeIPC(bloques(1984, 2004));
    Pensiones::LeeIPC();

    // A year before 1984 or a month outside 1 to 12 gives 0, and none of these sets the estimate
    // flag.
    EXPECT_EQ(0, Pensiones::IPCMes(1983, 12));
    EXPECT_EQ(0, Pensiones::IPCMes(2004, 0));
    EXPECT_EQ(0, Pensiones::IPCMes(2005, 13));
    EXPECT_DOUBLE_EQ(1984.01, Pensiones::IPCMes(1984, 1));
    EXPECT_DOUBLE_EQ(2004.12, Pensiones::IPCMes(2004, 12));
    EXPECT_FALSE(Pensiones::IPCEstimado);

    // The estimate starts from 111.69, not from the file's December 2004 value (2004.12), and adds
    // 2/12 a month: January 2005 is 111.69 + 2/12 and December 2005 is 113.69.
    EXPECT_NEAR(111.69 + 2.0 / 12, Pensiones::IPCMes(2005, 1), 1e-9);
    EXPECT_TRUE(Pensiones::IPCEstimado);
    EXPECT_NEAR(113.69, Pensiones::IPCMes(2005, 12), 1e-9);
    EXPECT_NEAR(115.69, Pensiones::IPCMes(2006, 12), 1e-9);
    // Reading a month of the table afterwards leaves the flag set.
    EXPECT_DOUBLE_EQ(2000.06, Pensiones::IPCMes(2000, 6));
    EXPECT_TRUE(Pensiones::IPCEstimado);
}

TEST_F(TablasPensiones, ShippedIndexEndsWhereTheEstimateStarts) {
    // Uses the index file shipped with the program rather than a synthetic one.
    copiaDatos(Pensiones::FicheroIPC);
    Pensiones::CargaTablasPensiones();

    // Base 2001 = 100 scaled by 111,69 / 111,184, so that January 2005 follows December 2004 by the
    // estimate's own monthly step.
    double suma2001 = 0;
    for (int m = 1; m <= 12; ++m) suma2001 += Pensiones::IPCMes(2001, m);
    // The 2001 monthly mean should be 100 × 111.69 / 111.184, about 100.455.
    EXPECT_NEAR(100 * 111.69 / 111.184, suma2001 / 12, 0.001);
    EXPECT_DOUBLE_EQ(42.987, Pensiones::IPCMes(1984, 1));
    EXPECT_DOUBLE_EQ(111.69, Pensiones::IPCMes(2004, 12));
    // December to December 2004: 3.2 % by the national statistics office.
    EXPECT_NEAR(1.032, Pensiones::IPCMes(2004, 12) / Pensiones::IPCMes(2003, 12), 0.0005);
    for (int a = 1984; a <= 2004; ++a)
        for (int m = 1; m <= 12; ++m) EXPECT_GT(Pensiones::IPCMes(a, m), 0) << a << "-" << m;
    // The estimate is computed on request and not stored, so the slot for January 2005 stays 0;
    // the flag is still false because only file months were asked.
    EXPECT_EQ(0, leido(2005, 1));
    EXPECT_FALSE(Pensiones::IPCEstimado);
    EXPECT_DOUBLE_EQ(598.50, Pensiones::BaseMinimaEnFecha(2005, 1, "M"));
    // The step from December 2004 to January 2005 equals the estimate's own 2/12, so the two
    // series join without a jump.
    EXPECT_NEAR(2.0 / 12, Pensiones::IPCMes(2005, 1) - Pensiones::IPCMes(2004, 12), 1e-9);
}

// Shipped layout: 21 blocks of 13 lines (1984 to 2004), each line ending in CRLF, a year header
// per block, and indexes after the second tab written with a decimal comma and three decimals.
TEST(FicheroIPC, ShippedFileLayout) {
    std::ifstream f(std::string(CALC_DATA_DIR) + "/ipc.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::vector<std::string> lineas;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t fin = bytes.find("\r\n", pos);
        ASSERT_NE(std::string::npos, fin);
        lineas.push_back(bytes.substr(pos, fin - pos));
        pos = fin + 2;
    }
    ASSERT_EQ(21u * 13, lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        EXPECT_EQ(std::string::npos, l.find('\n')) << i;
        if (i % 13 == 0) {
            EXPECT_EQ(std::to_string(1984 + i / 13), l);
        } else {
            const std::size_t t1 = l.find('\t');
            const std::size_t t2 = l.find('\t', t1 + 1);
            ASSERT_NE(std::string::npos, t2) << l;
            const std::string indice = l.substr(t2 + 1);
            EXPECT_EQ(std::string::npos, indice.find('.')) << l;
            // Three decimals put the comma fourth from the end, as in "42,987".
            EXPECT_EQ(',', indice[indice.size() - 4]) << l;
        }
    }
}

// The message of the DataFileError that asking for a month throws.
std::string FalloIPC(int anio, int mes) {
    // A month that does not throw returns readable text, so the comparison fails with the value
    // shown instead of passing silently.
    try {
        return "no error, " + std::to_string(Pensiones::IPCMes(anio, mes));
    } catch (const plat::DataFileError& e) {
        EXPECT_EQ(e.fichero(), "ipc.txt");
        return e.what();
    }
}

// Each damaged file must load without throwing; its message is stored and raised for every month
// the file should have supplied.
TEST_F(TablasPensiones, DamagedFilesNameTheFileAndTheMonth) {
    struct Caso {
        const char* nombre;
        std::string contenido;
        std::string mensaje;
    };
    const std::string enero = "1984\r\n1984\tenero\t50,5\r\n";
    const std::string dano = "El fichero ipc.txt está dañado: ";
    const std::vector<Caso> casos = {
        {"empty", "", "El fichero ipc.txt está vacío."},
        {"blank lines only", "\r\n \r\n", "El fichero ipc.txt está vacío."},
        {"header only", "1984\r\n", dano + "termina sin la línea de enero de 1984."},
        {"ends inside a block", enero + "1984\tfebrero\t51\r\n", dano + "termina sin la línea de marzo de 1984."},
        {"ends inside a later block", bloques(1984, 1990) + "1991\r\n1991\tenero\t1\r\n",
         dano + "termina sin la línea de febrero de 1991."},
        {"fewer than three fields", enero + "1984\tfebrero\r\n",
         dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index not a number", enero + "1984\tfebrero\tn/d\r\n", dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index empty", enero + "1984\tfebrero\t\r\n", dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index beyond a number", enero + "1984\tfebrero\t1e999\r\n", dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index zero", enero + "1984\tfebrero\t0\r\n", dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index negative", enero + "1984\tfebrero\t-3,5\r\n", dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        // A point for the comma: a thousand times the index if it were read.
        {"index with a decimal point", enero + "1984\tfebrero\t94.244\r\n",
         dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        {"index with thousands", enero + "1984\tfebrero\t1.094,2\r\n",
         dano + "la línea 3, de febrero de 1984, no tiene un índice válido."},
        // A month line lost shifts the next header into December.
        {"a month line missing", Reemplaza(bloques(1984, 2004), "1990\tmes\t1990,03\tnota\r\n", ""),
         dano + "la línea 91, de diciembre de 1990, no tiene un índice válido."},
        {"more than fifty blocks", bloques(1984, 2034), dano + "tiene más de 50 años."},
    };
    for (const auto& c : casos) {
        escribeIPC(c.contenido);
        EXPECT_NO_THROW(Pensiones::CargaTablasPensiones()) << c.nombre;
        // Every month the file should give fails with the same message, the estimate after 2004 does not.
        for (const auto& [anio, mes] : {std::pair{1984, 1}, {1990, 3}, {2004, 12}})
            EXPECT_EQ(FalloIPC(anio, mes), c.mensaje) << c.nombre << ", " << anio << "-" << mes;
        // A damaged file still leaves the estimate after 2004, the 0 before 1984 and the
        // minimum-base table working.
        EXPECT_NEAR(111.69 + 2.0 / 12, Pensiones::IPCMes(2005, 1), 1e-9) << c.nombre;
        EXPECT_EQ(0, Pensiones::IPCMes(1983, 12)) << c.nombre;
        EXPECT_DOUBLE_EQ(598.50, Pensiones::BaseMinimaEnFecha(2005, 6, "M")) << c.nombre;
    }
}

TEST_F(TablasPensiones, SoundFilesInEveryLineEnd) {
    struct Caso {
        const char* nombre;
        std::string contenido;
    };
    const std::string todo = bloques(1984, 2004);
    for (const auto& c : {
             Caso{"CR LF", todo},
             Caso{"LF only", bloques(1984, 2004, "\n")},
             Caso{"no final line end", todo.substr(0, todo.size() - 2)},
             Caso{"blank lines after the last block", todo + "\r\n\r\n"},
             Caso{"fifty blocks", bloques(1984, 2033)},
         }) {
        escribeIPC(c.contenido);
        Pensiones::LeeIPC();
        EXPECT_DOUBLE_EQ(1984.01, Pensiones::IPCMes(1984, 1)) << c.nombre;
        EXPECT_DOUBLE_EQ(1984.02, Pensiones::IPCMes(1984, 2)) << c.nombre;
        EXPECT_DOUBLE_EQ(2004.12, Pensiones::IPCMes(2004, 12)) << c.nombre;
    }
    // The fiftieth block, 2033, is stored too.
    EXPECT_DOUBLE_EQ(2033.12, leido(2033, 12));
}

TEST_F(TablasPensiones, MissingOrUnreadableFileIsNamedWhenAMonthIsAsked) {
    escribeIPC(bloques(1984, 2004));
    Pensiones::CargaTablasPensiones();
    // Once the file is removed, loading still succeeds; the missing file is reported only when a
    // month is asked for.
    std::filesystem::remove(carpeta_ / Pensiones::FicheroIPC);
    EXPECT_NO_THROW(Pensiones::CargaTablasPensiones());
    EXPECT_EQ(FalloIPC(1990, 7), "No se encuentra el fichero ipc.txt.");
    // A folder with the file's name gives a different message from a missing file.
    std::filesystem::create_directory(carpeta_ / Pensiones::FicheroIPC);
    Pensiones::LeeIPC();
    EXPECT_EQ(FalloIPC(1990, 7), "No se puede leer el fichero ipc.txt: en su lugar hay una carpeta.");
    std::filesystem::remove(carpeta_ / Pensiones::FicheroIPC);
    // A sound file read again is used again.
    escribeIPC(bloques(1984, 2004));
    // Reading a sound file again clears the stored error.
    Pensiones::LeeIPC();
    EXPECT_DOUBLE_EQ(1990.07, Pensiones::IPCMes(1990, 7));
}

TEST_F(TablasPensiones, AShorterFileNamesTheFirstMonthItLacks) {
    escribeIPC(bloques(1984, 2004));
    Pensiones::LeeIPC();
    // A shorter file read after a longer one limits the months IPCMes will answer; the first month
    // it lacks, January 2003, is the one named.
    escribeIPC(bloques(1984, 2002));
    Pensiones::LeeIPC();
    EXPECT_DOUBLE_EQ(2002.12, Pensiones::IPCMes(2002, 12));
    EXPECT_EQ(FalloIPC(2003, 1), "El fichero ipc.txt no tiene el índice de enero de 2003.");
    EXPECT_EQ(FalloIPC(2004, 5), "El fichero ipc.txt no tiene el índice de mayo de 2004.");
    // The blocks beyond the file keep what they held, but are not taken for the file's.
    EXPECT_DOUBLE_EQ(2004.12, leido(2004, 12));
}

TEST_F(TablasPensiones, FileNameInAnyCase) {
    // The file is found under an upper-case name too.
    std::ofstream(carpeta_ / "IPC.TXT", std::ios::binary) << bloques(1984, 1984);
    Pensiones::LeeIPC();
    EXPECT_DOUBLE_EQ(1984.05, leido(1984, 5));
}

}  // namespace

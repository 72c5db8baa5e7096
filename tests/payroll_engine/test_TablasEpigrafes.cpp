#include <gtest/gtest.h>

#include "comun/CarpetaTemporal.h"
#include "payroll/engine/NominasEpigrafes.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"

#include <fstream>
#include <map>

#include "comun/FicherosInutiles.h"

using namespace NominasEpigrafes;

class TablaEpigrafes : public CarpetaTemporal {
protected:
    bool carga(const std::string& fixture) {
        copiaFixture("payroll/" + fixture, "EPIG.NOM");
        return CargaEpigrafes(lista);
    }
    plat::Form form{"Prueba"};
    plat::ComboBox lista{form, "NomiEpigrafe"};
};

TEST_F(TablaEpigrafes, LoadsTheCorrectLinesInFileOrderAndNamesTheOthers) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    const char* const esperadas[] = {
        "001-D", "113-Primera con el 113", "113-Segunda con el 113", "005-Código de una cifra",
        "126-Incapacidad temporal y maternidad", "204-Descripción",
    };
    ASSERT_EQ(lista.listCount(), 6);
    EXPECT_EQ(NumEpigrafes(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lista.list(i), esperadas[i]);
    EXPECT_EQ(Epigrafes[5].Descripcion.trimmed(), "Descripción");
    // "102#tres" has no rates: charging it nothing would go unnoticed.
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].text, "El fichero EPIG.NOM está dañado: la línea 7 no es correcta y no se ha cargado.");
}

TEST_F(TablaEpigrafes, MalformedLinesAreNamed) {
    struct Caso {
        const char* linea;
        bool correcta;
    };
    const Caso casos[] = {
        {"113#0,5#0,6#Bien", true},     {"113#0.5#0.6#Punto decimal", true}, {"7#1#2#", true},
        // Cut inside the line, as an interrupted save leaves it: the fields it lost are not read as 0.
        {"7#1#2", false},               {"127#0,27#0", false},               {"127#0,27", false},
        {"11A#0,5#0,6#Código", false},  {"1130#0,5#0,6#Cuatro cifras", false}, {"113#-1#0,6#Negativo", false},
        {"113#0,5#150#Más de 100", false}, {"113#0,5##Sin IMS", false},    {"113#1,2,3#0,6#Dos comas", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        ui->boxes.clear();
        std::ofstream(carpeta_ / "EPIG.NOM", std::ios::binary) << "126#0,27#0,54#IT\r\n" << c.linea << "\r\n";
        ASSERT_TRUE(CargaEpigrafes(lista));
        EXPECT_EQ(NumEpigrafes(), c.correcta ? 2 : 1);
        EXPECT_EQ(cajas().size(), c.correcta ? 0u : 1u);
    }
}

// A file missing, empty, a folder: one message naming it, an empty list, and no premium can be charged.
TEST_F(TablaEpigrafes, UnusableFileIsNamedAndNoPremiumIsCharged) {
    const std::map<std::string, std::string> mensajes = {
        {"falta", "No se encuentra el fichero EPIG.NOM."},
        {"vacío", "El fichero EPIG.NOM está vacío."},
        {"carpeta", "No se puede leer el fichero EPIG.NOM: en su lugar hay una carpeta."},
    };
    for (const FicheroInutil& c : FicherosInutiles()) {
        SCOPED_TRACE(c.nombre);
        ui->boxes.clear();
        c.prepara(carpeta_ / "EPIG.NOM");
        plat::ComboBox otra(form, "Otra");
        EXPECT_FALSE(CargaEpigrafes(otra));
        EXPECT_EQ(otra.listCount(), 0);
        EXPECT_EQ(NumEpigrafes(), 0);
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].title, "Comunicación de error");
        EXPECT_EQ(cajas()[0].text, mensajes.at(c.nombre) + " No se podrá elegir el epígrafe.");
        try {
            CuotaEpigrafeIT(1000, "113");
            ADD_FAILURE() << "sin error";
        } catch (const plat::DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find("EPIG.NOM"), std::string::npos);
        }
    }
}

TEST_F(TablaEpigrafes, LineEndsCrLfAndLfReadTheSame) {
    for (const char* fin : {"\r\n", "\n"}) {
        SCOPED_TRACE(std::string(fin).size());
        std::ofstream(carpeta_ / "EPIG.NOM", std::ios::binary) << "113#0,5#0,6#A" << fin << "126#0,27#0,54#B" << fin;
        ASSERT_TRUE(CargaEpigrafes(lista));
        EXPECT_EQ(NumEpigrafes(), 2);
        EXPECT_EQ(Epigrafes[0].Descripcion.trimmed(), "A");
        EXPECT_EQ(TipoIMSEpigrafe("126"), 0.54);
        EXPECT_TRUE(cajas().empty());
    }
}

TEST_F(TablaEpigrafes, RatesOfACode) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    struct Caso {
        const char* codigo;
        double it;
        double ims;
    };
    const Caso casos[] = {
        {"001", 1.00, 1.10},  // decimal comma
        {"113", 2.00, 3.00},  // the first of two equal codes wins
        {"005", 0.5, 0.6},    // a one-digit code in the file
        {"126", 0.27, 0.54},
        {"204", 1.5, 2.5},
        {"102", 0, 0},        // its line has no rates and is not loaded
        {"999", 0, 0},        // no such epigraph
        {"5", 0, 0},          // codes are compared exactly
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TipoITEpigrafe(c.codigo), c.it);
        EXPECT_EQ(TipoIMSEpigrafe(c.codigo), c.ims);
    }
}

TEST_F(TablaEpigrafes, PremiumsOnABase) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    EXPECT_EQ(CuotaEpigrafeIT(1000, "001"), 10.00);
    EXPECT_EQ(CuotaEpigrafeIMS(1000, "001"), 11.00);
    EXPECT_EQ(CuotaEpigrafeIT(1234.56, "005"), 6.17);
    EXPECT_THROW(CuotaEpigrafeIT(1000, "999"), plat::DataFileError);  // no rate to charge
    EXPECT_EQ(CuotaEpigrafeITSituacionIT(1000), 2.70);
    EXPECT_EQ(CuotaEpigrafeIMSSituacionIT(1000), 5.40);
    EXPECT_EQ(TipoITSituacionIT(), 0.27);
    EXPECT_EQ(TipoIMSSituacionIT(), 0.54);
}

TEST_F(TablaEpigrafes, FindsTheEntryOfAStoredCode) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    EXPECT_EQ(BuscaEpigrafeLista(lista, "001"), 0);
    EXPECT_EQ(BuscaEpigrafeLista(lista, "113"), 1);
    EXPECT_EQ(BuscaEpigrafeLista(lista, "005"), 3);
    EXPECT_EQ(BuscaEpigrafeLista(lista, "999"), -1);
}

// A stored epigraph is loaded only when the table offers it; a case saved without one (blanks, or NULs
// never written) loads with none.
TEST_F(TablaEpigrafes, AStoredEpigraphMustBeInTheTableOrBlank) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    const EpigrafeCargado regla{"Epígrafe"};
    for (const char* codigo : {"001", "113", "204", "   "}) EXPECT_TRUE(regla.ok(plat::FixedText<3>(codigo))) << codigo;
    EXPECT_TRUE(regla.ok(plat::FixedText<3>()));
    for (const char* codigo : {"200", "1  ", " 1", "102"}) EXPECT_FALSE(regla.ok(plat::FixedText<3>(codigo))) << codigo;
    EXPECT_EQ(regla.fault("", plat::FixedText<3>("200")), "El epígrafe \"200\" del supuesto no está en el fichero EPIG.NOM.");
    plat::FixedText<3> bytes;
    bytes.bytes() = {'1', '\0', '3'};
    EXPECT_FALSE(regla.ok(bytes));
    EXPECT_EQ(regla.fault("", bytes), "El epígrafe \"1?3\" del supuesto no está en el fichero EPIG.NOM.");
}

TEST_F(TablaEpigrafes, ReloadRebuildsTheTable) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    plat::ComboBox otra(form, "Otra");
    ASSERT_TRUE(CargaEpigrafes(otra));
    EXPECT_EQ(NumEpigrafes(), 6);
}

TEST_F(TablaEpigrafes, ShippedFileLoadsWithoutMessage) {
    copiaDatos("EPIG.NOM");
    ASSERT_TRUE(CargaEpigrafes(lista));
    EXPECT_TRUE(cajas().empty());
    EXPECT_GT(NumEpigrafes(), 0);
    EXPECT_EQ(lista.listCount(), NumEpigrafes());
    // The 2005 rates: the tariff's cut by 10 %.
    const std::map<std::string, std::pair<double, double>> tipos = {
        {"101", {1.08, 0.72}}, {"113", {0.63, 0.36}}, {"126", {0.27, 0.54}}};
    for (const auto& [codigo, t] : tipos) {
        EXPECT_EQ(TipoITEpigrafe(codigo), t.first) << codigo;
        EXPECT_EQ(TipoIMSEpigrafe(codigo), t.second) << codigo;
    }
    for (const Epigrafe& e : Epigrafes) EXPECT_GE(BuscaEpigrafeLista(lista, e.Codigo.str()), 0) << e.Codigo.str();
}

#include <gtest/gtest.h>

#include "comun/CarpetaTemporal.h"
#include "payroll/engine/NominasEpigrafes.h"
#include "platform/Form.h"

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

TEST_F(TablaEpigrafes, LoadsEveryLineInFileOrder) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    EXPECT_TRUE(cajas().empty());
    const char* const esperadas[] = {
        "001-D", "113-Primera con el 113", "113-Segunda con el 113", "005-Código de una cifra",
        "126-Incapacidad temporal y maternidad", "102-", "204-Descripción",
    };
    ASSERT_EQ(lista.listCount(), 7);
    EXPECT_EQ(NumEpigrafes(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lista.list(i), esperadas[i]);
    EXPECT_EQ(Epigrafes[6].Descripcion.trimmed(), "Descripción");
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
        {"102", 0, 0},        // fields missing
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
    EXPECT_EQ(CuotaEpigrafeIT(1000, "999"), 0);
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

TEST_F(TablaEpigrafes, EmptyFileGivesEmptyListAndNoRates) {
    ASSERT_TRUE(carga("epig_vacio.nom"));
    EXPECT_EQ(lista.listCount(), 0);
    EXPECT_EQ(NumEpigrafes(), 0);
    EXPECT_EQ(TipoITEpigrafe("001"), 0);
    EXPECT_TRUE(cajas().empty());
}

TEST_F(TablaEpigrafes, ReloadRebuildsTheTable) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    plat::ComboBox otra(form, "Otra");
    ASSERT_TRUE(CargaEpigrafes(otra));
    EXPECT_EQ(NumEpigrafes(), 7);
}

TEST_F(TablaEpigrafes, MissingFileIsReportedAndLeavesTheTableEmpty) {
    ASSERT_TRUE(carga("epig_casos.nom"));
    std::filesystem::remove(carpeta_ / "EPIG.NOM");
    plat::ComboBox otra(form, "Otra");
    EXPECT_FALSE(CargaEpigrafes(otra));
    EXPECT_EQ(otra.listCount(), 0);
    EXPECT_EQ(NumEpigrafes(), 0);
    EXPECT_EQ(TipoITEpigrafe("001"), 0);
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].title, "Comunicación de error");
    EXPECT_NE(cajas()[0].text.find("EPIG.NOM"), std::string::npos);
}

TEST_F(TablaEpigrafes, ShippedFileLoadsWithoutMessage) {
    copiaDatos("EPIG.NOM");
    ASSERT_TRUE(CargaEpigrafes(lista));
    EXPECT_TRUE(cajas().empty());
    EXPECT_GT(NumEpigrafes(), 0);
    EXPECT_EQ(lista.listCount(), NumEpigrafes());
    EXPECT_EQ(TipoITEpigrafe("126"), 0.27);
    EXPECT_EQ(TipoIMSEpigrafe("126"), 0.54);
    for (const Epigrafe& e : Epigrafes) EXPECT_GE(BuscaEpigrafeLista(lista, e.Codigo.str()), 0) << e.Codigo.str();
}

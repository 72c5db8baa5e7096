#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "benefits/NoConFrm.h"
#include "comun/CarpetaTemporal.h"
#include "comun/Informes.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "shared/RutinasImpresion.h"

namespace {

class NoConInforme : public CarpetaTemporal {};

}  // namespace

// The report prints each figure of the data screen under its own caption: three different incomes, and
// members and beneficiaries that differ, so that a figure printed under another's caption shows.
TEST_F(NoConInforme, EachIncomeAndCountPrintsUnderItsOwnCaption) {
    plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
    RutinasImpresion::Estado() = {};
    NoConFrm v;
    v.Inicia();
    v.show();
    v.Nombre.setText("Ana Pérez");
    v.FechaNac.setValue(plat::Date::fromYmd(1935, 6, 15));
    v.Estancia.setText("20");
    v.NumMiembros.setText("3");
    v.NumBenef.setText("2");
    v.Renta.setText("1200,5");
    v.RenBene.setText("3400");
    v.RGlobal.setText("9000,25");
    v.Navegacion("JubiSig0").userClick();
    v.BotonPrint()->userClick();
    ASSERT_EQ(ui->documents.size(), 1u);
    const std::vector<std::string> lineas = LineasInforme(ui->documents[0]);
    ASSERT_GE(lineas.size(), 8u);
    const std::vector<std::string> datos(lineas.begin() + 2, lineas.begin() + 8);
    EXPECT_EQ(datos, (std::vector<std::string>{
                         "Estancia en España (años): 20|",
                         "Número de miembros de la unidad familiar: 3|",
                         "Número de beneficiarios de pensiones no contributivas: 2|",
                         "Renta ANUAL del que solicita la pensión 1.200,50 €|",
                         "Renta ANUAL del conjunto de Beneficiarios (incluido este) 3.400,00 €|",
                         "Renta GLOBAL ANUAL de la unidad familiar 9.000,25 €|",
                     }));
}

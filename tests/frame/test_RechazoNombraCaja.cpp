// A box whose text the case cannot take is refused naming that box by the caption beside it, once, and
// the focus goes into it, on its own screen: walked over every box of every calculator that saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Calculadoras.h"
#include "comun/Escenarios.h"
#include "platform/Control.h"

namespace {

const char* const kCalculadoras[] = {"RetIrpfFrm", "NominaFrm", "FamiliarFrm",    "NoConFrm",  "MaterFrm",
                                     "InvaFrm",    "CapitFrm",  "MuerteFrm",      "RiesgoEmbarazo",
                                     "DesempFrm",  "ILTFrm",    "PensionFrm"};

class RechazoNombraCaja : public Calculadoras {};

}  // namespace

TEST_F(RechazoNombraCaja, CadaCajaQueElSupuestoNoAdmiteSeNombraYRecibeElFoco) {
    int rechazos = 0;
    int caso = 0;
    for (const char* nombre : kCalculadoras) {
        auto v = Abre(nombre);
        ASSERT_TRUE(v) << nombre;
        for (plat::Control* c : v->controls()) {
            auto* caja = dynamic_cast<plat::TextBox*>(c);
            if (!caja || caja->locked() || !caja->shown()) continue;
            const std::string antes = caja->text();
            // Emptied, and a number past any field's limits.
            for (const char* texto : {"", "99999999999"}) {
                caja->setText(texto);
                ui->boxes.clear();
                Graba(*ui, *v, "Caso " + std::to_string(++caso));
                ui->modalActions.clear();
                const std::vector<std::string> m = mensajes();
                caja->setText(antes);
                if (m.empty()) continue;
                const std::string quien = std::string(nombre) + " " + caja->name() + "(" +
                                          std::to_string(caja->index()) + ") \"" + texto + "\": " + m[0];
                EXPECT_EQ(m.size(), 1u) << quien;
                EXPECT_EQ(m[0].find(VentanaCalculo::DatoIncorrecto), std::string::npos) << quien;
                if (m[0].find("El dato \"") == std::string::npos) continue;  // the box's own rule
                ++rechazos;
                EXPECT_EQ(m[0].find("El dato \"\""), std::string::npos) << quien;
                // Unless its screen, when shown, hides it as unused by the case.
                if (!caja->shown()) continue;
                EXPECT_EQ(v->activeControl(), caja) << quien;
                EXPECT_FALSE(caja->covered()) << quien;
            }
        }
        v->unload();
    }
    EXPECT_GT(rechazos, 0);
}

// The limits told are the box's own, also where one is another box's text: the children of this birth.
TEST_F(RechazoNombraCaja, UnLimiteQueEsElTextoDeOtraCajaSeDiceComoNumero) {
    auto v = Abre("FamiliarFrm");
    ASSERT_TRUE(v);
    dynamic_cast<plat::TextBox&>(*v->find("HijosParto")).setText("3");
    dynamic_cast<plat::TextBox&>(*v->find("TotalHijos")).setText("99999999999");
    Graba(*ui, *v, "Total");
    EXPECT_EQ(mensajes(), std::vector<std::string>{std::string(VentanaCalculo::NoGrabado) +
                                                   "El dato \"Número total  de hijos (incluidos los habidos en el "
                                                   "parto)\" no es un número entre 3 y 20."});
    v->unload();
}

// The arrows, the save, the print and "Calcular" take no focus, yet they read the case: each first
// leaves the box that has the focus as a Tab would, so its checks, copies and display form count.
// Walked over every calculator and every box of its first screen that does something when left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comun/Calculadoras.h"
#include "platform/Control.h"

namespace {

const char* const kCalculadoras[] = {"RetIrpfFrm", "NominaFrm",  "LiquidosFrm",    "FamiliarFrm", "NoConFrm",
                                     "MaterFrm",   "InvaFrm",    "CapitFrm",       "MuerteFrm",   "RiesgoEmbarazo",
                                     "DesempFrm",  "ILTFrm",     "PensionFrm"};

bool TieneSalida(const plat::Control& c) {
    return (c.arrayEvents && c.arrayEvents->lostFocus) || (!c.arrayEvents && c.on.lostFocus);
}

// Counts the runs of c's LostFocus while it lives, the handler still doing what it does.
class CuentaSalidas {
public:
    explicit CuentaSalidas(plat::Control& c) : c_(c) {
        if (c.arrayEvents) {
            anteriorArray_ = c.arrayEvents->lostFocus;
            c.arrayEvents->lostFocus = [this](int i) {
                if (i == c_.index()) ++veces;
                anteriorArray_(i);
            };
        } else {
            anterior_ = c.on.lostFocus;
            c.on.lostFocus = [this] {
                ++veces;
                anterior_();
            };
        }
    }
    ~CuentaSalidas() {
        if (c_.arrayEvents) c_.arrayEvents->lostFocus = anteriorArray_;
        else c_.on.lostFocus = anterior_;
    }
    CuentaSalidas(const CuentaSalidas&) = delete;
    CuentaSalidas& operator=(const CuentaSalidas&) = delete;
    int veces = 0;

private:
    plat::Control& c_;
    std::function<void()> anterior_;
    std::function<void(int)> anteriorArray_;
};

class TerminaCaja : public Calculadoras {};

}  // namespace

TEST_F(TerminaCaja, CadaAccionQueLeeElCasoDejaAntesLaCajaConElFoco) {
    int ventanasConSalida = 0;
    for (const char* nombre : kCalculadoras) {
        auto v = Abre(nombre);
        ASSERT_TRUE(v) << nombre;
        std::vector<plat::Control*> cajas, acciones;
        for (plat::Control* c : v->controls()) {
            if (c->canFocus() && !c->covered() && TieneSalida(*c)) cajas.push_back(c);
            if (c->finishesFocused && c->shown() && !c->covered()) acciones.push_back(c);
        }
        if (cajas.empty()) continue;
        ++ventanasConSalida;
        // A forward arrow or "Calcular" at least.
        EXPECT_FALSE(acciones.empty()) << nombre;
        for (plat::Control* accion : acciones) {
            // Only the leaving is under test: the action itself does nothing here.
            const std::function<void()> click = accion->on.click;
            accion->on.click = [] {};
            for (plat::Control* caja : cajas) {
                caja->setFocus();
                if (v->activeControl() != caja) continue;  // the box left before refused: not this one's turn
                CuentaSalidas cuenta(*caja);
                accion->userClick();
                EXPECT_EQ(cuenta.veces, 1) << nombre << " " << caja->name() << "(" << caja->index() << ") "
                                           << accion->name();
            }
            accion->on.click = click;
        }
    }
    EXPECT_GE(ventanasConSalida, 8);
}

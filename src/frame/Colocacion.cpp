#include "Colocacion.h"

#include <cmath>

#include "Recentrado.h"
#include "platform/Backend.h"

namespace {
constexpr int AnchoPanel = 9600;
constexpr int AltoPanel = 6600;
constexpr int MargenInferior = 400;
}  // namespace

void ColocaVentana(plat::Form& ventana, plat::Control& panel) {
    ventana.move(0, 0, plat::backend().screenWidth(), plat::backend().screenHeight() - MargenInferior);
    ventana.coversOwner = true;
    panel.move(panel.left(), panel.top(), AnchoPanel, AltoPanel);
    CentraPanel(ventana, panel);
}

void CentraEn(plat::Control& control, const plat::Control& contenedor) {
    const auto mitad = [](int exterior, int interior) {
        return static_cast<int>(std::lrint((static_cast<float>(exterior) - static_cast<float>(interior)) / 2.0f));
    };
    control.move(mitad(contenedor.width(), control.width()), mitad(contenedor.height(), control.height()));
}

#include "Recentrado.h"

#include <cmath>

namespace {
// The halves are single precision, as the original runtime computed them; a half twip rounds to even.
int Mitad(int interior, int panel) {
    const float mitad = (static_cast<float>(interior) - static_cast<float>(panel)) / 2.0f;
    return static_cast<int>(std::lrint(mitad));
}
}  // namespace

void CentraPanel(const plat::Form& ventana, plat::Control& panel) {
    if (ventana.windowState() == plat::vbMinimized) return;
    panel.move(Mitad(ventana.scaleWidth(), panel.width()), Mitad(ventana.scaleHeight(), panel.height()));
}

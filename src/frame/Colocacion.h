#pragma once
#include "platform/Control.h"
#include "platform/Form.h"

// Puts a window at the top left of the screen, as wide as the screen and 400 twips less high, and its
// panel of 9600 x 6600 twips centred in its client area. Shown over another window, it takes that
// window's place and size instead, wherever the user has moved it.
void ColocaVentana(plat::Form& ventana, plat::Control& panel);

// Centres a control inside its container (a picture takes its own size, so it is centred by it).
void CentraEn(plat::Control& control, const plat::Control& contenedor);

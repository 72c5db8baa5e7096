#pragma once
#include "platform/Control.h"
#include "platform/Form.h"

// Keeps a window's panel centred in its client area: run on every resize. Nothing moves while the
// window is minimised; a window smaller than the panel gets negative offsets, so the panel is cut
// equally on both sides. The panel's size never changes.
void CentraPanel(const plat::Form& ventana, plat::Control& panel);

#pragma once
#include <string>

#include "platform/Control.h"

// The caption a user reads as a box's name: the label on its row, in the same frame or screen, nearest
// on its left; without its closing colon or a row's "-> ". Empty when no label, or an empty one, stands
// there.
std::string RotuloCaja(const plat::Control& caja);

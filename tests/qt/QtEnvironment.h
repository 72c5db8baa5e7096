#pragma once
#include "platform/qt/QtBackend.h"

// The Qt backend installed for the Qt tests (an offscreen QApplication is created once).
plat::qt::QtBackend& qtBackend();

// Lets Qt finish what the last action started: posted events, deferred focus moves, activations.
void settle();

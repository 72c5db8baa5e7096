#pragma once
#include "platform/qt/QtBackend.h"

// The Qt backend installed for the Qt tests (an offscreen QApplication is created once).
plat::qt::QtBackend& qtBackend();

#pragma once
#include "platform/Control.h"
#include "platform/Form.h"

// The splash: the cover picture for one second while the program starts.
class Survey : public plat::Form {
public:
    Survey();

    plat::PictureBox Pantalla{*this, "Pantalla"};
    plat::Image Foto{*this, "Foto"};
    plat::Timer Timer1{*this, "Timer1"};
};

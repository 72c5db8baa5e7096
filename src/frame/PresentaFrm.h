#pragma once
#include "Ventana.h"
#include "platform/Control.h"

// Information about the program, shown as one of three pictures.
class PresentaFrm : public Ventana {
public:
    PresentaFrm();
    void Inicia() override;

    plat::PictureBox Presenta{*this, "Presenta"};
    plat::ControlArray<plat::CommandButton> PresenOpciones{*this, "PresenOpciones"};
    plat::PictureBox PresenFrm{*this, "PresenFrm"};
    plat::Image PresenPan{*this, "PresenPan"};
    plat::Image PresentaBotonExit{*this, "PresentaBotonExit"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};
    plat::Image EstudioQOR{*this, "EstudioQOR"};
    plat::ControlArray<plat::Label> EstudioLblQOR{*this, "EstudioLblQOR"};

private:
    void MuestraPresentacion(int i);
};

#pragma once
#include "Ventana.h"
#include "platform/Control.h"

// Edits config.nom: the program title and, per menu option, active or not, its place and the text shown
// instead of opening it.
class ConfigFrm : public Ventana {
public:
    ConfigFrm();
    void Inicia() override;

    plat::PictureBox Fondo{*this, "Fondo"};
    plat::Label FondoTitulo{*this, "FondoTitulo"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};
    plat::TextBox Titulo{*this, "Titulo"};
    plat::ControlArray<plat::CheckBox> Opciones{*this, "Opciones"};
    plat::ControlArray<plat::TextBox> Orden{*this, "Orden"};
    plat::ControlArray<plat::TextBox> Obra{*this, "Obra"};
    plat::Image BotonCDROM{*this, "BotonCDROM"};
    plat::Image BotonExit{*this, "BotonExit"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};

private:
    void LeeConfiguracion();
    void GrabaConfiguracion();
};

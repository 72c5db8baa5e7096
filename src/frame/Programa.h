#pragma once
#include <string>

#include "Ventana.h"
#include "platform/Control.h"
#include "platform/Form.h"

// The main menu: sixteen option buttons that open the calculators and windows of the program.
class Programa : public Ventana {
public:
    Programa();

    // Start-up, once before the first show: splash, program-wide variables, program folder, pictures
    // and config.nom.
    void Inicia() override;
    void Opcion_Click(int k);
    // Hidden entry to the menu configuration (double-click on the logo, with the marker file only).
    void AbreConfiguracion();
    void FinPrograma();

    void AbreJubilacion();
    void AbreIncapacidadPermanente();
    void AbreMuerte();
    void AbreNoContributiva();
    void AbreProteccionFamiliar();
    void AbreDesempleo();
    void AbreMaternidad();
    void AbreRiesgoEmbarazo();
    void AbreIncapacidadTemporal();
    void AbreCapitalizacion();
    void AbreNominas();
    void AbreLiquidos();
    void AbreRetenciones();
    void AbreFondo();
    void AbreInformacion();

    plat::PictureBox Menu{*this, "Menu"};
    plat::ControlArray<plat::CommandButton> Opcion{*this, "Opcion"};
    plat::Frame MarcoFoto{*this, "MarcoFoto"};
    plat::Image MenuFoto{*this, "MenuFoto"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};

private:
    void LeeConfiguracion();
    // Calculators: hourglass around their preparation (unless told otherwise), moved to the menu's bounds.
    void AbreCalculadora(const std::string& ventana, bool conReloj = true);
    // Information, catalogue and configuration windows: no move and, unless told, no hourglass; shown
    // over the menu, they take its place all the same (see ColocaVentana).
    void AbreVentana(const std::string& ventana, bool conReloj = false);
    void Abre(const std::string& ventana, bool conReloj, bool mueve);
};

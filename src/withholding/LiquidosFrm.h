#pragma once
#include <cstdint>
#include <string>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "withholding/ConversorLiquidos.h"
#include "withholding/PanelFamilia.h"
#include "withholding/RegistroRetencion.h"

// The net-pay converter: pay data (screen 0), descendants and ascendants (screen 1), the gross pay
// found for the wanted net pay (screen 2). Of the calculator skeleton it takes only the placement,
// the re-centring and the exit image; it keeps no scenarios and prints nothing.
class LiquidosFrm : public VentanaCalculo {
public:
    LiquidosFrm();

    // The withholding record of the calculation's passes, never saved.
    RegistroRetencion Registro;

    plat::Label LiquidosTitulo{*this, "LiquidosTitulo"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};
    plat::Image LiquidosCalcular{*this, "LiquidosCalcular"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};

    // Screen 0: pay data.
    plat::ComboBox NomiCategoria{*this, "NomiCategoria"};
    plat::TextBox LiquidosLiquido{*this, "LiquidosLiquido"};
    plat::TextBox LiquidosExtra{*this, "LiquidosExtra"};
    plat::ComboBox TipoContrato{*this, "TipoContrato"};
    plat::MaskEdBox AñoNacimiento{*this, "AñoNacimiento"};
    plat::Frame FrmTieneDiscapacidad{*this, "FrmTieneDiscapacidad"};
    plat::ControlArray<plat::OptionButton> Discapacidad{*this, "Discapacidad"};
    plat::Frame FrmDiscapacidad{*this, "FrmDiscapacidad"};
    plat::ControlArray<plat::OptionButton> GradoDiscapacidad{*this, "GradoDiscapacidad"};
    plat::Frame FrmSituacionFamiliar{*this, "FrmSituacionFamiliar"};
    plat::ControlArray<plat::OptionButton> SituacionFamiliar{*this, "SituacionFamiliar"};
    plat::Frame FrmCeutaMelilla{*this, "FrmCeutaMelilla"};
    plat::ControlArray<plat::OptionButton> CeutaMelilla{*this, "CeutaMelilla"};
    plat::MaskEdBox Pension{*this, "Pension"};
    plat::MaskEdBox Anualidades{*this, "Anualidades"};
    plat::Frame FrmMovil{*this, "FrmMovil"};
    plat::ControlArray<plat::OptionButton> Movil{*this, "Movil"};
    plat::Frame FrmProlon{*this, "FrmProlon"};
    plat::ControlArray<plat::OptionButton> Prolon{*this, "Prolon"};

    // Screen 1: descendants.
    plat::ListBox Descendientes{*this, "Descendientes"};
    plat::MaskEdBox NacimientoHijo{*this, "NacimientoHijo"};
    plat::MaskEdBox AdopcionHijo{*this, "AdopcionHijo"};
    plat::Frame FrmDiscapacidadHijo{*this, "FrmDiscapacidadHijo"};
    plat::ControlArray<plat::OptionButton> DiscapacidadHijo{*this, "DiscapacidadHijo"};
    plat::CheckBox ComputoHijo{*this, "ComputoHijo"};
    plat::ControlArray<plat::CommandButton> Hijos{*this, "Hijos"};
    // Screen 1: ascendants.
    plat::ListBox Ascendientes{*this, "Ascendientes"};
    plat::MaskEdBox NacimientoAscen{*this, "NacimientoAscen"};
    plat::Frame FrmDiscapacidadAscen{*this, "FrmDiscapacidadAscen"};
    plat::ControlArray<plat::OptionButton> DiscapacidadAscen{*this, "DiscapacidadAscen"};
    plat::MaskEdBox ConvAscen{*this, "ConvAscen"};
    plat::ControlArray<plat::CommandButton> Ascen{*this, "Ascen"};

    // Screen 2: results.
    plat::Label LiquidosAnual{*this, "LiquidosAnual"};
    plat::Label Ret{*this, "Ret"};
    plat::Label IRetAnual{*this, "IRetAnual"};
    plat::Label LiquidosBruto{*this, "LiquidosBruto"};
    plat::Label iSS{*this, "iSS"};
    plat::Label iRet{*this, "iRet"};
    plat::Label iLiq{*this, "iLiq"};

    std::uint8_t LeeDiscapacidad() const;
    std::uint8_t LeeGradoDiscapacidad() const;
    std::uint8_t LeeSituacionFamiliar() const;
    std::uint8_t LeeCeutaMelilla() const;
    std::uint8_t LeeDiscapacidadHijo() const { return familia_.LeeDiscapacidadHijo(); }
    std::uint8_t LeeDiscapacidadAscen() const { return familia_.LeeDiscapacidadAscen(); }
    std::string TextoDiscapacidadHijo(int grado) const { return familia_.TextoDiscapacidad(grado); }
    std::string TextoDiscapacidadAscen(int grado) const { return familia_.TextoDiscapacidad(grado); }

    // The calculation: the gross pay for the wanted net pay into the result labels.
    // True when the figures were worked out.
    bool LiquidosCalcular_Click();

    // The result labels; an approximate result is also told to the user in a box.
    void EscribeResultados(const ConversorLiquidos::ResultadoConversion& r);

    // What the calculation reads from the controls.
    ConversorLiquidos::DatosConversion Datos() const;

protected:
    void AlCargar() override;
    // The screens placed, the two fixed lists.
    void IniciaListas() override;
    // The session's net pay and extra payments, the other fields at their start values.
    void LimpiaDatos() override;
    // The screens need no preparation when shown.
    void PreparaPantalla(int) override {}

private:
    void Construye();
    void ConstruyePantallaDatos();
    void ConstruyePantallaFamilia();
    void ConstruyePantallaResultados();
    void OrdenTabulacion();
    void Conecta();
    void Form_QueryUnload();

    PanelFamilia familia_;
};

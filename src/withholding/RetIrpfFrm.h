#pragma once
#include <cstdint>
#include <string>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "withholding/PanelFamilia.h"
#include "withholding/RegistroRetencion.h"

// The income-tax withholding calculator: personal and income data (screen 0), descendants, ascendants
// and regularisation (screen 1), conclusions (screen 2). The rules of Retenciones read its controls by name.
class RetIrpfFrm : public VentanaCalculo {
public:
    RetIrpfFrm();

    // The window's scenario record (the container control of the same name is Contenedor()).
    RegistroRetencion Supuesto;

    plat::Label Titulo{*this, "Titulo"};
    plat::ControlArray<plat::Image> LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};

    // Screen 0.
    plat::Label LblNombre{*this, "LblNombre"};
    plat::TextBox Nombre{*this, "Nombre"};
    plat::TextBox NIF{*this, "NIF"};
    plat::MaskEdBox AñoNacimiento{*this, "AñoNacimiento"};
    plat::ComboBox TipoContrato{*this, "TipoContrato"};
    plat::Frame FrmTieneDiscapacidad{*this, "FrmTieneDiscapacidad"};
    plat::ControlArray<plat::OptionButton> Discapacidad{*this, "Discapacidad"};
    plat::Frame FrmDiscapacidad{*this, "FrmDiscapacidad"};
    plat::ControlArray<plat::OptionButton> GradoDiscapacidad{*this, "GradoDiscapacidad"};
    plat::Frame Frame3{*this, "Frame3"};
    plat::ControlArray<plat::OptionButton> SituacionFamiliar{*this, "SituacionFamiliar"};
    plat::Label EtiqNifConyuge{*this, "EtiqNifConyuge"};
    plat::TextBox NIFConyuge{*this, "NIFConyuge"};
    plat::ComboBox SituacionLaboral{*this, "SituacionLaboral"};
    plat::MaskEdBox Retribuciones{*this, "Retribuciones"};
    plat::MaskEdBox Reducciones{*this, "Reducciones"};
    plat::MaskEdBox Gastos{*this, "Gastos"};
    plat::MaskEdBox Pension{*this, "Pension"};
    plat::MaskEdBox Anualidades{*this, "Anualidades"};
    plat::Frame FrmProlon{*this, "FrmProlon"};
    plat::ControlArray<plat::OptionButton> Prolon{*this, "Prolon"};
    plat::Frame FrmMovil{*this, "FrmMovil"};
    plat::ControlArray<plat::OptionButton> Movil{*this, "Movil"};
    plat::Frame FrmCeutaMelilla{*this, "FrmCeutaMelilla"};
    plat::ControlArray<plat::OptionButton> CeutaMelilla{*this, "CeutaMelilla"};

    // Screen 1: descendants.
    plat::MaskEdBox NacimientoHijo{*this, "NacimientoHijo"};
    plat::MaskEdBox AdopcionHijo{*this, "AdopcionHijo"};
    plat::Frame Frame8{*this, "Frame8"};
    plat::ControlArray<plat::OptionButton> DiscapacidadHijo{*this, "DiscapacidadHijo"};
    plat::CheckBox ComputoHijo{*this, "ComputoHijo"};
    plat::ControlArray<plat::CommandButton> Hijos{*this, "Hijos"};
    plat::ListBox Descendientes{*this, "Descendientes"};
    // Screen 1: ascendants.
    plat::MaskEdBox NacimientoAscen{*this, "NacimientoAscen"};
    plat::MaskEdBox ConvAscen{*this, "ConvAscen"};
    plat::Frame Frame2{*this, "Frame2"};
    plat::ControlArray<plat::OptionButton> DiscapacidadAscen{*this, "DiscapacidadAscen"};
    plat::ControlArray<plat::CommandButton> Ascen{*this, "Ascen"};
    plat::ListBox Ascendientes{*this, "Ascendientes"};
    // Screen 1: regularisation.
    plat::Frame FrmRegulariza{*this, "FrmRegulariza"};
    plat::ControlArray<plat::OptionButton> Regularizacion{*this, "Regularizacion"};
    plat::MaskEdBox BaseA{*this, "BaseA"};
    plat::MaskEdBox TipoA{*this, "TipoA"};
    plat::PictureBox FrmRegularizacion{*this, "FrmRegularizacion"};
    plat::ComboBox Causa{*this, "Causa"};
    plat::MaskEdBox RetribucionAcumulada{*this, "RetribucionAcumulada"};
    plat::MaskEdBox RetencionAcumulada{*this, "RetencionAcumulada"};
    plat::MaskEdBox RetribucionInicial{*this, "RetribucionInicial"};
    plat::MaskEdBox RetencionInicial{*this, "RetencionInicial"};
    plat::ControlArray<plat::OptionButton> Rencemea{*this, "Rencemea"};

    std::string TextoDiscapacidadHijo(int grado) const { return familia_.TextoDiscapacidad(grado); }
    std::string TextoDiscapacidadAscen(int grado) const { return familia_.TextoDiscapacidad(grado); }

protected:
    void IniciaTitulos() override;
    void IniciaListas() override;
    void AlCargar() override;
    void LimpiaDatos() override;
    // The three screens need no preparation when shown.
    void PreparaPantalla(int) override {}
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void Conecta();
    void Siguiente1_Click();

    std::uint8_t LeeDiscapacidad() const;
    std::uint8_t LeeGradoDiscapacidad() const;
    std::uint8_t LeeSituacionFamiliar() const;
    std::uint8_t LeeCeutaMelilla() const;
    std::uint8_t LeeRegularizacion() const;

    PanelFamilia familia_;
};

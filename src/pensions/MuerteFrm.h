#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frame/VentanaCalculo.h"
#include "pensions/RegistroMuerte.h"
#include "platform/Control.h"
#include "platform/Form.h"

// The death-and-survivors calculator: the case of the deceased and the survivors (screen 0) and the
// conclusions on their pensions (screen 1).
class MuerteFrm : public VentanaCalculo {
public:
    MuerteFrm();

    void AddCon(const std::string& xtxt) { AddConc(xtxt); }
    // Kept in the window's interface; nothing calls it.
    double mejora(const plat::Date& Fecha) { (void)Fecha; return 0; }

    RegistroMuerte Supuesto;
    std::uint8_t PantallaActual = 0;

    plat::Label MuerteTitulo{*this, "MuerteTitulo"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> MuerteCont{*this, "MuerteCont"};

    // Screen 0.
    plat::Label MuerteLblNombre{*this, "MuerteLblNombre"};
    plat::TextBox MuerteNombre{*this, "MuerteNombre"};
    plat::Label MuerteLblFHecho{*this, "MuerteLblFHecho"};
    plat::DTPicker MuerteFechaMuerte{*this, "MuerteFechaMuerte"};
    plat::Label MuerteLblCausa{*this, "MuerteLblCausa"};
    plat::ComboBox MuerteCausa{*this, "MuerteCausa"};
    plat::Label MuerteLblSituacion{*this, "MuerteLblSituacion"};
    plat::ComboBox MuerteSituacion{*this, "MuerteSituacion"};
    plat::CheckBox MuerteDejaViuda{*this, "MuerteDejaViuda"};
    plat::Label MuerteLblEdadViuda{*this, "MuerteLblEdadViuda"};
    plat::MaskEdBox MuerteEdadViuda{*this, "MuerteEdadViuda"};
    plat::CheckBox MuerteVariosConyuges{*this, "MuerteVariosConyuges"};
    plat::CheckBox MuerteHayCargas{*this, "MuerteHayCargas"};
    plat::Label MuerteLblFechaPension{*this, "MuerteLblFechaPension"};
    plat::DTPicker MuerteFechaPension{*this, "MuerteFechaPension"};
    plat::Label MuerteLblHijos{*this, "MuerteLblHijos"};
    plat::MaskEdBox MuerteHijos{*this, "MuerteHijos"};
    plat::Image Observaciones{*this, "Observaciones"};
    plat::Label MuerteLblFamiliares{*this, "MuerteLblFamiliares"};
    plat::MaskEdBox MuerteFamiliares{*this, "MuerteFamiliares"};
    plat::Label MuerteLblFamiliares2{*this, "MuerteLblFamiliares2"};
    plat::MaskEdBox MuerteFami2{*this, "MuerteFami2"};
    plat::Image Observacion2{*this, "Observacion2"};
    plat::Label MuerteLblSalario{*this, "MuerteLblSalario"};
    plat::MaskEdBox MuerteUltimaBase{*this, "MuerteUltimaBase"};
    plat::Label lHorasTP{*this, "lHorasTP"};
    plat::MaskEdBox HorasTP{*this, "HorasTP"};
    plat::Frame MuerteFrmPer{*this, "MuerteFrmPer"};
    plat::ControlArray<plat::Label> MuerteLblPerDesde{*this, "MuerteLblPerDesde"};
    plat::ControlArray<plat::Label> MuerteLblPerHasta{*this, "MuerteLblPerHasta"};
    plat::ControlArray<plat::Label> MuerteLblPerEmpresa{*this, "MuerteLblPerEmpresa"};
    plat::ControlArray<plat::MaskEdBox> MuertePerDesde{*this, "MuertePerDesde"};
    plat::ControlArray<plat::MaskEdBox> MuertePerHasta{*this, "MuertePerHasta"};
    plat::ControlArray<plat::TextBox> MuertePerEmpresa{*this, "MuertePerEmpresa"};

    // Screen 1.
    plat::TextBox& MuerteConclusion() { return Conclusion(); }

protected:
    void IniciaTitulos() override;
    void IniciaListas() override;
    void TrasPantallaInicial() override;
    void AlCargar() override;
    void LimpiaDatos() override;
    void PreparaPantallaDatos() override;
    void PreparaPantalla(int n) override;
    void CalculaConclusiones() override;
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void Conecta();
    void AjustaPantallaSituacion();
    void OrdenTabulacion(bool conHoras);
    void MuertePerDesde_LostFocus(int i);
    void MuertePerHasta_LostFocus(int i);
    int CodigoSituacion() const { return MuerteSituacion.listIndex() + 1; }
    int CodigoCausa() const { return MuerteCausa.listIndex() + 1; }
    // Stop: the text says there is no right.
    void SinDerecho();
};

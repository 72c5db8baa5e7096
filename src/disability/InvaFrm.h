#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "disability/RegistroInvalidez.h"
#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"

// The permanent-disability calculator: the applicant's data (screen 0), up to 96 monthly bases
// (screens 1 and 2) and the conclusions (screen 3). The rules of the four degrees live in the window.
class InvaFrm : public VentanaCalculo {
public:
    InvaFrm();

    void InvaAddCon(const std::string& xtxt) { AddConc(xtxt); }
    // The regulatory base of the monthly boxes; Integrar comes back as the gap-filling flag. No value when
    // a box among the first xMaxM does not read as a number, a price index needed is missing, or xMaxM < 1.
    std::optional<double> InvaBaseReguladora(bool& Integrar, const plat::Date& xFecha, int xMaxM);
    // Months of bases the case needs (0 to 96); labels, shows and hides the boxes to match.
    int InvaMinimoBases();

    RegistroInvalidez DatosSupuesto;
    std::uint8_t MesesBases = 0;
    std::uint8_t UltimaPantallaDatos = 0;

    plat::Label InvaTitulo{*this, "InvaTitulo"};
    plat::ControlArray<plat::Image> LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> InvaCont{*this, "InvaCont"};

    // Screen 0.
    plat::Label InvaLblNombre{*this, "InvaLblNombre"};
    plat::TextBox InvaNombre{*this, "InvaNombre"};
    plat::Label InvaLblFechaNac{*this, "InvaLblFechaNac"};
    plat::DTPicker InvaFechaNac{*this, "InvaFechaNac"};
    plat::Label InvaLblFechaInv{*this, "InvaLblFechaInv"};
    plat::DTPicker InvaFechaInv{*this, "InvaFechaInv"};
    plat::Label InvaLblInvalidez{*this, "InvaLblInvalidez"};
    plat::ComboBox InvaInvalidez{*this, "InvaInvalidez"};
    plat::Label InvaLblCausa{*this, "InvaLblCausa"};
    plat::ComboBox InvaCausa{*this, "InvaCausa"};
    plat::Label InvaLblRegimen{*this, "InvaLblRegimen"};
    plat::ComboBox InvaRegimen{*this, "InvaRegimen"};
    plat::CheckBox InvaConyuge{*this, "InvaConyuge"};
    plat::CheckBox InvaPersona{*this, "InvaPersona"};
    plat::CheckBox InvaAltaSS{*this, "InvaAltaSS"};
    plat::Label InvaLblUltimaBase{*this, "InvaLblUltimaBase"};
    plat::MaskEdBox InvaUltimaBase{*this, "InvaUltimaBase"};
    plat::CheckBox InvaRecargo{*this, "InvaRecargo"};
    plat::PictureBox InvaFrmPer{*this, "InvaFrmPer"};
    plat::Label InvaLblPeriodos{*this, "InvaLblPeriodos"};
    plat::ControlArray<plat::Label> InvaLblPerDesde{*this, "InvaLblPerDesde"};
    plat::ControlArray<plat::Label> InvaLblPerHasta{*this, "InvaLblPerHasta"};
    plat::ControlArray<plat::Label> InvaLblPerEmpresa{*this, "InvaLblPerEmpresa"};
    plat::ControlArray<plat::TextBox> InvaPerDesde{*this, "InvaPerDesde"};
    plat::ControlArray<plat::TextBox> InvaPerHasta{*this, "InvaPerHasta"};
    plat::ControlArray<plat::TextBox> InvaPerEmpresa{*this, "InvaPerEmpresa"};
    plat::Label lHorasTP{*this, "lHorasTP"};
    plat::MaskEdBox HorasTP{*this, "HorasTP"};
    plat::Label lHorasTP10{*this, "lHorasTP10"};
    plat::MaskEdBox HorasTP10{*this, "HorasTP10"};

    // Screens 1 and 2.
    plat::CheckBox InvaBasesDesglosadas{*this, "InvaBasesDesglosadas"};
    plat::Label InvaLblSumaBases{*this, "InvaLblSumaBases"};
    plat::MaskEdBox InvaSumaBases{*this, "InvaSumaBases"};
    plat::ControlArray<plat::Frame> InvaFrmBases{*this, "InvaFrmBases"};
    plat::ControlArray<plat::MaskEdBox> InvaBase{*this, "InvaBase"};
    plat::ControlArray<plat::Label> InvaLblBase{*this, "InvaLblBase"};

    plat::TextBox& InvaConclusion() { return Conclusion(); }

protected:
    void IniciaTitulos() override;
    void IniciaListas() override;
    void AlCargar() override;
    void LimpiaDatos() override;
    void PreparaPantalla(int n) override;
    void PreparaPantallaDatos() override;
    void CalculaConclusiones() override;
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;
    std::string NombreCaja(const plat::TextBox& caja) const override;

private:
    // One calculation's reading of the data screen.
    struct Caso {
        plat::Date fInv, fNac;
        int regimen = 1;  // list index + 1
        int causa = 1;
        bool alta = false;
        std::vector<double> desde, hasta;  // period i is element i - 1, as serial days
    };
    enum class Grado { Total, Absoluta, Gran };

    void Construye();
    void Conecta();
    void AjustaCampos();
    void InvaSig0_Click();
    void InvaSig1_Click();
    void PreparaPantallaBases1();
    void PreparaPantallaBases2();
    void InvaBasesDesglosadas_Click();
    void InvaPerDesde_LostFocus(int i);
    void InvaPerHasta_LostFocus(int i);
    void InvaBase_LostFocus(int k);
    bool NecesitaBases() const;

    Caso LeeCaso() const;
    // Empties the conclusions and writes the age and the degree and cause paragraphs.
    void Apertura(const std::string& edad, bool granInvalidez);
    // The birthday of that age; a 29 February that the year lacks is 1 March.
    static plat::Date Cumpleanios(const plat::Date& nacimiento, int edad);
    static double InvaDiasCotizados(const std::vector<double>& desde, const std::vector<double>& hasta, double fecha,
                                    int n);
    double DiasDesde(const Caso& c, double fecha, const plat::MaskEdBox& horas) const;
    void Veredicto(const char* texto);
    void Deniega();
    void InvaSugiereNoContributiva();
    void ConclusionesParcial();
    void ConclusionesTotal() { ConclusionesPension(Grado::Total); }
    void ConclusionesAbsoluta() { ConclusionesPension(Grado::Absoluta); }
    void ConclusionesGranInvalidez() { ConclusionesPension(Grado::Gran); }
    void ConclusionesPension(Grado g);
    // The minimum period of common illness by age band; false after its denial.
    bool PeriodoEnfermedadComun(const Caso& c, int edad, double& mesesExigidos);
    // False after its denial.
    bool PeriodoQuinceAnios(const Caso& c, Grado g);
    std::optional<double> BasePorSumaOMeses(const Caso& c, double mesesExigidos);
    void ImprimeBases();
};

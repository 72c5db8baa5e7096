#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/RecordFile.h"

// One retirement scenario: a record of jubila.nom.
struct RegistroJubilacion {
    static constexpr std::size_t Longitud = 2592;
    static constexpr int FilasPeriodo = 10;
    static constexpr int TotalBases = 196;

    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;
    plat::Date FechaNac;
    plat::Date FechaJub;
    std::uint8_t Regimen = 0;
    std::uint8_t Conyuge = 0;
    std::uint8_t Voluntario = 0;
    std::uint8_t NoImputable = 0;
    // Slot 10 of each period array and bases 197 to 240 travel unchanged.
    std::array<plat::FixedText<10>, 11> PerDesde;
    std::array<plat::FixedText<10>, 11> PerHasta;
    std::array<plat::FixedText<20>, 11> PerEmpresa;
    std::uint8_t BasesDesglosadas = 0;
    // Bases(i) is Bases[i - 1].
    std::array<double, 240> Bases{};
    double SumaBases = 0;
    double BaseActual = 0;
    double RedJor = 0;
    double ValorFijo = 0;
    double HorasTP = 0;
    double HorasTP15 = 0;
    plat::FixedText<2> Marca;

    // The limits of the boxes. The record takes any hours and reduction a box can show: a case stored
    // outside the limits the boxes now keep still loads, and its box refuses it when calculated.
    static constexpr double MaximoBase = 999999;
    static constexpr double MaximoSumaBases = 99999999;
    // A partial retirement reduces the working day by 25 % to 85 % (2005).
    static constexpr double MinimoRedJor = 25;
    static constexpr double MaximoRedJor = 85;
    // The part-time hours of the last 15 years: at most 15 years' worth.
    static constexpr int AniosHorasTP15 = 15;
    static constexpr int Regimenes = 6;

    template <class A>
    void campos(A& a) {
        using namespace plat::check;
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(FechaNac, Date{"Fecha de nacimiento"}, NotAfter{"fecha de nacimiento", &FechaJub, "fecha efectiva de la jubilación"});
        a(FechaJub, Date{"Fecha efectiva de la jubilación"});
        a(Regimen, ListIndex{"Régimen", Regimenes});
        a(Conyuge, Flag{"Cónyuge a cargo"});
        a(Voluntario, Flag{"Jubilación voluntaria"});
        a(NoImputable, Flag{"Cese no imputable"});
        // A period text that is not a date loads as an empty box; a period cannot start before the birth nor
        // end after the retirement.
        a(PerDesde, NotBefore{"fecha de inicio del periodo", &FechaNac, "fecha de nacimiento"}, plat::read::AsDate{});
        a(PerHasta, NotAfter{"fecha de fin del periodo", &FechaJub, "fecha efectiva de la jubilación"}, plat::read::AsDate{});
        a(PerEmpresa, plat::read::Unread{});
        a(BasesDesglosadas, Flag{"Bases desglosadas"});
        a(Bases, Number{"Base", -MaximoSumaBases, MaximoSumaBases});
        a(SumaBases, Number{"Suma de bases", 0, MaximoSumaBases});
        a(BaseActual, Number{"Base actual", 0, MaximoBase});
        a(RedJor, Finite{"% Reducción de Jornada"});
        a(ValorFijo);
        a(HorasTP, Finite{"Horas cotizadas a tiempo parcial"});
        a(HorasTP15, Finite{"Horas cotizadas a tiempo parcial en 15 años"});
        a(Marca);
    }
};

// The retirement-pension calculator: the applicant's data (step 0), up to 192 monthly bases or their sum
// (steps 1 to 4) and the conclusions (step 6). Step 5 is a base panel that no navigation reaches.
class PensionFrm : public VentanaCalculo {
public:
    PensionFrm();

    void JubiAddCon(const std::string& xtxt) { AddConc(xtxt); }
    // The regulatory base of the monthly boxes, in euros to 2 decimals. No value when a month of the base
    // period has no price index (before 1984), since its base cannot be brought up to date.
    std::optional<double> JubiBaseReguladora(const bool& Integrar);

    RegistroJubilacion Supuesto;
    plat::Date FechaReferencia;
    double BaseActualProyectada = 0;
    bool CoeficienteEspecial = false;

    plat::Label JubiTitulo{*this, "JubiTitulo"};
    plat::Image LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> JubiCont{*this, "JubiCont"};

    // Step 0.
    plat::Label JubiLblNombre{*this, "JubiLblNombre"};
    plat::TextBox JubiNombre{*this, "JubiNombre"};
    plat::Label JubiLblFechaNac{*this, "JubiLblFechaNac"};
    plat::DTPicker JubiFechaNac{*this, "JubiFechaNac"};
    plat::Label JubiLblFechaJub{*this, "JubiLblFechaJub"};
    plat::DTPicker JubiFechaJub{*this, "JubiFechaJub"};
    plat::CheckBox JubiVoluntario{*this, "JubiVoluntario"};
    plat::CheckBox JubiNoImputable{*this, "JubiNoImputable"};
    plat::Label JubiBaseActualLbl{*this, "JubiBaseActualLbl"};
    plat::MaskEdBox JubiBaseActual{*this, "JubiBaseActual"};
    plat::Label JubiLblRegimen{*this, "JubiLblRegimen"};
    plat::ComboBox JubiRegimen{*this, "JubiRegimen"};
    plat::CheckBox JubiConyuge{*this, "JubiConyuge"};
    plat::Label LblRedJor{*this, "LblRedJor"};
    plat::MaskEdBox JubiRedJor{*this, "JubiRedJor"};
    plat::PictureBox JubiFrmPer{*this, "JubiFrmPer"};
    plat::Label JubiLblPeriodos{*this, "JubiLblPeriodos"};
    plat::ControlArray<plat::Label> JubiLblPerDesde{*this, "JubiLblPerDesde"};
    plat::ControlArray<plat::Label> JubiLblPerHasta{*this, "JubiLblPerHasta"};
    plat::ControlArray<plat::Label> JubiLblPerEmpresa{*this, "JubiLblPerEmpresa"};
    plat::ControlArray<plat::MaskEdBox> JubiPerDesde{*this, "JubiPerDesde"};
    plat::ControlArray<plat::MaskEdBox> JubiPerHasta{*this, "JubiPerHasta"};
    plat::ControlArray<plat::TextBox> JubiPerEmpresa{*this, "JubiPerEmpresa"};
    plat::Label lHorasTP{*this, "lHorasTP"};
    plat::MaskEdBox HorasTP{*this, "HorasTP"};
    plat::Label lHorasTP15{*this, "lHorasTP15"};
    plat::MaskEdBox HorasTP15{*this, "HorasTP15"};

    // Steps 1 to 5.
    plat::CheckBox JubiBasesDesglosadas{*this, "JubiBasesDesglosadas"};
    plat::Label JubiLblSumaBases{*this, "JubiLblSumaBases"};
    plat::MaskEdBox JubiSumaBases{*this, "JubiSumaBases"};
    plat::ControlArray<plat::Frame> JubiFrmBases{*this, "JubiFrmBases"};
    plat::ControlArray<plat::MaskEdBox> JubiBase{*this, "JubiBase"};
    plat::ControlArray<plat::Label> JubiLblBase{*this, "JubiLblBase"};
    // Three column rules in each frame, drawn as thin dark labels: element 3k + j is rule j of frame k.
    plat::ControlArray<plat::Label> JubiBaseLinea{*this, "JubiBaseLinea"};

    plat::TextBox& JubiConclusion() { return Conclusion(); }
    plat::Label& JubiSubtitulo() { return Subtitulo(); }

protected:
    void IniciaTitulos() override;
    void IniciaListas() override;
    void AlCargar() override;
    void LimpiaDatos() override;
    void PreparaPantalla(int n) override;
    void PreparaPantallaDatos() override;
    void CalculaConclusiones() override;
    void ImprimeInforme() override;
    bool ValidaPantalla() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void ConstruyeDatos(plat::PictureBox& p0);
    void ConstruyeBases();
    void Conecta();

    // The regime number whose rules the case follows.
    int RegimenAplicado() const;
    void NotaSovi(int edad, double diasSovi);
    void PreparaBases();
    // Caption "01. nov-96" of box i.
    void RotulaBase(int i);
    plat::Date PrimeroDelMes(int i) const;

    void JubiSig0_Click();
    void PreparaPantallaBases1();
    void PreparaPantallaBases2();
    // Steps 3 and 4: the boxes from `primera` that fall within the base period.
    void PreparaPantallaBasesDesde(int primera);
    void JubiBasesDesglosadas_Click();
    void JubiRegimen_Click();
    // Without the future-pensions option a retirement date after 2005 becomes 31-12-2005, with the
    // box's message when avisa; true when the date stands.
    bool FechaJubilacionAdmitida(bool avisa);
    void JubiFechaJub_LostFocus();
    void JubiPerDesde_LostFocus(int i);
    void JubiPerHasta_LostFocus(int i);
    void JubiBase_LostFocus(int i);
    void MuestraBaseActual();
    void ImprimeBases();
};

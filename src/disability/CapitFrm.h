#pragma once
#include <cstdint>
#include <string>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/RecordFile.h"

// One record of Capit.nom: 341 bytes. The beneficiary type has no field; the reserved fields are
// never written by the window and carry whatever the record last read held.
struct RegistroCapitalizacion {
    static constexpr std::size_t Longitud = 341;

    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;

    std::int32_t Situacion = 0;
    double Capital = 0;
    plat::Date Edad;
    plat::Date EdadB;
    std::int32_t Dias1 = 0;
    std::int32_t Dias2 = 0;
    plat::Date Edad1;
    plat::Date Edad2;
    plat::Date Edad3;
    std::int32_t ReservadoEntero = 0;
    plat::Date fConce;
    plat::Date fCapi;
    plat::FixedText<100> Reservado;

    static constexpr double Maximo = 99999999;
    static constexpr int Causas = 4;
    static constexpr int Beneficiarios = 17;
    static constexpr int Muerte = 3;
    static constexpr const char* Reconocimiento = "fecha de reconocimiento de la pensión";
    // Whether a death's beneficiary type (the list position) has a widow(er), or two: born before the
    // pension was granted.
    static bool ConViudo(int tipo);
    static bool ConDosViudos(int tipo);
    // How many of the birth dates Edad1, Edad2, Edad3 (descendants or ascendants) the type reads, and
    // how the boxes name them ("primer" beneficiario...).
    static int FechasBeneficiarios(int tipo);
    static constexpr const char* Ordinales[] = {"primer", "segundo", "tercer"};
    // The age its descendants must be under (21 or 23); 0 when the type pays for life (disabled
    // descendants, ascendants) or has no descendant.
    static int EdadLimite(int tipo);

    template <class A>
    void campos(A& a) {
        using namespace plat::check;
        // An incapacity's beneficiary is the worker: born before the accident, declared after it. A death
        // dates the recognition of the pension, and its children may be born after it.
        const bool incapacidad = Situacion != Muerte;
        const int tipo = ReservadoEntero - 1;
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(Situacion, ListIndex{"Causa", Causas});
        a(Capital, Number{"Base reguladora", 0, Maximo});
        a(Edad, Date{"Fecha de nacimiento del beneficiario"},
          NotAfter{"fecha de nacimiento del beneficiario", &fConce, "fecha del accidente", incapacidad},
          NotAfter{"fecha de nacimiento del viudo/a", &fConce, Reconocimiento, !incapacidad && ConViudo(tipo)});
        a(EdadB, Date{"Fecha de nacimiento del segundo beneficiario"},
          NotAfter{"fecha de nacimiento del segundo viudo/a", &fConce, Reconocimiento, !incapacidad && ConDosViudos(tipo)});
        a(Dias1, Number{"Días casado con el/la primer/a viudo/a", 0, Maximo});
        a(Dias2, Number{"Días segundo/a", 0, Maximo});
        a(Edad1, Date{"Fecha de nacimiento del primer descendiente"});
        a(Edad2, Date{"Fecha de nacimiento del segundo descendiente"});
        a(Edad3, Date{"Fecha de nacimiento del tercer descendiente"});
        // The beneficiary type plus one; 0 in a record saved without it.
        a(ReservadoEntero, Number{"Tipo de beneficiario", 0, Beneficiarios});
        a(fConce, Date{"Fecha del accidente o de reconocimiento de la pensión"},
          NotAfter{"fecha del accidente", &fCapi, "fecha de declaración de la invalidez", incapacidad});
        a(fCapi, Date{"Fecha de declaración de la invalidez"});
        a(Reservado);
    }
};

// The capital-cost calculator: cause, regulatory base, dates and, for a death, the beneficiaries
// (screen 0); conclusions (screen 1). The rules of Capitalizacion read its controls by name.
class CapitFrm : public VentanaCalculo {
public:
    CapitFrm();

    // A case refused for a beneficiary's age: the focus goes back to his birth date.
    class EdadRechazada : public CasoRechazado {
    public:
        EdadRechazada(const std::string& porque, plat::DTPicker& fecha) : CasoRechazado(porque), fecha(fecha) {}
        plat::DTPicker& fecha;
    };

    RegistroCapitalizacion DatosSupuesto;

    plat::Label Titulo{*this, "Titulo"};
    plat::ControlArray<plat::Image> LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};
    plat::ControlArray<plat::Label> ContinuarLbl{*this, "ContinuarLbl"};

    // Screen 0.
    plat::Label LblNombre{*this, "LblNombre"};
    plat::TextBox Nombre{*this, "Nombre"};
    plat::ComboBox Situacion{*this, "Situacion"};
    plat::MaskEdBox Capital{*this, "Capital"};
    plat::ComboBox Papel{*this, "Papel"};
    plat::DTPicker fConce{*this, "fConce"};
    plat::DTPicker fCapi{*this, "fCapi"};
    plat::DTPicker Edad{*this, "Edad"};
    plat::DTPicker EdadB{*this, "EdadB"};
    plat::MaskEdBox Dias1{*this, "Dias1"};
    plat::MaskEdBox Dias2{*this, "Dias2"};
    plat::DTPicker Edad1{*this, "Edad1"};
    plat::DTPicker Edad2{*this, "Edad2"};
    plat::DTPicker Edad3{*this, "Edad3"};

protected:
    void IniciaTitulos() override;
    void IniciaListas() override;
    void TrasPantallaInicial() override;
    void LimpiaDatos() override;
    void PreparaPantallaDatos() override;
    void CalculaConclusiones() override;
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void Conecta();
    // The birth date a refusal named, which the data screen focuses instead of the name.
    plat::DTPicker* fechaRechazada_ = nullptr;
    // Which inputs are shown for the cause and beneficiary type, two captions and fConce's place.
    void AjustaCampos();
};

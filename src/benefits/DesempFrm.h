#pragma once
#include <cstdint>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/RecordFile.h"

// One record of desemp.nom.
struct RegistroDesempleo {
    static constexpr std::size_t Longitud = 297;

    // Scenario header, shared by every scenario file.
    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;

    std::int32_t Edad = 0;
    plat::Date Fecha;         // date of the request
    plat::Date fIni;          // first day of unemployment
    double Suma = 0;          // contribution bases of the last 180 days, euros
    std::int32_t Dias = 0;    // days contributed in the last 6 years
    std::int32_t Hijos = 0;   // children under 26 or disabled
    std::int32_t Horas = 0;   // real weekly hours of a part-time contract
    std::int32_t Parcial = 0; // the check box: 1 part-time
    plat::FixedText<92> Reservado;

    // The limits of the boxes; a new case holds 0 in the age and hours, which the record may keep.
    static constexpr double MaximoSuma = 999999;
    static constexpr double MaximoEdad = 99;
    static constexpr double MaximoDias = 9999;
    static constexpr double MaximoHijos = 20;
    static constexpr double MaximoHoras = 39;

    template <class A>
    void campos(A& a) {
        using namespace plat::check;
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(Edad, Number{"Edad", 0, MaximoEdad});
        a(Fecha, Date{"Fecha de la solicitud"});
        a(fIni, Date{"Fecha de inicio del desempleo"});
        a(Suma, Number{"Suma de bases", 0, MaximoSuma});
        a(Dias, Number{"Días cotizados", 0, MaximoDias});
        a(Hijos, Number{"Hijos", 0, MaximoHijos});
        a(Horas, Number{"Horas semanales", 0, MaximoHoras});
        a(Parcial, Flag{"Contrato a tiempo parcial"});
        a(Reservado);
    }
};

// The unemployment-benefit calculator: the applicant (screen 0) and the conclusions (screen 1).
// The rules of Desempleo read its controls by name.
class DesempFrm : public VentanaCalculo {
public:
    DesempFrm();

    // The window's scenario record (the container control of the same name is Contenedor()).
    RegistroDesempleo Supuesto;

    plat::Label Titulo{*this, "Titulo"};
    plat::ControlArray<plat::Image> LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};
    plat::ControlArray<plat::Label> ContinuarLbl{*this, "ContinuarLbl"};

    // Screen 0.
    plat::Label LblNombre{*this, "LblNombre"};
    plat::TextBox Nombre{*this, "Nombre"};
    plat::MaskEdBox Edad{*this, "Edad"};
    plat::DTPicker Fecha{*this, "Fecha"};
    plat::DTPicker fIni{*this, "fIni"};
    plat::MaskEdBox Suma{*this, "Suma"};
    plat::MaskEdBox Dias{*this, "Dias"};
    plat::MaskEdBox Hijos{*this, "Hijos"};
    plat::CheckBox Parcial{*this, "Parcial"};
    plat::MaskEdBox Horas{*this, "Horas"};

protected:
    void IniciaTitulos() override;
    void TrasPantallaInicial() override;
    void LimpiaDatos() override;
    void PreparaPantallaDatos() override;
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void Conecta();
    void Siguiente_Click();
};

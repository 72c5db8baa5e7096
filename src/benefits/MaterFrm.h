#pragma once
#include <cstdint>

#include "frame/CabeceraSupuesto.h"
#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/RecordFile.h"

// One record of Mater.nom: the header, then the maternity case.
struct RegistroMaternidad : CabeceraSupuesto {
    static constexpr std::size_t Longitud = 260;

    std::int32_t Situacion = 0;  // regime: the position in the list, -1 none
    plat::Date fAlta;
    plat::Date f1;  // first and last day of the rest
    plat::Date f2;
    double Bccant = 0;
    std::int32_t DM = 0;  // 0 daily, 1 monthly
    double B12 = 0;
    std::int32_t D12 = 0;
    std::int32_t Reservado = 0;  // never written by the window: carried over from the record last read
    std::uint8_t jtpcnd = 0;     // 1 reduced working day
    plat::Date ftp;
    std::int32_t ptp = 0;
    plat::FixedText<30> Reservado2;

    template <class A>
    void campos(A& a) {
        CabeceraSupuesto::campos(a);
        a(Situacion);
        a(fAlta);
        a(f1);
        a(f2);
        a(Bccant);
        a(DM);
        a(B12);
        a(D12);
        a(Reservado);
        a(jtpcnd);
        a(ftp);
        a(ptp);
        a(Reservado2);
    }
};

// The maternity-benefit calculator: the case on screen 0, the conclusions of Maternidad on screen 1.
class MaterFrm : public VentanaCalculo {
public:
    MaterFrm();

    void Inicia() override;

    // The window's scenario record (the container control is Contenedor(), named Supuesto).
    RegistroMaternidad DatosSupuesto;

    plat::Label Titulo{*this, "Titulo"};
    plat::ControlArray<plat::Image> LogoVelbor{*this, "LogoVelbor"};
    plat::ControlArray<plat::Label> Etiq{*this, "Etiq"};

    plat::Label LblNombre{*this, "LblNombre"};
    plat::TextBox Nombre{*this, "Nombre"};
    plat::ComboBox Situacion{*this, "Situacion"};
    plat::DTPicker fAlta{*this, "fAlta"};
    plat::DTPicker f1{*this, "f1"};
    plat::DTPicker f2{*this, "f2"};
    plat::MaskEdBox Bccant{*this, "Bccant"};
    plat::ComboBox DM{*this, "DM"};
    plat::CheckBox jtpcnd{*this, "jtpcnd"};
    // Part-time contract data.
    plat::PictureBox tp{*this, "tp"};
    plat::MaskEdBox B12{*this, "B12"};
    plat::MaskEdBox D12{*this, "D12"};
    // Reduced working day.
    plat::PictureBox jtp{*this, "jtp"};
    plat::DTPicker ftp{*this, "ftp"};
    plat::MaskEdBox ptp{*this, "ptp"};

protected:
    void LimpiaDatos() override;
    void PreparaPantallaDatos() override;
    void CalculaConclusiones() override;
    bool ValidaPantalla() override;
    void ImprimeInforme() override;
    void DatosLeeRegistro(std::int16_t& n) override;
    bool DatosRecogeRegistro() override;

private:
    void Construye();
    void Conecta();
    // The error box for a date field, the focus back to it; false.
    bool FechaIncorrecta(plat::DTPicker& campo, const char* mensaje);
};

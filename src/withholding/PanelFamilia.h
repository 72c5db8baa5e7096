#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"
#include "withholding/RegistroRetencion.h"

// The descendants' and ascendants' panel of the withholding and the net-pay windows: the rules of the
// year fields, the add and remove buttons, and the lists read back in list order or rebuilt from a
// record. The window owns and lays out the controls; the panel only gives them their behaviour and the
// captions of the grade options.
class PanelFamilia {
public:
    using Opciones = plat::ControlArray<plat::OptionButton>;
    using Botones = plat::ControlArray<plat::CommandButton>;
    // The disability text of a list entry by grade 0 to 3.
    using TextosGrado = std::array<const char*, 4>;

    struct Controles {
        plat::MaskEdBox& NacimientoHijo;
        plat::MaskEdBox& AdopcionHijo;
        Opciones& DiscapacidadHijo;
        plat::CheckBox& ComputoHijo;
        Botones& Hijos;
        plat::ListBox& Descendientes;
        plat::MaskEdBox& NacimientoAscen;
        plat::MaskEdBox& ConvAscen;
        Opciones& DiscapacidadAscen;
        Botones& Ascen;
        plat::ListBox& Ascendientes;
    };

    PanelFamilia(Controles c, TextosGrado textos);
    PanelFamilia(const PanelFamilia&) = delete;
    PanelFamilia& operator=(const PanelFamilia&) = delete;

    // The four grade options in their frame, as both windows caption them, `ancho` wide and `lineas`
    // lines tall each.
    static void Grados(Opciones& g, plat::Control& marco, int ancho, std::initializer_list<int> lineas);

    // Wires the change and lost-focus rules of the year fields, the check of ConvAscen, the add and
    // remove buttons and the lists' clicks.
    void Conecta();

    std::uint8_t LeeDiscapacidadHijo() const;
    std::uint8_t LeeDiscapacidadAscen() const;
    // Empty for a grade outside 0 to 3.
    std::string TextoDiscapacidad(int grado) const;

    // The entries of each list in list order, as the record's slots take them.
    std::vector<EntradaFamilia> EntradasDescendientes() const { return Entradas(c_.Descendientes); }
    std::vector<EntradaFamilia> EntradasAscendientes() const { return Entradas(c_.Ascendientes); }
    static std::vector<EntradaFamilia> Entradas(const plat::ListBox& lista);
    // Both lists emptied and refilled from the record's present slots, year and text joined by " - ".
    void Carga(const RegistroRetencion& r);

    // A year at least 1900 and not after this year, by the number its text starts with.
    static bool AnioValido(const std::string& texto);

private:
    // A full list refuses one more person with a message, so that no one listed is left out of the
    // record; true while there is room.
    static bool HayHueco(const plat::ListBox& lista, std::size_t maximo, const std::string& personas);
    void AnadeDescendiente();
    // An adoption year before the birth year: a message naming both years, the focus on the adoption
    // year, and false.
    bool AdopcionTrasNacimiento();
    void AnadeAscendiente();
    static void Borra(plat::ListBox& lista, plat::CommandButton& borrar);
    // The rule run on every change of a year field: "0" enables the button only when ceroHabilita.
    static void HabilitaPorAnio(plat::CommandButton& boton, const std::string& texto, bool ceroHabilita);
    // The rule run when a year field loses the focus: a wrong year is told and replaced by "0".
    static void CompruebaAnio(plat::CommandButton& boton, plat::MaskEdBox& campo, bool ceroHabilita,
                              const char* mensaje);
    // The birth year's rule on leaving its field; true when it holds a valid year.
    static bool CompruebaNacimiento(plat::CommandButton& boton, plat::MaskEdBox& campo);

    Controles c_;
    TextosGrado textos_;
};

#pragma once
#include <array>
#include <cstdint>

#include "frame/CabeceraSupuesto.h"
#include "platform/Date.h"
#include "platform/RecordFile.h"

// One death-and-survivors scenario: a record of muerte.nom.
struct RegistroMuerte {
    static constexpr std::size_t Longitud = 863;
    static constexpr int FilasPeriodo = 6;

    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;

    plat::Date FechaMuerte;
    plat::Date FechaPension;
    std::uint8_t Causa = 0;
    std::uint8_t Situacion = 0;
    std::uint8_t DejaViuda = 0;
    std::uint8_t HayCargas = 0;
    std::uint8_t EdadViuda = 0;
    std::uint8_t VariosConyuges = 0;
    std::uint8_t Hijos = 0;
    std::uint8_t Familiares = 0;
    std::uint8_t Fami2 = 0;
    double UltimaBase = 0;
    std::array<plat::FixedText<10>, FilasPeriodo> PerDesde;
    std::array<plat::FixedText<10>, FilasPeriodo> PerHasta;
    std::array<plat::FixedText<20>, FilasPeriodo> PerEmpresa;
    std::int32_t HorasTP = 0;
    // Never written by the window: NUL characters.
    plat::FixedText<425> Reserva;

    // The limits of the boxes and the sizes of the lists.
    static constexpr double EdadMaxima = 120;
    static constexpr double NumeroMaximo = 25;
    static constexpr double ImporteMaximo = 999999999;
    static constexpr int Causas = 5;
    static constexpr int Situaciones = 10;

    template <class A>
    void campos(A& a) {
        using namespace plat::check;
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(FechaMuerte, Date{"Fecha de fallecimiento"});
        a(FechaPension, Date{"Fecha de concesión de la pensión"});
        a(Causa, ListIndex{"Causa", Causas});
        a(Situacion, ListIndex{"Situación", Situaciones});
        a(DejaViuda, Flag{"Deja viudo/a"});
        a(HayCargas, Flag{"Cargas familiares"});
        a(EdadViuda, Number{"Edad del viudo/a", 0, EdadMaxima});
        a(VariosConyuges, Flag{"Varios cónyuges"});
        a(Hijos, Number{"Hijos", 0, NumeroMaximo});
        a(Familiares, Number{"Nº familiares con derecho a pensión", 0, NumeroMaximo});
        a(Fami2, Number{"Nº familiares derecho a subsidio", 0, NumeroMaximo});
        a(UltimaBase, Number{"Última base de cotización", 0, ImporteMaximo});
        // A period text that is not a date loads as an empty box; a period cannot end after the death.
        a(PerDesde, plat::read::AsDate{});
        a(PerHasta, NotAfter{"fecha de fin del periodo", &FechaMuerte, "fecha de fallecimiento del causante"}, plat::read::AsDate{});
        a(PerEmpresa, plat::read::Unread{});
        a(HorasTP);
        a(Reserva);
    }
};

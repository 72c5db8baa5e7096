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

    template <class A>
    void campos(A& a) {
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(FechaMuerte);
        a(FechaPension);
        a(Causa);
        a(Situacion);
        a(DejaViuda);
        a(HayCargas);
        a(EdadViuda);
        a(VariosConyuges);
        a(Hijos);
        a(Familiares);
        a(Fami2);
        a(UltimaBase);
        a(PerDesde);
        a(PerHasta);
        a(PerEmpresa);
        a(HorasTP);
        a(Reserva);
    }
};

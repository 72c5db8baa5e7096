#pragma once
#include <array>
#include <cstdint>

#include "frame/CabeceraSupuesto.h"
#include "platform/RecordFile.h"

// One permanent-disability scenario: a record of invalid.nom.
struct RegistroInvalidez {
    static constexpr std::size_t Longitud = 1411;
    static constexpr int FilasPeriodo = 6;
    static constexpr int BasesGuardadas = 96;

    plat::FixedText<1> Estado;
    plat::FixedText<80> NombreSupuesto;
    plat::FixedText<80> Nombre;

    plat::Date FechaNac;
    plat::Date FechaInv;
    std::uint8_t Grado = 0;
    std::uint8_t Causa = 0;
    std::uint8_t Regimen = 0;
    std::uint8_t Conyuge = 0;
    double UltimaBase = 0;
    std::uint8_t Recargo = 0;
    std::uint8_t AltaSS = 0;
    std::uint8_t Persona = 0;
    std::array<plat::FixedText<10>, FilasPeriodo> PerDesde;
    std::array<plat::FixedText<10>, FilasPeriodo> PerHasta;
    std::array<plat::FixedText<20>, FilasPeriodo> PerEmpresa;
    std::uint8_t BasesDesglosadas = 0;
    // Bases(i) is Bases[i - 1]; the window uses the first 96, the rest travel unchanged.
    std::array<double, 120> Bases{};
    double SumaBases = 0;
    std::int32_t HorasTP = 0;
    std::int32_t HorasTP10 = 0;
    plat::FixedText<2> Marca;

    template <class A>
    void campos(A& a) {
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
        a(FechaNac);
        a(FechaInv);
        a(Grado);
        a(Causa);
        a(Regimen);
        a(Conyuge);
        a(UltimaBase);
        a(Recargo);
        a(AltaSS);
        a(Persona);
        a(PerDesde);
        a(PerHasta);
        a(PerEmpresa);
        a(BasesDesglosadas);
        a(Bases);
        a(SumaBases);
        a(HorasTP);
        a(HorasTP10);
        a(Marca);
    }
};

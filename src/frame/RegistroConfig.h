#pragma once
#include <cstdint>
#include <string>

#include "platform/RecordFile.h"

// One 256-byte record of config.nom: record 1 the program title, record k + 2 menu option k.
struct RegistroConfig {
    static constexpr std::size_t Longitud = 256;
    static constexpr std::int32_t NumeroTitulo = 999;
    static constexpr long Opciones = 15;

    std::int32_t Numero = 0;
    plat::Boolean16 Activa;
    plat::FixedText<248> Texto;
    plat::FixedText<2> Orden;

    template <class A>
    void campos(A& a) {
        a(Numero);
        a(Activa);
        a(Texto);
        a(Orden);
    }
};

// Record k of config.nom; a record past the end of a short file reads as an empty one (blank title and
// text, inactive, no place).
RegistroConfig LeeRegistroConfig(const plat::RecordFile& fichero, long k);

// A stored text without its blanks (and the NULs of a never-written field) at either end.
std::string Recortado(const std::string& texto);

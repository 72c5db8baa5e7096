#pragma once
#include "platform/RecordFile.h"

// The first 161 bytes of every record of every scenario file.
struct CabeceraSupuesto {
    static constexpr std::size_t kLongitud = 161;

    plat::FixedText<1> Estado;           // " " live, "*" deleted and free for reuse
    plat::FixedText<80> NombreSupuesto;  // the name given in the save dialog
    plat::FixedText<80> Nombre;          // the person's name

    template <class A>
    void campos(A& a) {
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
    }

    bool borrado() const { return Estado.bytes()[0] == '*'; }
};

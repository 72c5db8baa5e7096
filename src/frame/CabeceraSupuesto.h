#pragma once
#include "platform/RecordFile.h"

// The first 161 bytes of every record of every scenario file.
struct CabeceraSupuesto {
    static constexpr std::size_t kLongitud = 161;

    plat::FixedText<1> Estado;           // " " live, "*" deleted
    plat::FixedText<80> NombreSupuesto;  // the name given in the save dialog
    plat::FixedText<80> Nombre;          // the person's name

    template <class A>
    void campos(A& a) {
        a(Estado);
        a(NombreSupuesto);
        a(Nombre);
    }

    // Only a live record is a case. Anything else (deleted, NULs a crash left, garbage) is neither listed
    // nor loaded, and a new case may take its place.
    bool vivo() const { return Estado.bytes()[0] == ' '; }
};

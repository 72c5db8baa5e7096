#pragma once

#include "platform/RecordFile.h"

// The company data printed on the pay slip: the single 105-byte record of opciones.nom.
struct OpcionesNomina {
    static constexpr std::size_t Longitud = 105;

    plat::FixedText<40> Empresa;
    plat::FixedText<40> Domicilio;
    plat::FixedText<11> Cif;
    plat::FixedText<14> CuentaSS;

    template <class A>
    void campos(A& a) {
        a(Empresa); a(Domicilio); a(Cif); a(CuentaSS);
    }
};

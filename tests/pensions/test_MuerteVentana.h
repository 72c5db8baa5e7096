#pragma once
#include <string>

#include "pensions/MuerteFrm.h"
#include "test_VentanaPension.h"

class VentanaMuerte : public VentanaPension<MuerteFrm> {
protected:
    // Situation and cause by code (list position + 1), date of death, base amount.
    void Caso(int situacion, int causa, const std::string& base, const plat::Date& muerte = D(1, 6, 2005)) {
        v->MuerteSituacion.setListIndex(situacion - 1);
        v->MuerteCausa.setListIndex(causa - 1);
        v->MuerteUltimaBase.setText(base);
        v->MuerteFechaMuerte.setValue(muerte);
    }
    void Viudo(int edad, bool cargas = false) {
        v->MuerteDejaViuda.setValue(1);
        v->MuerteEdadViuda.setText(std::to_string(edad));
        v->MuerteHayCargas.setValue(cargas ? 1 : 0);
    }
    void Periodo(int fila, const std::string& desde, const std::string& hasta) {
        v->MuertePerDesde[fila].setText(desde);
        v->MuertePerHasta[fila].setText(hasta);
    }
    // The conclusions screen as the user reaches it.
    void Calcula() { v->Navegacion("MuerteSig0").userClick(); }
    static RegistroMuerte Registro(long k) { return LeeRegistro<RegistroMuerte>("muerte.nom", k); }
};

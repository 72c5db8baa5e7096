#pragma once
#include <string>

#include "frame/Arranque.h"
#include "pensions/PensionFrm.h"
#include "test_VentanaPension.h"

// A fresh retirement window, without the future-pensions option.
class VentanaJubilacion : public VentanaPension<PensionFrm> {
protected:
    void SetUp() override {
        Arranque::PensionesFuturas = false;
        VentanaPension::SetUp();
    }
    void TearDown() override {
        Arranque::PensionesFuturas = false;
        VentanaPension::TearDown();
    }
    static std::string Texto(const plat::Date& d) { return plat::formatDate(d, "dd-mm-yyyy"); }
    // Birth and retirement dates and the regime by list index.
    void Caso(const plat::Date& nac, const plat::Date& jub, int regimen = 0) {
        v->JubiFechaNac.setValue(nac);
        v->JubiFechaJub.setValue(jub);
        v->JubiRegimen.setListIndex(regimen);
    }
    void Periodo(int fila, const plat::Date& desde, const plat::Date& hasta) {
        v->JubiPerDesde[fila].setText(Texto(desde));
        v->JubiPerHasta[fila].setText(Texto(hasta));
    }
    // The conclusions from the sum of the bases, as the user reaches them.
    void CalculaConSuma(const std::string& suma) {
        v->Navegacion("JubiSig0").userClick();
        v->JubiBasesDesglosadas.setValue(0);
        v->JubiSumaBases.setText(suma);
        v->Navegacion("JubiSig1").userClick();
    }
    // From step 1, the next arrows as far as the conclusions.
    void SigueHastaConclusiones() {
        for (int paso = 1; paso <= 4 && v->JubiSubtitulo().caption() != "CONCLUSIONES SOBRE LA PENSIÓN DE JUBILACIÓN";
             ++paso)
            v->Navegacion("JubiSig" + std::to_string(paso)).userClick();
    }
    static RegistroJubilacion Registro(long k) { return LeeRegistro<RegistroJubilacion>("jubila.nom", k); }
};

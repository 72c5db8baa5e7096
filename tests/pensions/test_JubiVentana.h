#pragma once
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "frame/Arranque.h"
#include "pensions/PensionFrm.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// A fresh retirement window, prepared and shown as the menu does, in a fresh folder on 15-06-2005.
class VentanaJubilacion : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        Arranque::PensionesFuturas = false;
        copiaDatos("ipc.txt");
        v = std::make_unique<PensionFrm>();
        v->Inicia();
        v->show();
    }
    void TearDown() override {
        Arranque::PensionesFuturas = false;
        CarpetaTemporal::TearDown();
    }
    static plat::Date D(int d, int m, int y) { return plat::Date::fromYmd(y, m, d); }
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
    std::vector<std::string> Lineas() const {
        std::vector<std::string> r;
        std::string t = v->JubiConclusion().text();
        for (std::size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2)) r.push_back(t.substr(0, p));
        if (!t.empty()) r.push_back(t);
        return r;
    }
    bool Contiene(const std::string& trozo) const {
        return v->JubiConclusion().text().find(trozo) != std::string::npos;
    }

    std::unique_ptr<PensionFrm> v;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "pensions/MuerteFrm.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// A fresh death-and-survivors window, prepared and shown as the menu does, in a fresh folder on 15-06-2005.
class VentanaMuerte : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        copiaDatos("ipc.txt");
        v = std::make_unique<MuerteFrm>();
        v->Inicia();
        v->show();
    }
    static plat::Date D(int d, int m, int y) { return plat::Date::fromYmd(y, m, d); }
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
    std::vector<std::string> Lineas() const {
        std::vector<std::string> r;
        std::string t = v->MuerteConclusion().text();
        for (std::size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2)) r.push_back(t.substr(0, p));
        if (!t.empty()) r.push_back(t);
        return r;
    }
    bool Contiene(const std::string& trozo) const {
        return v->MuerteConclusion().text().find(trozo) != std::string::npos;
    }

    std::unique_ptr<MuerteFrm> v;
};

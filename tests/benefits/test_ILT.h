#pragma once
#include <memory>
#include <string>
#include <vector>

#include "benefits/ILTFrm.h"
#include "comun/CarpetaTemporal.h"
#include "comun/Escenarios.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// A fresh temporary-incapacity window, prepared and shown as the menu does, in a fresh folder on 15-06-2005.
class VentanaILT : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = std::make_unique<ILTFrm>();
        v->Inicia();
        v->show();
    }

    static plat::Date D(const char* texto) { return *plat::parseDate(texto); }
    // The user picks a date and leaves the picker.
    void Fecha(plat::DTPicker& f, const char* texto) {
        v->moveFocus(&f);
        f.setValue(D(texto));
        v->moveFocus(&v->Nombre);
    }
    void Calcula() { v->Navegacion("Siguiente").userClick(); }
    // The paragraphs of the conclusions; the last one is what follows the last line break.
    std::vector<std::string> Parrafos() const {
        std::vector<std::string> r;
        std::string resto = v->Conclusion().text();
        for (std::size_t salto; (salto = resto.find("\r\n")) != std::string::npos; resto.erase(0, salto + 2))
            r.push_back(resto.substr(0, salto));
        r.push_back(resto);
        return r;
    }

    void Graba(const std::string& nombre) { ::Graba(*ui, *v, nombre); }
    void Carga(const std::string& nombre) { ::Carga(*ui, *v, nombre); }

    std::unique_ptr<ILTFrm> v;
};

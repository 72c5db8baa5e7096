#pragma once
#include <memory>
#include <string>
#include <vector>

#include "benefits/FamiliarFrm.h"
#include "comun/CarpetaTemporal.h"
#include "comun/Escenarios.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// The window with its record hooks in reach of the tests.
class FamiliarPrueba : public FamiliarFrm {
public:
    using FamiliarFrm::DatosLeeRegistro;
    using FamiliarFrm::DatosRecogeRegistro;
};

// A fresh family-benefit window, prepared and shown as the menu does, in a fresh folder on 15-06-2005.
class VentanaFamiliar : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = Abre();
    }
    static std::unique_ptr<FamiliarPrueba> Abre() {
        auto w = std::make_unique<FamiliarPrueba>();
        w->Inicia();
        w->show();
        return w;
    }
    void HijoACargo(const std::string& hijos, const std::string& h1, const std::string& h2, const std::string& h3,
                    const std::string& ingresos) {
        v->Ayuda.setListIndex(0);
        v->Hijos.setText(hijos);
        v->HMin1.setText(h1);
        v->HMin2.setText(h2);
        v->HMin3.setText(h3);
        v->Ingresos.setText(ingresos);
    }
    void Nacimiento(const std::string& parto, const std::string& total, const std::string& ingresos) {
        v->Ayuda.setListIndex(1);
        v->HijosParto.setText(parto);
        v->TotalHijos.setText(total);
        v->Ingresos2.setText(ingresos);
    }
    // The conclusions screen, as the user's click on the forward arrow shows it.
    void Calcula() { v->Navegacion("Siguiente").userClick(); }
    // The conclusions cut into their paragraphs.
    std::vector<std::string> LineasConclusion() const {
        std::vector<std::string> r;
        std::string resto = v->Conclusion().text();
        while (!resto.empty()) {
            const auto fin = resto.find("\r\n");
            r.push_back(resto.substr(0, fin));
            resto = fin == std::string::npos ? std::string() : resto.substr(fin + 2);
        }
        return r;
    }

    std::unique_ptr<FamiliarPrueba> v;
};

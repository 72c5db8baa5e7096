#pragma once
#include <memory>
#include <string>
#include <vector>

#include "benefits/ILTFrm.h"
#include "comun/CarpetaTemporal.h"
#include "frame/CargaSupuesto.h"
#include "frame/GrabaSupuesto.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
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
    // The focus comes to the field, then one key press per character.
    static void Teclea(plat::Control& c, const std::string& texto) {
        c.form().moveFocus(&c);
        for (std::size_t i = 0; i < texto.size();) {
            const auto lead = static_cast<unsigned char>(texto[i]);
            const std::size_t n = lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            c.userKey(plat::CodePage::keyCode(texto.substr(i, n)));
            i += n;
        }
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

    // The save flow: the dialog is given the name and confirms.
    void Graba(const std::string& nombre) {
        ui->modalActions.push_back([nombre](plat::Form& f) {
            auto& d = dynamic_cast<GrabaSupuesto&>(f);
            d.Nombre.setText(nombre);
            d.BotonGrabar.userClick();
        });
        v->BotonGraba()->userClick();
    }
    // The load flow: the dialog's entry of that name is chosen.
    void Carga(const std::string& nombre) {
        ui->modalActions.push_back([nombre](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            d.ListaSupuestos.userChoose(d.ListaSupuestos.findEntry(nombre));
            d.BotonCargar.userClick();
        });
        v->BotonCarga()->userClick();
    }

    std::unique_ptr<ILTFrm> v;
};

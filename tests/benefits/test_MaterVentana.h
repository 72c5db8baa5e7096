#pragma once
#include <memory>
#include <string>
#include <vector>

#include "benefits/MaterFrm.h"
#include "comun/CarpetaTemporal.h"
#include "frame/CargaSupuesto.h"
#include "frame/GrabaSupuesto.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Date.h"

// A fresh maternity window, prepared and shown as an opener does, in a fresh folder on 15-06-2005.
class VentanaMaternidad : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = Abre();
    }
    static std::unique_ptr<MaterFrm> Abre() {
        auto w = std::make_unique<MaterFrm>();
        w->Inicia();
        w->show();
        return w;
    }
    static plat::Date Fecha(int d, int m, int a) { return plat::Date::fromYmd(a, m, d); }
    // The user's typing: the focus comes to the field, then one key press per character.
    static void Teclea(plat::Control& c, const std::string& texto) {
        c.form().moveFocus(&c);
        for (std::size_t i = 0; i < texto.size();) {
            const auto lead = static_cast<unsigned char>(texto[i]);
            const std::size_t n = lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            c.userKey(plat::CodePage::keyCode(texto.substr(i, n)));
            i += n;
        }
    }
    // The conclusions screen as the forward arrow shows it.
    void Calcula() { v->Navegacion("Siguiente").userClick(); }
    // The conclusions, one entry per line; the text ends with a line break.
    std::vector<std::string> Lineas() const {
        const std::string& texto = v->Conclusion().text();
        std::vector<std::string> r;
        std::size_t desde = 0;
        for (std::size_t fin; (fin = texto.find("\r\n", desde)) != std::string::npos; desde = fin + 2)
            r.push_back(texto.substr(desde, fin - desde));
        EXPECT_EQ(desde, texto.size()) << "every paragraph ends with a line break";
        return r;
    }
    // The save flow: the dialog is given the name and confirms.
    void Graba(MaterFrm& w, const std::string& nombre) {
        ui->modalActions.push_back([nombre](plat::Form& f) {
            auto& d = dynamic_cast<GrabaSupuesto&>(f);
            d.Nombre.setText(nombre);
            d.BotonGrabar.userClick();
        });
        w.BotonGraba()->userClick();
    }
    // The load flow: the dialog's entry of that name is chosen.
    void Carga(MaterFrm& w, const std::string& nombre) {
        ui->modalActions.push_back([nombre](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            d.ListaSupuestos.userChoose(d.ListaSupuestos.findEntry(nombre));
            d.BotonCargar.userClick();
        });
        w.BotonCarga()->userClick();
    }

    std::unique_ptr<MaterFrm> v;
};

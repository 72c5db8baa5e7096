/*
 * Test fixture that, before each test, copies the rate table files into the temporary folder,
 * fixes today to 15-06-2005 and opens a capitalisation window. Helpers write dates day first, save
 * and load the window through the shared ui, and move on to the conclusions page.
 */
#pragma once
#include <memory>
#include <string>

#include "comun/CarpetaTemporal.h"
#include "comun/Escenarios.h"
#include "disability/CapitFrm.h"
#include "frame/Arranque.h"
#include "platform/Clock.h"
#include "platform/Date.h"

// A fresh capitalisation window, prepared and shown as an opener does, in a fresh folder holding the
// actuarial tables, on 15-06-2005.
class VentanaCapit : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        Arranque::CarpetaPrograma.clear();
        for (const char* f : {"tarif1.nom", "tarif2.nom", "tarif3.nom", "tarif4.nom", "tarif5.nom", "tarif6.nom",
                              "tarif7.nom", "tarif9.nom", "Tarif8A.NOM", "Tarif8B.NOM", "Tarif8C.NOM", "Tarif8d.NOM",
                              "Tarif8e.NOM", "Tarif8f.NOM", "Tarif8g.NOM", "Tarif8h.NOM", "Tarif8i.NOM",
                              "Tarif8j.NOM", "Tarif8k.NOM"})
            copiaDatos(f);
        // Set before Abre, so anything Inicia reads from the clock sees 15-06-2005.
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = Abre();
    }
    static std::unique_ptr<CapitFrm> Abre() {
        auto w = std::make_unique<CapitFrm>();
        w->Inicia();
        w->show();
        return w;
    }
    // Takes day, month and year in that order, so F(4, 4, 2005) is fromYmd(2005, 4, 4).
    static plat::Date F(int d, int m, int a) { return plat::Date::fromYmd(a, m, d); }
    void Graba(CapitFrm& w, const std::string& nombre) { ::Graba(*ui, w, nombre); }
    void Carga(CapitFrm& w, const std::string& nombre) { ::Carga(*ui, w, nombre); }
    // Clicks the Siguiente navigation as a user would.
    void Conclusiones() { v->Navegacion("Siguiente").userClick(); }

    std::unique_ptr<CapitFrm> v;
};

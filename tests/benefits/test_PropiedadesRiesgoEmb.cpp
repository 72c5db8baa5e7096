#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/RiesgoEmb.h"
#include "benefits/RiesgoEmbarazo.h"
#include "comun/CarpetaTemporal.h"
#include "platform/Clock.h"

// Bounds and directions every sound pregnancy-risk benefit keeps, checked on leaves drawn at random and run
// through the window, its rules and its scenario file.
namespace {

using namespace RiesgoEmb;

// One leave of one pregnant worker.
struct Baja {
    int situacion = RegimenGeneral, dm = 1;
    plat::Date alta, desde;
    int dias = 30;  // of the leave, both ends included
    double base = 1500;  // the month before, or the joining month's salary; three of them for a part-time contract
    int pagas = 0;
    double paga = 0;
    int horas = 913;  // a part-time contract's yearly hours

    std::string describe() const {
        std::ostringstream o;
        o << "régimen " << situacion << ", dm " << dm << ", alta " << plat::formatDate(alta, "dd-mm-yyyy")
          << ", baja " << plat::formatDate(desde, "dd-mm-yyyy") << " " << dias << " días, base " << base
          << ", pagas " << pagas << " de " << paga << ", horas " << horas;
        return o.str();
    }
};

Baja Genera(Azar& entre) {
    Baja b;
    b.situacion = entre(0, RegistroRiesgoEmbarazo::Regimenes - 1);
    b.dm = entre(0, 1);
    b.desde = entre.dia();
    b.alta = entre.alta(b.desde);
    b.dias = entre(1, 200);
    b.base = entre.importe(600, 2800);
    b.pagas = entre(0, 3);
    b.paga = PagaExtra(b.base, b.pagas);
    b.horas = entre(100, 1826);
    return b;
}

struct Prestacion {
    std::string texto;
    double base = 0, total = 0;
    int dias = 0;
};

class PropiedadesRiesgo : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = std::make_unique<RiesgoEmbarazo>();
        v->Inicia();
        v->show();
    }
    void Siguiente() { v->Navegacion("Siguiente").userClick(); }
    // The leave typed in a new case, then the conclusions screen.
    Prestacion Calcula(const Baja& b) {
        v->BotonNuevo()->userClick();
        v->fAlta.setValue(b.alta);
        v->f1.setValue(b.desde);
        v->f2.setValue(b.desde.addDays(b.dias - 1));
        v->Situacion.userChoose(b.situacion);
        v->DM.userChoose(b.dm);
        for (plat::MaskEdBox* base : {&v->Bccant, &v->Bact}) base->setText(Tecleado(b.base));
        v->Extra.setText(std::to_string(b.pagas));
        v->IExtra.setText(Tecleado(b.paga));
        v->B12.setText(Tecleado(3 * b.base));
        v->D12.setText(std::to_string(b.horas));
        Siguiente();
        Prestacion p;
        p.texto = v->Conclusion().text();
        p.base = Cifra(p.texto, "Base Reguladora para la prestación:").value_or(-1);
        p.dias = static_cast<int>(Cifra(p.texto, "El número de días de prestación es de ").value_or(-1));
        p.total = Cifra(p.texto, b.situacion == TiempoParcial
                                     ? "El importe total de la prestación de 75% de base reguladora es de "
                                     : "La indemnización de 75% es de ")
                      .value_or(-1);
        return p;
    }

    std::unique_ptr<RiesgoEmbarazo> v;
};

}  // namespace

TEST_F(PropiedadesRiesgo, EveryLeaveKeepsTheBoundsAndDirectionsOfTheBenefit) {
    Azar entre;
    for (int n = 0; n < 150; ++n) {
        const Baja b = Genera(entre);
        SCOPED_TRACE(b.describe());
        const Prestacion p = Calcula(b);

        // 1. The daily base stays within the year's maximum base over the shortest month a daily contribution
        // divides by (a part-time contract's three months over 90 days, lower still).
        EXPECT_GE(p.base, 0);
        EXPECT_LE(p.base, BaseMaxima2005 / MesMasCorto);

        // 2. The benefit is 75 % of the base for each day of the leave, the daily amount rounded to cents (and
        // the base the conclusions show, too).
        EXPECT_EQ(p.dias, b.dias);
        EXPECT_NEAR(p.total, PorcentajePrestacion * p.base * b.dias, 0.01 * b.dias);

        // 3. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            EXPECT_EQ(ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { Siguiente(); }), p.texto);
        }

        // 4. A higher base never pays less.
        Baja mayor = b;
        mayor.base += entre.importe(0, 400) + 0.01;
        mayor.paga += entre.importe(0, 200);
        EXPECT_LE(p.total, Calcula(mayor).total) << "base " << mayor.base << ", paga " << mayor.paga;

        // 5. A longer leave never pays less in total.
        Baja larga = b;
        larga.dias += entre(1, 40);
        EXPECT_LE(p.total, Calcula(larga).total) << larga.dias << " días";
        if (HasFailure()) return;
    }
}

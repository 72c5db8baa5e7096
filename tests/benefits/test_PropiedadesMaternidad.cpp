#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/PrestacionesMaternidad.h"
#include "test_MaterVentana.h"

// Bounds and directions every sound maternity benefit keeps, checked on rests drawn at random and run
// through the window, its rules and its scenario file.
namespace {

using namespace PrestacionesMaternidad;

// One rest of one mother.
struct Descanso {
    int situacion = RegimenGeneral, dm = 1;
    plat::Date alta, desde;
    int dias = 112;  // of the rest, both ends included
    double base = 1500;  // the month before; a part-time contract's year is twelve of them
    int horas = 913;  // a part-time contract's yearly hours
    int reducida = -1;  // the day of the rest the reduced working day starts on, -1 for none
    int porcentaje = 50;  // of the day still worked

    std::string describe() const {
        std::ostringstream o;
        o << "régimen " << situacion << ", dm " << dm << ", alta " << plat::formatDate(alta, "dd-mm-yyyy")
          << ", descanso " << plat::formatDate(desde, "dd-mm-yyyy") << " " << dias << " días, base " << base
          << ", horas " << horas << ", jornada reducida desde el día " << reducida << " al " << porcentaje << " %";
        return o.str();
    }
};

Descanso Genera(Azar& entre) {
    Descanso d;
    d.situacion = entre(0, RegistroMaternidad::Regimenes - 1);
    d.dm = entre(0, 1);
    d.desde = entre.dia();
    d.alta = d.desde.addDays(-entre(30, 3000));
    d.dias = entre(1, 140);
    d.base = entre.importe(600, 2800);
    d.horas = entre(100, 1826);
    if (entre.unoDe(4)) {
        d.reducida = entre(0, d.dias - 1);
        d.porcentaje = entre(0, 95);
    }
    return d;
}

struct Prestacion {
    std::string texto;
    bool derecho = false;
    double base = 0, total = 0;
};

class PropiedadesMaternidad : public VentanaMaternidad {
protected:
    // The rest typed in a new case, then the conclusions screen.
    Prestacion Calcula(const Descanso& d) {
        v->BotonNuevo()->userClick();
        v->Situacion.userChoose(d.situacion);
        v->DM.userChoose(d.dm);
        v->fAlta.setValue(d.alta);
        v->f1.setValue(d.desde);
        v->f2.setValue(d.desde.addDays(d.dias - 1));
        v->Bccant.setText(Tecleado(d.base));
        v->B12.setText(Tecleado(12 * d.base));
        v->D12.setText(std::to_string(d.horas));
        if (d.reducida >= 0) {
            v->jtpcnd.userClick();
            v->ftp.setValue(d.desde.addDays(d.reducida));
            v->ptp.setText(std::to_string(d.porcentaje));
        }
        VentanaMaternidad::Calcula();
        Prestacion p;
        p.texto = v->Conclusion().text();
        p.derecho = v->Ok().visible();
        p.base = Cifra(p.texto, "Base Reguladora para la prestación:").value_or(0);
        for (const char* importe :
             {"El importe de la prestación es de ", "El importe de la prestación para este período es de ",
              "El importe de la prestación para este segundo período es de "})
            p.total += Cifra(p.texto, importe).value_or(0);
        return p;
    }
};

}  // namespace

TEST_F(PropiedadesMaternidad, EveryRestKeepsTheBoundsAndDirectionsOfTheBenefit) {
    Azar entre;
    for (int n = 0; n < 150; ++n) {
        const Descanso d = Genera(entre);
        SCOPED_TRACE(d.describe());
        const Prestacion p = Calcula(d);
        ASSERT_TRUE(p.derecho || d.situacion == RegimenTiempoParcial) << p.texto;

        // 1. The daily base stays within the year's maximum base over the shortest month a daily contribution
        // divides by (a part-time contract's year over 365 days, lower still).
        EXPECT_GE(p.base, 0);
        EXPECT_LE(p.base, BaseMaxima2005 / MesMasCorto);

        // 2. The benefit is the whole base for each day of the rest. A reduced working day pays the part of the
        // day not worked over days stretched in proportion: those days are rounded to whole days (half a day
        // of the reduced base either way) and the reduced base to cents (half a cent a stretched day).
        if (p.derecho) {
            const double estirados = d.reducida < 0 ? 0 : (d.dias - d.reducida) * 100.0 / (100 - d.porcentaje);
            const double redondeo = d.reducida < 0 ? 0.005 : p.base / 2 + 0.005 * estirados;
            EXPECT_NEAR(p.total, p.base * d.dias, redondeo);
        }

        // 3. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            const std::string cargada =
                ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { VentanaMaternidad::Calcula(); });
            EXPECT_EQ(cargada, p.texto);
        }

        // 4. A higher base never pays less.
        Descanso mayor = d;
        mayor.base += entre.importe(0, 400) + 0.01;
        EXPECT_LE(p.total, Calcula(mayor).total) << "base " << mayor.base;

        // 5. A longer rest never pays less in total.
        Descanso largo = d;
        largo.dias += entre(1, 40);
        EXPECT_LE(p.total, Calcula(largo).total) << largo.dias << " días";
        if (HasFailure()) return;
    }
}

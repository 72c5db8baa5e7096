#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/DesempFrm.h"
#include "benefits/Desempleo.h"
#include "comun/CarpetaTemporal.h"
#include "platform/Clock.h"
#include "shared/General.h"

// Bounds and directions every sound unemployment benefit keeps, checked on applicants drawn at random and
// run through the window, its rules and its scenario file.
namespace {

using namespace Desempleo;

// One applicant.
struct Paro {
    int edad = 40;
    plat::Date inicio;
    int espera = 0;  // days from the situation's start to the request
    double suma = 9000;  // bases of the last 180 days
    int dias = 720;   // contributed in the last 6 years
    int hijos = 0;
    int horas = 0;  // a part-time contract's weekly hours, 0 for full time

    std::string describe() const {
        std::ostringstream o;
        o << "edad " << edad << ", inicio " << plat::formatDate(inicio, "dd-mm-yyyy") << " pedida " << espera
          << " días después, suma " << suma << ", días " << dias << ", hijos " << hijos << ", horas " << horas;
        return o.str();
    }
};

Paro Genera(Azar& entre) {
    Paro p;
    // One in eight of retirement age, which has no right.
    p.edad = entre.unoDe(8) ? entre(65, 70) : entre(18, 64);
    p.inicio = entre.dia();
    p.espera = entre(0, 30);
    // Six months of bases from below the minimum benefit to above the maximum.
    p.suma = entre.importe(2000, 6 * 2813);
    p.dias = entre(200, 2400);
    p.hijos = entre(0, 3);
    if (entre.unoDe(3)) p.horas = entre(1, 39);
    return p;
}

struct Prestacion {
    std::string texto;
    bool derecho = false;
    int dias = 0;
    double diaria70 = 0, diaria60 = 0;
    // The days of benefit at their daily amounts.
    double total() const {
        const int primeros = std::min(dias, DiasPrimerPorcentaje);
        return primeros * diaria70 + (dias - primeros) * diaria60;
    }
};

class PropiedadesDesempleo : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = std::make_unique<DesempFrm>();
        v->Inicia();
        v->show();
    }
    void Siguiente() { v->Navegacion("Siguiente").userClick(); }
    // The applicant typed in a new case, then the conclusions screen.
    Prestacion Calcula(const Paro& a) {
        v->BotonNuevo()->userClick();
        v->Edad.setText(std::to_string(a.edad));
        v->fIni.setValue(a.inicio);
        v->Fecha.setValue(a.inicio.addDays(a.espera));
        v->Suma.setText(Tecleado(a.suma));
        v->Dias.setText(std::to_string(a.dias));
        v->Hijos.setText(std::to_string(a.hijos));
        if (a.horas > 0) {
            v->Parcial.userClick();
            v->Horas.setText(std::to_string(a.horas));
        }
        Siguiente();
        Prestacion p;
        p.texto = v->Conclusion().text();
        p.derecho = v->Ok().visible();
        p.dias = static_cast<int>(Cifra(p.texto, "Tiene derecho a ").value_or(0));
        p.diaria70 = Cifra(p.texto, "Los primeros 180 días tendrá una prestación de ")
                         .value_or(Cifra(p.texto, "El importe de la prestación es de ").value_or(0));
        p.diaria60 = Cifra(p.texto, "A partir del día 181 la prestación será de ").value_or(0);
        return p;
    }

    std::unique_ptr<DesempFrm> v;
};

}  // namespace

TEST_F(PropiedadesDesempleo, EveryApplicantKeepsTheBoundsAndDirectionsOfTheBenefit) {
    Azar entre;
    for (int n = 0; n < 150; ++n) {
        const Paro a = Genera(entre);
        SCOPED_TRACE(a.describe());
        const Prestacion p = Calcula(a);

        // 1. Two months of benefit for every six months contributed, from a year of contribution up to two
        // years of benefit; nothing below a year of contribution or from the retirement age on.
        const bool sinDerecho = a.edad >= EdadJubilacion || a.dias < CotizacionMinima;
        EXPECT_EQ(p.dias, sinDerecho ? 0 : std::min(a.dias / 180 * 60, 720));
        if (sinDerecho) {
            EXPECT_FALSE(p.derecho);
        }

        // 2. Every daily amount lies between the minimum and the maximum of 2005 for the applicant's children,
        // in proportion to the hours of a part-time contract (each bound rounded to cents).
        if (p.dias > 0) {
            const double factor = a.horas > 0 ? a.horas / 40.0 : 1;
            const double minimo = General::Redondea(
                factor * (a.hijos == 0 ? TopeMinimoSinHijos2005 : TopeMinimoConHijos2005), 2);
            const double maximo = General::Redondea(factor * (a.hijos == 0   ? TopeMaximoSinHijos2005
                                                              : a.hijos == 1 ? TopeMaximoUnHijo2005
                                                                             : TopeMaximoDosHijos2005),
                                                    2);
            EXPECT_GE(p.diaria70, minimo);
            EXPECT_LE(p.diaria70, maximo);
            if (p.dias > DiasPrimerPorcentaje) {
                EXPECT_GE(p.diaria60, minimo);
                EXPECT_LE(p.diaria60, p.diaria70);
            }
        }

        // 3. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            EXPECT_EQ(ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { Siguiente(); }), p.texto);
        }

        // 4. A higher base never gives a lower daily amount.
        Paro mayor = a;
        mayor.suma += entre.importe(0, 3000) + 0.01;
        const Prestacion m = Calcula(mayor);
        EXPECT_LE(p.diaria70, m.diaria70) << "suma " << mayor.suma;
        EXPECT_LE(p.diaria60, m.diaria60) << "suma " << mayor.suma;

        // 5. A longer contribution never gives fewer days or less in total.
        Paro mas = a;
        mas.dias += entre(1, 400);
        const Prestacion l = Calcula(mas);
        EXPECT_LE(p.dias, l.dias) << mas.dias << " días";
        EXPECT_LE(p.total(), l.total()) << mas.dias << " días";
        if (HasFailure()) return;
    }
}

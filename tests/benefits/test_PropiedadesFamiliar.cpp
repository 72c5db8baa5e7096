#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/ProteccionFamiliar.h"
#include "test_Familiar.h"

// Bounds and directions every sound family benefit keeps, checked on families drawn at random and run
// through the window, its rules and its scenario file. Neither benefit has a period: one is a year's
// allowance, the other a single payment.
namespace {

using namespace ProteccionFamiliar;

// One family asking for one of the two benefits.
struct Familia {
    bool nacimiento = false;
    int hijos = 1, mayor75 = 0, mayor65 = 0, menor33 = 0;  // the child allowance
    int parto = 1, total = 3;                               // the birth
    double ingresos = 0;

    std::string describe() const {
        std::ostringstream o;
        if (nacimiento) o << "nacimiento de " << parto << ", " << total << " hijos en total";
        else o << "hijo a cargo: " << hijos << " hijos, minusválidos " << mayor75 << "/" << mayor65 << "/" << menor33;
        o << ", ingresos " << ingresos;
        return o.str();
    }
};

Familia Genera(Azar& entre) {
    Familia f;
    f.nacimiento = entre.unoDe(2);
    f.hijos = entre(0, 4);
    f.mayor75 = entre.unoDe(5);
    f.mayor65 = entre.unoDe(5);
    f.menor33 = entre.unoDe(5);
    f.parto = entre.unoDe(2) ? 1 : entre(2, 4);
    f.total = entre(f.parto, f.parto + 4);
    // From nothing to above the limit of a large family; half the families near one of the limits, where
    // the amounts are reduced.
    const int limites[] = {8793, 10112, 11431, 14991, 17419, 19847};
    f.ingresos = entre.unoDe(2) ? entre.importe(0, 25000) : limites[entre(0, 5)] + entre.importe(-300, 900);
    return f;
}

struct Prestacion {
    std::string texto;
    double mensual = 0, anual = 0;  // per child without disability
    double total = 0;               // the year's allowance, or the lump sums of the birth
};

class PropiedadesFamiliar : public VentanaFamiliar {
protected:
    // The family typed in a new case, then the conclusions screen.
    Prestacion Calcula(const Familia& f) {
        v->BotonNuevo()->userClick();
        const std::string ingresos = Tecleado(f.ingresos);
        if (f.nacimiento) Nacimiento(std::to_string(f.parto), std::to_string(f.total), ingresos);
        else HijoACargo(std::to_string(f.hijos), std::to_string(f.mayor75), std::to_string(f.mayor65),
                        std::to_string(f.menor33), ingresos);
        VentanaFamiliar::Calcula();
        Prestacion p;
        p.texto = v->Conclusion().text();
        const auto cifra = [&p](const char* prefijo) { return Cifra(p.texto, prefijo).value_or(0); };
        p.mensual = cifra("El importe mensual es de: ");
        p.anual = cifra("a  ");
        p.total = f.nacimiento ? cifra("a partir del tercer nacimiento, es decir ") + cifra("una prestación de ") +
                                     cifra("Esta prestación económica consistirá en un pago único de ")
                               : cifra("La asignación total es de ");
        return p;
    }
};

// The allowance of the disabled children, which no income limits.
double Minusvalidos(const Familia& f) {
    return f.mayor75 * AsignacionMayor75_2005 + f.mayor65 * AsignacionMayor65_2005 + f.menor33 * AsignacionMenor33_2005;
}

double PartoMultiple(int parto) {
    return parto < 2 ? 0 : parto == 2 ? PagoPartoDoble2005 : parto == 3 ? PagoPartoTriple2005 : PagoPartoCuadruple2005;
}

}  // namespace

TEST_F(PropiedadesFamiliar, EveryFamilyKeepsTheBoundsAndDirectionsOfTheBenefit) {
    Azar entre;
    for (int n = 0; n < 150; ++n) {
        const Familia f = Genera(entre);
        SCOPED_TRACE(f.describe());
        const Prestacion p = Calcula(f);

        // 1. Within the amounts of 2005. A child without disability brings at most 24.25 a month, 291 a year,
        // and nothing below the lowest allowance of 24.25 a year; the disabled children bring their amounts
        // whatever the income. A birth brings at most 450.76 for each of its children that is third or later,
        // and a multiple birth its lump sum whatever the income.
        if (!f.nacimiento) {
            EXPECT_LE(p.mensual, AsignacionMensualHijo2005);
            EXPECT_NEAR(p.mensual * 12, p.anual, 12 * 0.005 + 0.005);
            if (p.anual != 0) {
                EXPECT_GE(p.anual, AsignacionMinima2005);
                EXPECT_LE(p.anual, AsignacionAnualHijo2005);
            }
            EXPECT_NEAR(p.total, f.hijos * p.anual + Minusvalidos(f), 0.005 * f.hijos + 0.005);
        } else {
            const int terceros = std::max(std::min(f.parto, f.total - 2), 0);
            // The reduced lump sum is shown in whole euros, as the Parts write it.
            EXPECT_GE(p.total, PartoMultiple(f.parto));
            EXPECT_LE(p.total, PartoMultiple(f.parto) + PagoTercerHijo2005 * terceros + 0.5);
        }

        // 2. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            const std::string cargada =
                ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { VentanaFamiliar::Calcula(); });
            EXPECT_EQ(cargada, p.texto);
        }

        // 3. More income never gives more. Proviso: the reduced lump sum of a birth is shown in whole euros, as
        // the Parts write it, so a cent of income over the limit may show up to half a euro more than the
        // whole sum shown with its cents (450.75 shows 451).
        Familia rica = f;
        rica.ingresos += entre.importe(0, 3000) + 0.01;
        EXPECT_LE(Calcula(rica).total, p.total + (f.nacimiento ? 0.5 : 0)) << "ingresos " << rica.ingresos;
        if (HasFailure()) return;
    }
}

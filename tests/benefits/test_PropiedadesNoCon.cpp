#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/NoConFrm.h"
#include "comun/CarpetaTemporal.h"
#include "platform/Clock.h"

// Bounds and directions every sound non-contributory pension keeps, checked on households drawn at random
// and run through the window, its rules and its scenario file.
namespace {

using namespace NoContributiva2005;

const plat::Date Hoy = plat::Date::fromYmd(2005, 6, 15);

// One applicant and the household he lives in.
struct Hogar {
    int edad = 65, dias = 0;  // whole years, and days past the birthday
    bool minusvalia = false, convive = false;
    int estancia = 10, miembros = 1, beneficiarios = 1;
    double renta = 0, otrosBeneficiarios = 0, otrosMiembros = 0;  // yearly incomes

    std::string describe() const {
        std::ostringstream o;
        o << "edad " << edad << (minusvalia ? " con minusvalía" : "") << ", estancia " << estancia << ", miembros "
          << miembros << (convive ? " conviviendo" : "") << ", beneficiarios " << beneficiarios << ", rentas " << renta
          << " + " << otrosBeneficiarios << " + " << otrosMiembros;
        return o.str();
    }
};

Hogar Genera(Azar& entre) {
    Hogar h;
    // Half the applicants have a disability, half of those under the retirement age.
    h.minusvalia = entre.unoDe(2);
    h.edad = h.minusvalia && entre.unoDe(2) ? entre(EdadMinimaInvalidez + 1, EdadJubilacion - 1)
                                             : entre(EdadJubilacion, 90);
    h.dias = entre(0, 300);
    h.estancia = entre(3, 30);
    h.miembros = entre(1, 5);
    h.beneficiarios = entre(1, h.miembros);
    h.convive = entre.unoDe(3);
    h.renta = entre.unoDe(2) ? 0 : entre.importe(0, 5000);
    h.otrosBeneficiarios = h.beneficiarios > 1 && entre.unoDe(2) ? entre.importe(0, 4000) : 0;
    h.otrosMiembros = h.miembros > h.beneficiarios ? entre.importe(0, 9000) : 0;
    return h;
}

struct Pension {
    std::string texto;
    bool derecho = false;
    double anual = 0, paga = 0;
    bool reducida = false;
};

class PropiedadesNoCon : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(Hoy);
        v = std::make_unique<NoConFrm>();
        v->Inicia();
        v->show();
    }
    void Siguiente() { v->Navegacion("JubiSig0").userClick(); }
    // The household typed in a new case, then the conclusions screen.
    Pension Calcula(const Hogar& h) {
        v->BotonNuevo()->userClick();
        v->FechaNac.setValue(Hoy.addYears(-h.edad).addDays(-h.dias));
        v->Minusvalia.setValue(h.minusvalia ? 1 : 0);
        v->Convive.setValue(h.convive ? 1 : 0);
        v->Estancia.setText(std::to_string(h.estancia));
        v->NumMiembros.setText(std::to_string(h.miembros));
        v->NumBenef.setText(std::to_string(h.beneficiarios));
        // The beneficiaries' incomes are part of the household's, the applicant's part of the beneficiaries'.
        v->Renta.setText(Tecleado(h.renta));
        v->RenBene.setText(Tecleado(h.renta + h.otrosBeneficiarios));
        v->RGlobal.setText(Tecleado(h.renta + h.otrosBeneficiarios + h.otrosMiembros));
        Siguiente();
        Pension p;
        p.texto = v->Conclusion().text();
        p.derecho = v->Ok().visible();
        const auto entera = Cifra(p.texto, "La pensión a percibir será de ");
        const auto reducida = Cifra(p.texto, "por lo que la pensión a percibir se reduce a ");
        p.reducida = reducida.has_value();
        p.anual = entera.value_or(reducida.value_or(0));
        p.paga = Cifra(p.texto, "repartidas en 14 pagas de ").value_or(0);
        return p;
    }

    std::unique_ptr<NoConFrm> v;
};

}  // namespace

TEST_F(PropiedadesNoCon, EveryHouseholdKeepsTheBoundsAndDirectionsOfThePension) {
    Azar entre;
    for (int n = 0; n < 200; ++n) {
        const Hogar h = Genera(entre);
        SCOPED_TRACE(h.describe());
        const Pension p = Calcula(h);

        // 1. A pension is paid exactly when the conclusions state one, above nothing and at most the full
        // pension of 2005; unreduced, never below the lowest pension; in 14 payments that make the year.
        EXPECT_EQ(p.derecho, p.anual > 0) << p.texto;
        EXPECT_GE(p.anual, 0);
        EXPECT_LE(p.anual, PensionIntegra);
        if (p.derecho && !p.reducida) {
            EXPECT_GE(p.anual, PensionMinima - 0.005);
        }
        EXPECT_NEAR(p.paga * Pagas, p.anual, 0.005 * Pagas + 0.005);

        // 2. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            EXPECT_EQ(ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { Siguiente(); }), p.texto);
        }

        // 3. More income never gives more: the applicant's (his own, the beneficiaries' and the household's
        // alike), another beneficiary's (the beneficiaries' and the household's) or another member's.
        Hogar rico = h;
        const double mas = entre.importe(0, 3000) + 0.01;
        switch (entre(0, 2)) {
            case 0:
                rico.renta += mas;
                break;
            case 1:
                if (h.beneficiarios > 1) rico.otrosBeneficiarios += mas;
                break;
            default:
                if (h.miembros > h.beneficiarios) rico.otrosMiembros += mas;
                break;
        }
        EXPECT_LE(Calcula(rico).anual, p.anual) << rico.describe();

        // 4. A longer residence never pays less: the pension has no period of its own, the years of residence
        // are what it asks for.
        Hogar residente = h;
        residente.estancia += entre(1, 10);
        EXPECT_GE(Calcula(residente).anual, p.anual) << residente.estancia << " años";
        if (HasFailure()) return;
    }
}

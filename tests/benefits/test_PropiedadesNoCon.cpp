#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "Propiedades.h"
#include "benefits/NoConFrm.h"
#include "comun/CarpetaTemporal.h"
#include "platform/Clock.h"

// The non-contributory pension of 2005 as the law states it, checked on households drawn at random, and on
// purpose at the edges of its income limits, typed into the window and run through its rules and scenario
// file.
namespace {

const plat::Date Hoy = plat::Date::fromYmd(2005, 6, 15);

// The law of 2005, each figure from its source.
// Ley 2/2004 (budget of 2005), art. 38: the pension, 4043.06 € a year, paid in 14 payments.
constexpr double Pension2005 = 4043.06;
constexpr int Pagas2005 = 14;
// LGSS arts. 144 and 145: each further member of the household raises its income limit by 70 % of the
// pension, two and a half times the whole when the applicant lives with his children or parents; each further
// beneficiary adds 70 % of it to the pensions they share equally. The applicant's own income is taken from his
// share, which is then paid at least at 25 % of the pension; a household over its limit with the pensions has
// the excess taken from them, shared equally.
constexpr double Adicional2005 = 0.70 * Pension2005;
constexpr double Convivencia2005 = 2.5;
constexpr double Minima2005 = 0.25 * Pension2005;
// LGSS arts. 144 and 167: a disability pension from 18 to 65 with 5 years of residence, a retirement pension
// from 65 with 10.
constexpr int Invalidez2005 = 18, Jubilacion2005 = 65;
constexpr int ResidenciaInvalidez2005 = 5, ResidenciaJubilacion2005 = 10;

// One applicant and the household he lives in.
struct Hogar {
    plat::Date nacido = Hoy.addYears(-Jubilacion2005);
    bool minusvalia = false, convive = false;
    int estancia = 10, miembros = 1, beneficiarios = 1;
    double renta = 0, otrosBeneficiarios = 0, otrosMiembros = 0;  // yearly incomes

    int edad() const { return Hoy.year() - nacido.year() - (Hoy < nacido.addYears(Hoy.year() - nacido.year())); }
    bool jubilacion() const { return edad() >= Jubilacion2005; }
    int residencia() const { return jubilacion() ? ResidenciaJubilacion2005 : ResidenciaInvalidez2005; }
    bool deEdad() const { return jubilacion() || (minusvalia && edad() >= Invalidez2005); }
    bool cumple() const { return deEdad() && estancia >= residencia(); }
    // The incomes as typed, to the cent.
    double rentaBeneficiarios() const { return Centimos(renta + otrosBeneficiarios); }
    double rentaGlobal() const { return Centimos(rentaBeneficiarios() + otrosMiembros); }
    double limite() const {
        const double l = Pension2005 + Adicional2005 * (miembros - 1);
        return Centimos(convive && miembros > 1 ? Convivencia2005 * l : l);
    }
    // What the beneficiaries share, and the applicant's share to the cent.
    double pensiones() const { return Pension2005 + Adicional2005 * (beneficiarios - 1); }
    double parte() const { return Centimos(pensiones() / beneficiarios); }
    // The household's income with the beneficiaries' own incomes replaced by their pensions.
    double conPensiones() const { return rentaGlobal() - rentaBeneficiarios() + pensiones(); }
    // An applicant of the age and residence asked for, his household's income and his own within their limits.
    bool dentro() const { return cumple() && rentaGlobal() <= limite() && renta <= parte(); }
    // Whether the household with the pensions passes its limit.
    bool reducida() const { return dentro() && Centimos(conPensiones()) > limite(); }
    // The year's pension; 0 without one.
    double pension() const {
        if (!dentro()) return 0;
        const double propia = parte() - renta;
        if (!reducida()) return std::max(propia, Minima2005);
        // Reduced to less than a cent, no pension.
        const double menos = propia - (conPensiones() - limite()) / beneficiarios;
        return menos < 0.005 ? 0 : menos;
    }
    // How far the pension shown may be from the law's: none but its rounding to the cent, or, for a share of
    // the excess, half a cent either way.
    double margen() const { return reducida() ? 0.005 + 1e-9 : 0.001; }

    std::string describe() const {
        std::ostringstream o;
        o << std::fixed << std::setprecision(2) << "nacido " << plat::formatDate(nacido, "dd-mm-yyyy") << (minusvalia ? " con minusvalía" : "")
          << ", estancia " << estancia << ", miembros " << miembros << (convive ? " conviviendo" : "")
          << ", beneficiarios " << beneficiarios << ", rentas " << renta << " + " << otrosBeneficiarios << " + "
          << otrosMiembros;
        return o.str();
    }
};

Hogar Genera(Azar& entre) {
    Hogar h;
    // Half the applicants have a disability, half of those under the retirement age; one in five is on the
    // day of the birthday that gives the right, or the day before.
    h.minusvalia = entre.unoDe(2);
    const int edad = h.minusvalia && entre.unoDe(2) ? entre(Invalidez2005, Jubilacion2005 - 1) : entre(Jubilacion2005, 90);
    h.nacido = entre.unoDe(5) ? Hoy.addYears(edad < Jubilacion2005 ? -Invalidez2005 : -Jubilacion2005).addDays(entre(0, 1))
                              : Hoy.addYears(-edad).addDays(-entre(0, 300));
    // One in five at the residence asked for, or a year short of it.
    h.estancia = entre.unoDe(5) ? h.residencia() - entre(0, 1) : entre(h.residencia(), 30);
    h.miembros = entre(1, 5);
    h.beneficiarios = entre(1, h.miembros);
    h.convive = entre.unoDe(3);
    h.renta = entre.unoDe(2) ? 0 : entre.importe(0, 4000);
    h.otrosBeneficiarios = h.beneficiarios > 1 && entre.unoDe(2) ? entre.importe(0, 3000) : 0;
    h.otrosMiembros = h.miembros > h.beneficiarios ? entre.importe(0, 6000) : 0;
    switch (entre(0, 4)) {
        case 1:  // the household's income at its limit, or a cent either side, carried by the other members
            h.miembros = std::max(h.miembros, h.beneficiarios + 1);
            h.otrosMiembros = entre.alCentimo(h.limite() - h.rentaBeneficiarios());
            break;
        case 2:  // with the pensions in place of the beneficiaries' incomes, at the limit or a cent either side
            h.miembros = std::max(h.miembros, h.beneficiarios + 1);
            h.otrosMiembros = entre.alCentimo(h.limite() - h.pensiones());
            break;
        case 3:  // the applicant's income at his share, or a cent either side
            h.renta = entre.alCentimo(h.parte());
            break;
        default:
            break;
    }
    return h;
}

// The household with one of its incomes (the applicant's, another beneficiary's or another member's,
// whichever it has) drawn anew, up to 1500 € above what it was, until the law gives it another pension;
// after 50 draws, the last.
Hogar OtraRenta(Azar& entre, const Hogar& h) {
    Hogar otra = h;
    for (int intento = 0; intento < 50 && otra.pension() == h.pension(); ++intento) {
        otra = h;
        const int otrosBeneficiarios = h.beneficiarios > 1, otrosMiembros = h.miembros > h.beneficiarios;
        const int quien = entre(0, otrosBeneficiarios + otrosMiembros);
        double& renta = quien == 0 ? otra.renta : quien == 1 && otrosBeneficiarios ? otra.otrosBeneficiarios
                                                                                  : otra.otrosMiembros;
        renta = entre.importe(0, static_cast<int>(renta) + 1500);
    }
    return otra;
}

struct Pension {
    std::string texto;
    bool derecho = false;
    double anual = 0, paga = 0;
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
        TecleaEnPantalla(v->FechaNac, h.nacido);
        TecleaEnPantalla(v->Estancia, std::to_string(h.estancia));
        TecleaEnPantalla(v->NumMiembros, std::to_string(h.miembros));
        TecleaEnPantalla(v->NumBenef, std::to_string(h.beneficiarios));
        Marca(v->Convive, h.convive);
        Marca(v->Minusvalia, h.minusvalia);
        // The beneficiaries' incomes are part of the household's, the applicant's part of the beneficiaries'.
        TecleaEnPantalla(v->Renta, Tecleado(h.renta));
        TecleaEnPantalla(v->RenBene, Tecleado(h.rentaBeneficiarios()));
        TecleaEnPantalla(v->RGlobal, Tecleado(h.rentaGlobal()));
        Siguiente();
        Pension p;
        p.texto = v->Conclusion().text();
        p.derecho = v->Ok().visible();
        const auto entera = Cifra(p.texto, "La pensión a percibir será de ");
        const auto reducida = Cifra(p.texto, "por lo que la pensión a percibir se reduce a ");
        p.anual = entera.value_or(reducida.value_or(0));
        p.paga = Cifra(p.texto, "repartidas en 14 pagas de ").value_or(0);
        return p;
    }

    std::unique_ptr<NoConFrm> v;
};

}  // namespace

TEST_F(PropiedadesNoCon, EveryHouseholdKeepsTheBoundsAndDirectionsOfThePension) {
    Comparaciones masRenta{"3. more income"}, residencia{"4. longer residence"};
    Azar entre;
    for (int n = 0; n < 200; ++n) {
        const Hogar h = Genera(entre);
        SCOPED_TRACE(h.describe());
        const Pension p = Calcula(h);

        // 1. The pension of the law, for an applicant of the age and residence asked for whose household is
        // within its limit: his share less his own income, at least the lowest pension; or, when the household
        // with the pensions passes its limit, reduced by his part of the excess. In 14 payments.
        const double pension = h.pension();
        EXPECT_NEAR(p.anual, Centimos(pension), h.margen()) << p.texto;
        EXPECT_EQ(p.derecho, pension > 0) << p.texto;
        EXPECT_NEAR(p.paga, Centimos(pension / Pagas2005), 0.001);

        // 2. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            EXPECT_EQ(ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { Siguiente(); }), p.texto);
        }

        // 3. More income never gives more, for an applicant of the age and residence asked for: the
        // applicant's (his own, the beneficiaries' and the household's alike), another beneficiary's (the
        // beneficiaries' and the household's) or another member's, the case against the same household with one
        // of them drawn anew.
        if (h.cumple()) {
            const Hogar otra = OtraRenta(entre, h);
            const double suya = Calcula(otra).anual;
            const bool masRica = otra.rentaGlobal() > h.rentaGlobal();
            masRenta.Anota(p.anual, suya);
            EXPECT_LE(masRica ? suya : p.anual, masRica ? p.anual : suya) << otra.describe();
        }

        // 4. For an applicant of the age asked for, a residence short of what the pension asks for gives none,
        // and one that reaches it the pension of the household (one the law pays, where the incomes drawn
        // anew find one).
        if (h.deEdad()) {
            Hogar larga = h;
            larga.estancia = std::max(h.estancia, h.residencia());
            if (larga.pension() == 0) larga = OtraRenta(entre, larga);
            Hogar corta = larga;
            corta.estancia = h.residencia() - entre(1, 3);
            const double sinResidencia = Calcula(corta).anual;
            const double conResidencia = Calcula(larga).anual;
            residencia.Anota(sinResidencia, conResidencia);
            EXPECT_EQ(sinResidencia, 0) << corta.describe();
            EXPECT_NEAR(conResidencia, Centimos(larga.pension()), larga.margen()) << larga.describe();
        }
        if (HasFailure()) return;
    }
    EsperaDistintas({masRenta, residencia});
}

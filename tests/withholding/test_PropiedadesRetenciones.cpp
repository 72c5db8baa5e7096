#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "VentanaRetenciones.h"
#include "platform/Regional.h"
#include "withholding/ConversorLiquidos.h"
#include "withholding/LiquidosFrm.h"

// Bounds and directions every sound withholding of 2004 keeps, and the net-pay converter's gross run back
// through the withholding, checked on cases drawn at random (seeded, so that a failure repeats) and run
// through the windows: the rules, the conclusions they write and the scenario file.
namespace {

constexpr double TipoMaximo = 45;
constexpr double Centimo = 0.01;
constexpr double Medio = 0.005;  // half a cent: an amount's rounding
constexpr double Pelo = 1e-6;    // the hair of a sum of amounts in floating point
constexpr int MaxHijos = 10, MaxMayores = 5;

// Where the rules of 2004 change step, and so where a fault shows: limits of the pay (the exemption, also
// raised by a pensioner's and an unemployed person's increase, and the cap for low pay), of the net income
// (the reduction for labour income) and of the base (the scale).
constexpr double LimitesPago[] = {7515, 8215, 8965, 10600, 10750, 11825, 12030, 13135, 13735, 14335, 22000};
constexpr double LimitesRendimiento[] = {8200, 13000};
constexpr double LimitesBase[] = {4080, 14076, 26316, 45900};

struct Hijo {
    int anio, grado;
    bool entero;
    int adopcion;  // 0: not adopted
};
struct Mayor {
    int anio, grado;
    int convivientes;  // 0: the box left empty
};

// What both windows ask of the person: situation, disability, the two amounts paid to others, the family.
struct Persona {
    int nacimiento = 1970;
    int contrato = 0;
    int grado = -1;  // -1 no disability
    int situacion = 3;
    bool ceuta = false, movil = false, prolon = false;
    double pension = 0, anualidades = 0;
    std::vector<Hijo> hijos;
    std::vector<Mayor> mayores;

    std::string describe() const {
        std::ostringstream o;
        o << "nacido " << nacimiento << ", contrato " << contrato << ", discapacidad " << grado << ", situación "
          << situacion << ", ceuta " << ceuta << ", móvil " << movil << ", prolongación " << prolon << ", pensión "
          << pension << ", anualidades " << anualidades;
        for (const Hijo& h : hijos)
            o << ", hijo " << h.anio << " grado " << h.grado << (h.entero ? " entero" : "") << " adopción " << h.adopcion;
        for (const Mayor& m : mayores) o << ", ascendiente " << m.anio << " grado " << m.grado << " conviven " << m.convivientes;
        return o.str();
    }
};

// A case of the withholding window: the person, the year's pay and maybe a mid-year regularisation.
struct Caso {
    Persona p;
    int laboral = 0;
    double pago = 0, reducciones = 0, gastos = 0;
    bool regulariza = false;
    double acumulada = 0, retenida = 0, inicial = 0, retencionInicial = 0, baseA = 0;
    int tipoA = 0, causa = 0;
    bool rencemea = false;

    // Causes 11, 12, 14 and 15 (counted from 1) are never limited by the previous base, rate or withholding.
    bool sinLimites() const { return causa == 10 || causa == 11 || causa == 13 || causa == 14; }
    // The pay left to withhold on in a regularisation, at a year's pay of `anual`.
    double resto(double anual) const { return std::max(anual - acumulada, 0.0); }
    std::string describe() const {
        std::ostringstream o;
        o << p.describe() << ", laboral " << laboral << ", pago " << pago << ", reducciones " << reducciones
          << ", gastos " << gastos;
        if (regulariza)
            o << ", regularización causa " << causa << " acumulada " << acumulada << " retenida " << retenida
              << " inicial " << inicial << " retención inicial " << retencionInicial << " base anterior " << baseA
              << " tipo anterior " << tipoA << " rencemea " << rencemea;
        return o.str();
    }
};

// What the converter is asked: the person, the monthly net, the extra payments and the contribution group.
struct Conversion {
    Persona p;
    double liquido = 0;
    int extras = 2, grupo = 1;
    std::string describe() const {
        std::ostringstream o;
        o << "líquido " << liquido << ", pagas extra " << extras << ", grupo " << grupo << ", " << p.describe();
        return o.str();
    }
};

class Azar {
public:
    explicit Azar(unsigned semilla) : g_(semilla) {}
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    bool uno(int de) { return entre(1, de) == 1; }
    // An amount in cents from a to b.
    double importe(double a, double b) { return std::round(std::uniform_real_distribution<double>(a, b)(g_) * 100) / 100; }

    Hijo hijo() {
        Hijo h{entre(1980, 2005), uno(4) ? entre(1, 3) : 0, uno(2), 0};
        if (uno(5)) h.adopcion = entre(h.anio, 2005);
        return h;
    }
    Mayor mayor() { return {entre(1905, 1950), uno(4) ? entre(1, 3) : 0, uno(3) ? entre(0, 4) : 1}; }

    Persona persona(int contratos) {
        Persona p;
        p.nacimiento = uno(4) ? entre(1925, 1940) : entre(1941, 1987);  // the ages of 65 and 75 often
        p.contrato = entre(0, contratos - 1);
        if (uno(6)) p.grado = entre(0, 2);
        p.situacion = entre(1, 3);
        p.ceuta = uno(6);
        p.movil = uno(8);
        p.prolon = uno(8);
        if (uno(8)) p.pension = importe(0, 6000);
        if (uno(8)) p.anualidades = importe(0, 9000);
        for (int n = entre(0, 4); n > 0; --n) p.hijos.push_back(hijo());
        for (int n = uno(3) ? entre(1, 2) : 0; n > 0; --n) p.mayores.push_back(mayor());
        return p;
    }

    // A net pay asked of the converter, low ones (near the exemptions) as often as the rest.
    Conversion conversion() {
        Conversion c;
        c.p = persona(2);
        c.liquido = uno(2) ? importe(300, 1500) : uno(8) ? importe(8000, 200000) : importe(1500, 8000);
        c.extras = entre(0, 4);
        c.grupo = entre(1, 11);
        return c;
    }

    Caso caso() {
        Caso c;
        c.p = persona(3);
        if (uno(4)) c.laboral = entre(1, 3);
        // The pay near a limit of the pay, often; now and then far above the top of the scale.
        if (uno(3)) c.pago = LimitesPago[entre(0, static_cast<int>(std::size(LimitesPago)) - 1)] + (uno(4) ? 0 : importe(-150, 150));
        else if (uno(10)) c.pago = std::round(importe(100000, uno(3) ? 99990000 : 5000000));  // whole euros: the box's width
        else c.pago = importe(0, 80000);
        c.gastos = uno(10) ? 0 : std::round(c.pago * entre(0, 80)) / 1000;
        if (uno(6)) c.reducciones = importe(0, c.pago / 5);
        // The regularisation's boxes take eight characters: pay below 100.000.
        if (uno(5) && c.pago < 99000) {
            c.regulariza = true;
            c.causa = entre(0, 14);
            // Now and then the whole year's pay already received: no pay is left to withhold on.
            c.acumulada = uno(10) ? c.pago : importe(c.pago / 10, c.pago * 0.9);
            c.retenida = importe(0, c.acumulada * 0.3);
            c.inicial = importe(c.pago * 0.7, std::min(c.pago * 1.3, 99999.0));
            c.retencionInicial = importe(0, c.inicial * 0.3);
            c.baseA = importe(c.pago * 0.3, c.pago);
            c.tipoA = entre(0, 40);
            c.rencemea = uno(4);
        }
        return c;
    }

private:
    std::mt19937 g_;
};

// An amount as the clerk types it: whole euros without decimals (they fit the box at any size).
std::string Texto(double importe) {
    return plat::Regional::format(importe, std::floor(importe) == importe ? "0" : "0.00");
}
double Numero(std::string texto) {
    if (texto.size() >= 4 && texto.compare(texto.size() - 4, 4, " €") == 0) texto.resize(texto.size() - 4);
    return plat::Regional::parseNumber(texto).value_or(0);
}

// One more descendant or ascendant, added with its "Añadir" button in either window.
template <class Ventana>
void Anade(Ventana& w, const Hijo& h) {
    AnadeHijo(w, std::to_string(h.anio), h.grado, h.entero, std::to_string(h.adopcion));
}
template <class Ventana>
void Anade(Ventana& w, const Mayor& m) {
    AnadeAscendiente(w, std::to_string(m.anio), m.grado, m.convivientes ? std::to_string(m.convivientes) : "");
}

// The person typed into either window.
template <class Ventana>
void Rellena(Ventana& w, const Persona& p) {
    w.AñoNacimiento.setText(std::to_string(p.nacimiento));
    w.TipoContrato.setListIndex(p.contrato);
    w.Discapacidad[p.grado >= 0 ? 1 : 0].setValue(true);
    if (p.grado >= 0) w.GradoDiscapacidad[p.grado].setValue(true);
    w.SituacionFamiliar[p.situacion].setValue(true);
    w.CeutaMelilla[p.ceuta ? 1 : 0].setValue(true);
    w.Movil[p.movil ? 1 : 0].setValue(true);
    w.Prolon[p.prolon ? 1 : 0].setValue(true);
    w.Pension.setText(Texto(p.pension));
    w.Anualidades.setText(Texto(p.anualidades));
    for (const Hijo& h : p.hijos) Anade(w, h);
    for (const Mayor& m : p.mayores) Anade(w, m);
}

// The pays at which the case meets a limit above its pay, its base given (a limit of the base is reached
// as if the base moved with the pay).
std::vector<double> LimitesPorEncima(const Caso& c, double base) {
    std::vector<double> r;
    const auto toma = [&](double pago) {
        pago = std::round(pago * 100) / 100;
        if (pago > c.pago + Centimo) r.push_back(pago);
    };
    for (double l : LimitesPago) toma(l);
    for (double l : LimitesRendimiento) toma(l + c.reducciones + c.gastos);
    for (double l : LimitesBase) toma(c.pago + l - base);
    return r;
}

// What the conclusions show.
struct Figuras {
    double tipo = 0, importe = 0, base = 0;
    std::string conclusiones;
};

class PropiedadesRetenciones : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
    }

    static void Rellena(RetIrpfFrm& w, const Caso& c) {
        ::Rellena(w, c.p);
        w.SituacionLaboral.setListIndex(c.laboral);
        w.Retribuciones.setText(Texto(c.pago));
        w.Reducciones.setText(Texto(c.reducciones));
        w.Gastos.setText(Texto(c.gastos));
        if (!c.regulariza) return;
        w.Regularizacion[1].setValue(true);
        w.Causa.setListIndex(c.causa);
        w.RetribucionAcumulada.setText(Texto(c.acumulada));
        w.RetencionAcumulada.setText(Texto(c.retenida));
        w.RetribucionInicial.setText(Texto(c.inicial));
        w.RetencionInicial.setText(Texto(c.retencionInicial));
        w.BaseA.setText(Texto(c.baseA));
        w.TipoA.setText(std::to_string(c.tipoA));
        w.Rencemea[c.rencemea ? 1 : 0].setValue(true);
    }
    // The conclusions of the window, reached by its arrows from the data screen in front.
    Figuras Conclusiones(RetIrpfFrm& w, int pantalla = 0) {
        if (pantalla == 0) w.Navegacion("Siguiente0").userClick();
        w.Navegacion("Siguiente1").userClick();
        EXPECT_TRUE(mensajes().empty()) << mensajes().front();
        Figuras f;
        f.conclusiones = w.Conclusion().text();
        const auto cifra = [&f](const std::string& etiqueta) {
            const std::size_t i = f.conclusiones.find(etiqueta);
            EXPECT_NE(i, std::string::npos) << etiqueta;
            if (i == std::string::npos) return 0.0;
            const std::size_t fin = f.conclusiones.find("\r\n", i);
            // The value follows the label's dots and a blank.
            const std::size_t valor = f.conclusiones.find(". ", i) + 2;
            return Numero(f.conclusiones.substr(valor, fin - valor));
        };
        f.tipo = cifra("- Tipo de Retención ");
        f.importe = cifra("- Importe anual de la retención ");
        f.base = cifra("- BASE PARA LA RETENCIÓN ");
        return f;
    }
    // From the conclusions, back to the first screen to type another pay, and on to the conclusions again.
    Figuras ConPago(RetIrpfFrm& w, double pago) {
        w.Navegacion("Anterior2").userClick();
        w.Navegacion("Anterior1").userClick();
        w.Retribuciones.setText(Texto(pago));
        return Conclusiones(w);
    }
    // A case typed into a fresh window and taken to its conclusions.
    Figuras Calcula(const Caso& c) {
        auto w = AbreVentana<RetIrpfFrm>();
        Rellena(*w, c);
        return Conclusiones(*w);
    }
};

TEST_F(PropiedadesRetenciones, EveryCaseKeepsTheBoundsAndDirectionsOfASoundWithholding) {
    Azar azar(2004);
    for (int n = 0; n < 40; ++n) {
        const Caso c = azar.caso();
        SCOPED_TRACE(c.describe());

        // 5. A case saved and loaded again gives the same conclusions, figure by figure.
        auto w = AbreVentana<RetIrpfFrm>();
        Rellena(*w, c);
        const Figuras r = Conclusiones(*w);
        if (HasFailure()) return;
        const std::string nombre = "Caso " + std::to_string(n);
        Graba(*ui, *w, nombre);
        auto cargada = AbreVentana<RetIrpfFrm>();
        Carga(*ui, *cargada, nombre);
        EXPECT_EQ(Conclusiones(*cargada).conclusiones, r.conclusiones);

        // 2. The rate never passes the top rate, and so the amount withheld never passes the pay at that
        // rate. In a regularisation the amount is the year's: what was withheld so far, as the clerk typed
        // it, and the rest of the year's pay at the new rate; only the rest is bound.
        EXPECT_LE(r.tipo, TipoMaximo);
        EXPECT_GE(r.importe, 0);
        if (c.regulariza) {
            EXPECT_LE(r.importe - c.retenida, c.resto(c.pago) * TipoMaximo / 100 + Medio);
        } else {
            EXPECT_LE(r.importe, c.pago * TipoMaximo / 100 + Medio);
        }

        // 1. More pay is never less withheld, nor gives a lower base: the clerk goes back to the first screen
        // and types a higher pay, a cent short of a limit of the rules above it, a cent past it, then a cent
        // or a few thousand euros more. The exemption limits, the cap for low pay and the minimum rates of
        // short and special contracts need no proviso here nor in 3: the cap starts at nothing where the
        // exemption ends, and the floors and limits rise with the family.
        // Provisos. The annuities to the children are taxed through the scale apart from the rest of the base
        // (when they are less than the base): past them the quota grows at the scale's lowest rate, its
        // share of the pay falls, and the rate, a whole percent, may fall a point with it. In a
        // regularisation the rest of the year is withheld at a whole percent: the amount may lose up to a
        // point of the rest on either side; and the limits by the previous base, rate and withholding switch
        // from one to the other as the base passes the previous base, so those causes are left out.
        std::vector<double> pagos = {c.pago};
        if (const std::vector<double> limites = LimitesPorEncima(c, r.base); !limites.empty()) {
            const double limite = limites[azar.entre(0, static_cast<int>(limites.size()) - 1)];
            pagos.insert(pagos.end(), {limite - Centimo, limite + Centimo});
        }
        pagos.push_back(pagos.back() + (azar.uno(3) ? Centimo : azar.importe(1, 3000)));
        std::vector<Figuras> escalera = {r};
        for (std::size_t i = 1; i < pagos.size(); ++i) {
            escalera.push_back(ConPago(*w, pagos[i]));
            const Figuras& antes = escalera[i - 1];
            const Figuras& mas = escalera[i];
            SCOPED_TRACE("pago " + Texto(pagos[i]));
            EXPECT_GE(mas.base, antes.base);
            const bool escalaAparte = c.p.anualidades > 0 && mas.base > c.p.anualidades;
            if (!c.regulariza && !escalaAparte) {
                EXPECT_GE(mas.importe, antes.importe - Medio);
            } else if (c.regulariza && c.sinLimites() && !escalaAparte) {
                EXPECT_GE(mas.importe, antes.importe - (c.resto(pagos[i - 1]) + c.resto(pagos[i])) / 200 - Medio);
            }
        }

        // 3. One more descendant or ascendant never raises the base nor the withholding: the clerk adds two,
        // one after the other, to the loaded case (while the lists have room), then types the pays of 1
        // again. A regularisation's limits are left out as in 1.
        const auto noSube = [&c](const Figuras& mas, const Figuras& menos) {
            EXPECT_LE(mas.base, menos.base);
            if (!c.regulariza || c.sinLimites()) {
                EXPECT_LE(mas.importe, menos.importe + Medio);
                EXPECT_LE(mas.tipo, menos.tipo);
            }
        };
        std::size_t hijos = c.p.hijos.size(), mayores = c.p.mayores.size();
        Figuras antes = r;
        for (int k = 0; k < 2; ++k) {
            cargada->Navegacion("Anterior2").userClick();
            if (azar.uno(2) && hijos < MaxHijos) {
                Anade(*cargada, azar.hijo());
                ++hijos;
            } else if (mayores < MaxMayores) {
                Anade(*cargada, azar.mayor());
                ++mayores;
            }
            const Figuras otro = Conclusiones(*cargada, 1);
            SCOPED_TRACE("uno más en la familia");
            noSube(otro, antes);
            antes = otro;
        }
        for (std::size_t i = 1; i < pagos.size(); ++i) {
            SCOPED_TRACE("la familia mayor con el pago " + Texto(pagos[i]));
            noSube(ConPago(*cargada, pagos[i]), escalera[i]);
        }
        if (HasFailure()) return;
    }
}

// 4. The converter's gross, run through the withholding window with the year's contributions as the
// deductible expenses (twelve monthly contributions: each carries the extras spread over the year), gives
// back the net asked for within a cent; or the converter says its figures are approximate.
TEST_F(PropiedadesRetenciones, TheConvertersGrossGivesBackTheNetAskedFor) {
    Azar azar(2005);
    for (int n = 0; n < 40; ++n) {
        const Conversion c = azar.conversion();
        SCOPED_TRACE(c.describe());
        ui->boxes.clear();
        auto w = AbreVentana<LiquidosFrm>();
        ::Rellena(*w, c.p);
        w->NomiCategoria.setListIndex(c.grupo - 1);
        w->LiquidosLiquido.setText(Texto(c.liquido));
        w->LiquidosExtra.setText(std::to_string(c.extras));
        w->LiquidosCalcular.userClick();
        if (!mensajes().empty()) {
            ASSERT_EQ(mensajes().size(), 1u) << mensajes().front();
            EXPECT_NE(mensajes()[0].find("aproximadas"), std::string::npos) << mensajes()[0];
            continue;
        }

        // The gross in cents, as it goes on a pay slip, and the worker's contribution on it.
        const double bruto = Numero(w->LiquidosBruto.caption());
        const int pagas = 12 + c.extras;
        const double cotizacion = ConversorLiquidos::CotizacionTrabajador(
            bruto * pagas / 12, ConversorLiquidos::LimitesGrupo(c.grupo), static_cast<std::uint8_t>(c.p.contrato));
        Caso anual;
        anual.p = c.p;
        anual.pago = pagas * bruto;
        anual.gastos = std::round(12 * cotizacion * 100) / 100;
        const Figuras r = Calcula(anual);
        EXPECT_EQ(r.tipo, Numero(w->Ret.caption()));
        EXPECT_NEAR(bruto * (1 - r.tipo / 100) - cotizacion, c.liquido, Centimo);
        // The net the window shows is built from the gross and the withholding in cents: a cent may show.
        EXPECT_NEAR(Numero(w->iLiq.caption()), c.liquido, Centimo + Pelo);
        if (HasFailure()) return;
    }
}

}  // namespace

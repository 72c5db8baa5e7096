#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "comun/Comparaciones.h"
#include "comun/EnPantalla.h"
#include "comun/Escenarios.h"
#include "frame/VentanaCalculo.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "platform/headless/HeadlessBackend.h"
#include "shared/General.h"

// Shared by the generated-case tests of the benefits: a fixed seed, so that a failure repeats, the year's
// figures they share, the user's typing into the boxes on screen, figures read back from the conclusions as
// the user reads them, the tally of comparisons that found equal figures, and the round trip of a case
// through its scenario file.
const unsigned SemillaPropiedades = SemillaDe(2005);

// The year's maximum monthly contribution base (Ley 2/2004, budget of 2005, art. 100), and the shortest
// month a daily contribution divides a month's base by.
constexpr double BaseMaxima2005 = 2813.40;
constexpr int MesMasCorto = 28;
// The monthly minimum wage of 2005 (RD 2388/2004), and the minimum monthly contribution base: that wage with
// a sixth more for the extra payments (Ley 2/2004, art. 100), 598.50.
constexpr double Smi2005 = 513.00;
constexpr double BaseMinima2005 = Smi2005 * 7 / 6;

// An amount to the cent, half a cent up, as the year's amounts are paid.
inline double Centimos(double euros) { return std::floor(euros * 100 + 0.5 + 1e-6) / 100; }

// Draws whole numbers between two bounds, both included.
class Azar {
public:
    explicit Azar(unsigned semilla = SemillaPropiedades) : motor_(semilla) {}
    int operator()(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(motor_); }
    bool unoDe(int n) { return (*this)(1, n) == 1; }
    // An amount in euros, with cents.
    double importe(int desde, int hasta) { return (*this)(100 * desde, 100 * hasta) / 100.0; }
    // A cent below, on, or a cent above `cifra` as the user can type it (on it when it is whole cents, else
    // the cents either side of it), never below 0.
    double alCentimo(double cifra) { return std::max(std::floor(cifra * 100 + 1e-6) / 100 + (*this)(-1, 1) / 100.0, 0.0); }
    // A day of 2004 or 2005: a leap February is drawn too.
    plat::Date dia() { return plat::Date::fromYmd(2004, 1, 1).addDays((*this)(0, 730)); }
    // The date of joining of a leave that starts on `desde`: one leave in four is in the month of joining.
    plat::Date alta(const plat::Date& desde) {
        return unoDe(4) ? plat::Date::fromYmd(desde.year(), desde.month(), 1) : desde.addDays(-(*this)(30, 3000));
    }

private:
    std::mt19937 motor_;
};

// One extra payment of a month of joining whose salary is `base`: the month's base with its share of the
// `pagas` payments stays within the year's maximum base.
inline double PagaExtra(double base, int pagas) {
    return std::min(base, General::Redondea((BaseMaxima2005 - base) * 12 / std::max(pagas, 1), 2));
}

// An amount as the user types it.
inline std::string Tecleado(double importe) { return plat::Regional::format(importe, "0.00"); }

// The number that follows `prefijo` in the first paragraph that begins with it, read up to the first blank
// (or the end); nullopt when no paragraph begins so.
inline std::optional<double> Cifra(const std::string& conclusion, const std::string& prefijo) {
    for (std::size_t desde = 0; desde <= conclusion.size();) {
        const std::size_t fin = std::min(conclusion.find("\r\n", desde), conclusion.size());
        const std::string parrafo = conclusion.substr(desde, fin - desde);
        if (parrafo.rfind(prefijo, 0) == 0) {
            const std::string resto = parrafo.substr(prefijo.size());
            return plat::Regional::parseNumber(resto.substr(0, resto.find(' ')));
        }
        desde = fin + 2;
    }
    return std::nullopt;
}

// The conclusions a case gives once saved under `nombre`, cleared with the New button and loaded back:
// `calcula` shows the conclusions screen.
inline std::string ConclusionTrasCargar(plat::headless::HeadlessBackend& ui, VentanaCalculo& w,
                                        const std::string& nombre, const std::function<void()>& calcula) {
    Graba(ui, w, nombre);
    w.BotonNuevo()->userClick();
    Carga(ui, w, nombre);
    calcula();
    return w.Conclusion().text();
}

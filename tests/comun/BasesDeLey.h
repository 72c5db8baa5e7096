#pragma once
#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Date.h"
#include "platform/Regional.h"

// What a clerk needs to work a regulatory base out of monthly bases: the months counted back from a date,
// the minimum base that fills a month without one, and the price index that brings an old base up to date.

// The year and month that lie `i` months before the month of `fecha`.
inline std::pair<int, int> MesAntes(const plat::Date& fecha, int i) {
    const int n = fecha.year() * 12 + fecha.month() - 1 - i;
    return {n / 12, n % 12 + 1};
}

// The minimum monthly contribution base of each year from 1986 (the minimum wage with its extra payments,
// RD of the minimum wage and the budget law of each year; pesetas until 2001, as the euro converts them); 2004
// had two, January to June and July on (RD 1794/2003, RDL 3/2004); the years after 2005 at the 2 % a year
// the pensions assume, in whole euros.
inline double BaseMinima(int anio, int mes) {
    static constexpr std::array<double, 19> desde1986 = {281.45, 295.52, 308.86, 327.43, 350.69, 373.41, 394.68,
                                                         410.55, 424.80, 439.58, 454.91, 467.17, 477.08, 485.74,
                                                         495.65, 505.75, 516.00, 526.50, 537.30};
    if (anio < 2004 || (anio == 2004 && mes <= 6)) return desde1986.at(static_cast<std::size_t>(anio - 1986));
    if (anio == 2004) return 572.70;
    static constexpr std::array<double, 3> desde2005 = {598.50, 610, 622};
    return desde2005.at(static_cast<std::size_t>(anio - 2005));
}

// The monthly price index shipped in ipc.txt (the national statistics office's, as data/README.md says), by
// year from 1984 and month; from 2005 the estimate the pensions assume: 111,69 in December 2004 and 2 points
// more each year, spread over its months.
class IndicePrecios {
public:
    IndicePrecios() {
        std::ifstream f(std::string(CALC_DATA_DIR) + "/ipc.txt");
        std::string linea;
        while (std::getline(f, linea)) {
            std::array<double, 12> anio{};
            for (double& mes : anio) {
                std::getline(f, linea);
                const auto tab = linea.rfind('\t');
                mes = plat::Regional::parseNumber(linea.substr(tab + 1, linea.find('\r') - tab - 1)).value_or(0);
            }
            anios_.push_back(anio);
        }
    }
    double operator()(int anio, int mes) const {
        if (anio > 2004) return Diciembre2004 + ((anio * 12 + mes) - (2004 * 12 + 12)) * PuntosAnio / 12;
        return anios_.at(static_cast<std::size_t>(anio - 1984)).at(static_cast<std::size_t>(mes - 1));
    }

private:
    static constexpr double Diciembre2004 = 111.69, PuntosAnio = 2;
    std::vector<std::array<double, 12>> anios_;
};

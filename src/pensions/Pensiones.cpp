/*
 * Loads the pension tables and gives the date and period arithmetic that the pension calculations
 * use. CargaTablasPensiones fills TablaBasesMinimas, first from the published rows and then from a
 * yearly projection, and reads the monthly price indexes of ipc.txt into IPC. It must run before
 * BaseMinimaEnFecha or IPCMes return meaningful values. A failed read is kept in FalloIPC, so the
 * error comes back on each later request for a read year rather than at load time. The remaining
 * helpers count months and days between dates and turn them into "años y meses" text.
 */
#include "pensions/Pensiones.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/Date.h"
#include "platform/Files.h"
#include "platform/Regional.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"
#include "shared/VARIOS.h"

namespace Pensiones {

// Counts the years begun since the minimum working age and clamps that count to 0..anios. So
// anyone younger than that age gets 0, and for 5 years begun with anios 15 the result is 5 *
// HorasAnio.
double HorasParcialesMaximas(const plat::Date& nacimiento, const plat::Date& fecha, int anios) {
    const int empezados = General::AniosCompletos(nacimiento, fecha) - EdadMinimaTrabajo + 1;
    return HorasAnio * std::clamp(empezados, 0, anios);
}

std::array<BaseMinima, FilasBasesMinimas> TablaBasesMinimas;
std::array<std::array<double, 12>, BloquesIPC> IPC{};
// Set by IPCMes whenever it estimates an index, and never cleared in this file.
bool IPCEstimado = false;

namespace {

// Minimum contribution bases by period, as the gazette gave them: pesetas up to 2001, euros after.
struct FilaPublicada {
    const char* Fecha;
    double Importe;
};
constexpr std::array<FilaPublicada, 29> BasesMinimasPublicadas = {{
    {"31/05/1980", 22500}, {"31/12/1980", 24690}, {"31/03/1981", 24690}, {"31/12/1981", 27780},
    {"31/12/1982", 30810}, {"31/12/1983", 34830}, {"31/12/1984", 40530}, {"31/12/1985", 43370},
    {"31/12/1986", 46830}, {"31/12/1987", 49170}, {"31/12/1988", 51390}, {"31/12/1989", 54480},
    {"31/12/1990", 58350}, {"31/12/1991", 62130}, {"31/12/1992", 65670}, {"31/12/1993", 68310},
    {"31/12/1994", 70680}, {"31/12/1995", 73140}, {"31/12/1996", 75690}, {"31/12/1997", 77730},
    {"31/12/1998", 79380}, {"31/12/1999", 80820}, {"31/12/2000", 82470}, {"31/12/2001", 84150},
    {"31/12/2002", 516.00}, {"31/12/2003", 526.50}, {"30/06/2004", 537.30}, {"31/12/2004", 572.70},
    {"31/12/2005", 598.50},
}};
// Rows dated before this year hold pesetas and are converted to euros in AnotaBaseMinima.
constexpr int PrimerAnioEnEuros = 2002;
// Later years are projected from the 2005 base at 2 % a year, in whole euros.
constexpr int UltimoAnioPublicado = 2005;
// Used as importe * 102 / 100, so a base of 600 projects to 612.
constexpr double SubidaProyectada = 102;

// Yearly price increases in percent, 1991 to 2005, for the revaluation of pensions.
constexpr int PrimerAnioIPCAnual = 1991;
constexpr std::array<double, 15> IPCAnual = {6.7, 5.7, 5.1, 4.4, 4.4, 3.5, 3.5, 2.1, 2.7, 4.1, 2.7, 3.9, 2.8, 3.5, 2};
// Evaluates to 2005, the last year that FactorRevalorizacion multiplies in.
constexpr int UltimoAnioIPCAnual = PrimerAnioIPCAnual + static_cast<int>(IPCAnual.size()) - 1;
constexpr int PrimerAnioRevalorizable = 1990;

// After the last year read the index is estimated from December 2004 on, 2 points a year.
constexpr int UltimoAnioIPCLeido = 2004;
constexpr double IPCDiciembre2004 = 111.69;
// Months are numbered year * 12 + month, so June 2005 is 6 months after this. That month is
// estimated as 111.69 + 6 * 2 / 12 = 112.69.
constexpr std::int64_t MesDiciembre2004 = 2004 * 12 + 12;
constexpr double SubidaAnualEstimada = 2;

constexpr double DiasPorMes = 30.416666666;
// With no plazo, DiasDesde looks back this many days, which is 100 years of 365.25 days.
constexpr double DiasVentanaCompleta = 36525;
constexpr double DiasPorAnio = 365.25;
// A plazo above this is a number of days, otherwise a number of years.
constexpr double PlazoMaximoEnAnios = 100;

// Consecutive months differ by 1 across year ends, so subtracting two numbers gives a calendar
// month difference that ignores the day.
std::int64_t numeroDeMes(const plat::Date& fecha) { return std::int64_t{fecha.year()} * 12 + fecha.month(); }

// The month n months before fecha's, counted from 0 = January of year 0.
std::int64_t mesAnterior(const plat::Date& fecha, std::int32_t n) { return numeroDeMes(fecha) - n - 1; }

// When both are 0 this returns "0 meses".
std::string texto(double anios, double meses) {
    const std::string a = plat::Regional::numberText(anios);
    const std::string m = plat::Regional::numberText(meses);
    if (anios > 0 && meses > 0) return a + " años y " + m + " meses";
    if (anios > 0) return a + " años";
    return m + " meses";
}

// How the last reading of ipc.txt went: the years it gave, or why it gave none.
int AniosLeidosIPC = 0;
// Either this holds an error or AniosLeidosIPC holds the years read; LeeIPC never leaves both set.
std::optional<plat::DataFileError> FalloIPC;

std::string NombreMes(int anio, int mes) {
    return plat::formatDate(plat::Date::fromYmd(anio, mes, 1), "mmmm") + " de " + std::to_string(anio);
}

// The index of a month line: its third tab-separated field, a positive number with a decimal comma.
std::optional<double> indiceDeLinea(const std::string& linea) {
    std::size_t inicio = 0;
    for (int separadores = 0; separadores < 2; ++separadores) {
        inicio = linea.find('\t', inicio);
        if (inicio == std::string::npos) return std::nullopt;
        ++inicio;
    }
    // With no tab after the field, the length wraps around and substr takes the rest of the line.
    const auto valor = plat::Regional::parseTableNumber(linea.substr(inicio, linea.find('\t', inicio) - inicio), ',');
    if (!valor || !std::isfinite(*valor) || *valor <= 0) return std::nullopt;
    return valor;
}

// The whole file checked before any month is stored: a damaged line shifts every month after it.
std::vector<std::array<double, 12>> LeeBloquesIPC() {
    auto lineas = plat::Files::readDataLines(FicheroIPC);
    // Blank lines left after the last block are not a block of their own.
    while (!lineas.empty() && General::SinBlancos(lineas.back()).empty()) lineas.pop_back();
    constexpr std::size_t LineasBloque = 13;
    // Each block is one header line plus 12 month lines. So 26 lines make 2 blocks, while 27 make
    // a 3rd block that is reported for its missing months.
    const std::size_t bloques = (lineas.size() + LineasBloque - 1) / LineasBloque;
    if (bloques > BloquesIPC)
        plat::Files::raiseDamaged(FicheroIPC, "tiene más de " + std::to_string(BloquesIPC) + " años");
    std::vector<std::array<double, 12>> leidos(bloques);
    for (std::size_t b = 0; b < bloques; ++b) {
        const int anio = PrimerAnioIPC + static_cast<int>(b);
        for (int m = 1; m <= 12; ++m) {
            // The m-th month line of block b is skipped past the header at b * 13.
            const std::size_t n = b * LineasBloque + static_cast<std::size_t>(m);
            if (n >= lineas.size())
                plat::Files::raiseDamaged(FicheroIPC, "termina sin la línea de " + NombreMes(anio, m));
            const auto indice = indiceDeLinea(lineas[n]);
            if (!indice)
                plat::Files::raiseDamaged(FicheroIPC, "la línea " + std::to_string(n + 1) + ", de " + NombreMes(anio, m) +
                                                          ", no tiene un índice válido");
            leidos[b][static_cast<std::size_t>(m - 1)] = *indice;
        }
    }
    return leidos;
}

}  // namespace

void CargaTablasPensiones() {
    CargaTablaBasesMinimas();
    // The two loads are independent: a damaged ipc.txt leaves the minimum-base table loaded.
    LeeIPC();
}

void CargaTablaBasesMinimas() {
    int i = 0;
    for (const auto& fila : BasesMinimasPublicadas) AnotaBaseMinima(++i, fila.Fecha, fila.Importe);
    double importe = plat::Regional::toLong(BasesMinimasPublicadas.back().Importe);
    for (int anio = UltimoAnioPublicado + 1; i < FilasBasesMinimas; ++anio) {
        // Each projected year is rounded to whole euros before the next one is derived from it.
        importe = plat::Regional::toLong(importe * SubidaProyectada / 100);
        AnotaBaseMinima(++i, "31/12/" + std::to_string(anio), importe);
    }
}

void AnotaBaseMinima(int i, const std::string& fecha, double mensual) {
    if (i < 1 || i > FilasBasesMinimas)
        throw plat::RuntimeError(plat::ErrorCode::SubscriptOutOfRange,
                                 "El subíndice está fuera del intervalo (TablaBasesMinimas(" + std::to_string(i) + "))");
    // i is 1-based, so row i is stored at index i - 1.
    BaseMinima& fila = TablaBasesMinimas[i - 1];
    fila.Fecha = General::AFecha(fecha);
    // Peseta amounts are rounded to whole pesetas before conversion.
    fila.Mensual = fila.Fecha.year() < PrimerAnioEnEuros ? VARIOS::PesetasAEuros(plat::Regional::toLong(mensual)) : mensual;
}

void LeeIPC() {
    try {
        const auto leidos = LeeBloquesIPC();
        // Only the first leidos.size() years are overwritten; any older rows beyond them are never
        // read, because IPCMes is limited by AniosLeidosIPC.
        std::copy(leidos.begin(), leidos.end(), IPC.begin());
        AniosLeidosIPC = static_cast<int>(leidos.size());
        FalloIPC.reset();
    } catch (const plat::DataFileError& e) {
        AniosLeidosIPC = 0;
        FalloIPC = e;
    }
}

// Every caller asks for the monthly amount ("M"), the only one the table holds.
double BaseMinimaEnFecha(int anio, int mes, const std::string&) {
    // Each row closes a period, so the first row dated on or after the month's first day covers
    // that month. For March 1981 the row 31/03/1981 is chosen. A month past the last row gives 0.
    const plat::Date primero = PrimeroDeMes(anio, mes);
    for (const auto& fila : TablaBasesMinimas)
        if (fila.Fecha >= primero) return fila.Mensual;
    return 0;
}

double IPCMes(int anio, int mes) {
    if (anio < PrimerAnioIPC || mes < 1 || mes > 12) return 0;
    // Years after the last read year never need ipc.txt, even when its read failed.
    if (anio > UltimoAnioIPCLeido) {
        IPCEstimado = true;
        const auto meses = static_cast<double>(std::int64_t{anio} * 12 + mes - MesDiciembre2004);
        return IPCDiciembre2004 + meses * SubidaAnualEstimada / 12;
    }
    if (FalloIPC) throw *FalloIPC;
    if (anio - PrimerAnioIPC >= AniosLeidosIPC)
        throw plat::DataFileError(FicheroIPC, "El fichero " + FicheroIPC + " no tiene el índice de " + NombreMes(anio, mes) + ".");
    return IPC[anio - PrimerAnioIPC][mes - 1];
}

double FactorRevalorizacion(int anio) {
    if (anio < PrimerAnioRevalorizable) return 0;
    double factor = 1;
    // For 2003 the factor is 1.035 * 1.02 = 1.0557. From 2005 on the loop is empty and the factor
    // is 1, and 1990 takes every year from 1991 to 2005.
    for (int y = anio + 1; y <= UltimoAnioIPCAnual; ++y) factor *= 1 + IPCAnual[y - PrimerAnioIPCAnual] / 100;
    return factor;
}

std::int32_t MesesEntre(const plat::Date& f1, const plat::Date& f2) {
    return static_cast<std::int32_t>(numeroDeMes(f1) - numeroDeMes(f2));
}

std::int32_t AnioMesesAntes(const plat::Date& fecha, std::int32_t n) {
    // The floor division keeps year and month consistent: for March 2005 and n = 3, the month
    // number 24059 gives 2004 here and 12 in MesMesesAntes.
    return static_cast<std::int32_t>(std::floor(static_cast<double>(mesAnterior(fecha, n)) / 12));
}

std::int32_t MesMesesAntes(const plat::Date& fecha, std::int32_t n) {
    return static_cast<std::int32_t>(mesAnterior(fecha, n) % 12 + 1);
}

plat::Date PrimeroDeMes(std::int32_t anio, std::int32_t mes) { return plat::Date::fromYmd(anio, mes, 1); }

double RedondeaArriba(double x) {
    const double entero = std::floor(x);
    // Rounds up to the next integer, so 2.1 gives 3 and -2.5 gives -2.
    return entero == x ? x : entero + 1;
}

double DiasDesde(const Fechas& desde, const Fechas& hasta, const plat::Date& fecha, std::optional<double> plazo) {
    double inicio = fecha.serial() - DiasVentanaCompleta;
    // A plazo of 15 means 15 years, 5478.75 days back, while a plazo of 365 means 365 days.
    if (plazo) inicio = fecha.serial() - (*plazo > PlazoMaximoEnAnios ? *plazo : *plazo * DiasPorAnio);
    double dias = 0;
    for (std::size_t i = 0; i < desde.size() && i < hasta.size(); ++i) {
        if (!desde[i] || !hasta[i] || hasta[i]->serial() <= inicio) continue;
        // Each period is cut at the window start only, not at fecha. A period counts hasta minus
        // desde, so one that ends the day after it starts counts 1 day.
        dias += hasta[i]->serial() - std::max(desde[i]->serial(), inicio);
    }
    return dias;
}

double DiasEntre1940y1966(const Fechas& desde, const Fechas& hasta) {
    const double inicio = plat::Date::fromYmd(1940, 1, 1).serial();
    const double fin = plat::Date::fromYmd(1966, 12, 31).serial();
    double dias = 0;
    for (std::size_t i = 0; i < desde.size() && i < hasta.size(); ++i) {
        if (!desde[i] || !hasta[i]) continue;
        // Periods that fall wholly outside 1940 to 1966 give a negative or zero part and add
        // nothing.
        const double parte = std::min(hasta[i]->serial(), fin) - std::max(desde[i]->serial(), inicio);
        if (parte > 0) dias += parte;
    }
    return dias;
}

std::string TextoDiasEnAniosMeses(double dias) {
    // 400 days make 13 whole months of 30.42 days, which is texto(1, 1).
    const double meses = std::floor(dias / DiasPorMes);
    const double anios = std::floor(meses / 12);
    return texto(anios, meses - 12 * anios);
}

std::string TextoAniosMeses(std::int32_t anios, std::int32_t meses) { return texto(anios, meses); }

std::string TextoAntiguedad(const plat::Date& hasta, const plat::Date& desde) {
    const std::int32_t anios = General::AniosCompletos(desde, hasta);
    // hasta comes first; the months are the calendar difference left over after the whole years
    // counted from desde.
    return texto(anios, MesesEntre(hasta, desde) - 12 * anios);
}

}  // namespace Pensiones

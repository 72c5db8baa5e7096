#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Date.h"

// What the pension calculators share: month and period arithmetic, years-and-months texts, the minimum
// contribution bases by period, the yearly revaluation factor and the monthly price index of ipc.txt.
namespace Pensiones {

// Row i (1..FilasBasesMinimas) of the minimum bases is TablaBasesMinimas[i - 1]: the last day of its
// period and the monthly minimum base in euros.
struct BaseMinima {
    plat::Date Fecha;
    double Mensual = 0;
};
constexpr int FilasBasesMinimas = 68;
extern std::array<BaseMinima, FilasBasesMinimas> TablaBasesMinimas;

// Monthly price index: block b (1..BloquesIPC) is the year PrimerAnioIPC + b - 1, IPC[b - 1][m - 1] its
// month m; 0 where ipc.txt filled nothing.
constexpr int BloquesIPC = 50;
constexpr int PrimerAnioIPC = 1984;
extern std::array<std::array<double, 12>, BloquesIPC> IPC;
// True once IPCMes has answered with an estimate; only the retirement rules clear it.
extern bool IPCEstimado;

inline const std::string FicheroIPC = "ipc.txt";

// A full-time year's hours: the most a part-time contract holds in a year.
constexpr double HorasAnio = 1826;
// The working age: part-time hours fill the years from the 16th birthday on.
constexpr int EdadMinimaTrabajo = 16;
// The most part-time hours a worker born on `nacimiento` can hold on `fecha`: a full-time year's for each
// year begun since the 16th birthday, counting the last `anios` at most.
double HorasParcialesMaximas(const plat::Date& nacimiento, const plat::Date& fecha, int anios);

// Loads both tables; every pension and disability window calls it from Inicia.
void CargaTablasPensiones();
void CargaTablaBasesMinimas();
// Stores row i; fecha is "dd/mm/yyyy", and a row dated before 2002 is given in pesetas.
void AnotaBaseMinima(int i, const std::string& fecha, double mensual);
// Reads ipc.txt of the current folder into IPC, the whole file checked first (blocks of a header and
// twelve month lines, each month's index a positive number). A missing or damaged file never stops
// the program here: it is kept as the failure that IPCMes reports, naming the file and the month.
void LeeIPC();

// The monthly minimum base in force in that month; 0 after the last row. tipo is "M" for every caller.
double BaseMinimaEnFecha(int anio, int mes, const std::string& tipo);
// The index of that month: 0 before 1984 or for a month outside 1..12; an estimate after 2004 (which
// sets IPCEstimado); otherwise IPC. plat::DataFileError, naming ipc.txt and the month, when the last
// reading failed or the file did not reach that year.
double IPCMes(int anio, int mes);
// Product of the yearly price increases from anio + 1 to 2005; 0 before 1990.
double FactorRevalorizacion(int anio);

// Months between the months of two dates, days ignored.
std::int32_t MesesEntre(const plat::Date& f1, const plat::Date& f2);
// Year and month (1..12) of the month n months before the month of fecha.
std::int32_t AnioMesesAntes(const plat::Date& fecha, std::int32_t n);
std::int32_t MesMesesAntes(const plat::Date& fecha, std::int32_t n);
plat::Date PrimeroDeMes(std::int32_t anio, std::int32_t mes);
// Smallest whole number not below x.
double RedondeaArriba(double x);

// Contribution periods: element i - 1 is period i; an empty slot is no period.
using Fechas = std::vector<std::optional<plat::Date>>;
// Days of the periods after the start of a window ending at fecha: 100 years without plazo, plazo
// days when plazo is above 100, plazo years of 365.25 days otherwise.
double DiasDesde(const Fechas& desde, const Fechas& hasta, const plat::Date& fecha,
                 std::optional<double> plazo = std::nullopt);
// Days of the periods between 01-01-1940 and 31-12-1966.
double DiasEntre1940y1966(const Fechas& desde, const Fechas& hasta);

// "A años y M meses", "A años" or "M meses".
std::string TextoDiasEnAniosMeses(double dias);
std::string TextoAniosMeses(std::int32_t anios, std::int32_t meses);
std::string TextoAntiguedad(const plat::Date& hasta, const plat::Date& desde);

}  // namespace Pensiones

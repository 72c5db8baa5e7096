#pragma once
#include <cstdint>
#include <string>

// The actuarial tables of the capital-cost rules: text files of fixed-width lines in the program
// folder, each line read by its position. Every lookup opens and closes its file on each call. Its
// arguments are rounded to the line and column it reads (halves to even) and it gives 0, without
// reading the file, when that line or column lies outside the table. A table that is missing, a folder,
// unreadable, empty, short or damaged throws plat::DataFileError with the message naming the file.
namespace Capitalizacion {

// Age limit of descendants (21 or 23) set by the capitalisation window; 0 until first set. It picks
// the value column of Tarifa4 and Tarifa9 (21: the first, anything else: the second).
extern std::int32_t EdadMaximaDescendientes;

// The ages (or years) a table holds, bounds included.
struct Rango {
    double minima;
    double maxima;
    constexpr bool Contiene(double x) const { return x >= minima && x <= maxima; }
};
// tarif1.nom: the survivors' whole-life annuity.
constexpr Rango EdadesTarifa1{0, 104};
// tarif2.nom: the disabled worker's whole-life annuity.
constexpr Rango EdadesTarifa2{0, 102};
// tarif3.nom: the worker's age at the accident.
constexpr Rango EdadesTarifa3{16, 70};
// The widow(er)'s ages of tarif5.nom and tarif6.nom: from 12 to the last age of tarif1.nom.
constexpr Rango EdadesViudoTarifas56{12, EdadesTarifa1.maxima};
// The older age of the Tarif8 files: to the last age of tarif1.nom.
constexpr Rango EdadesTarifa8{0, EdadesTarifa1.maxima};
// The younger age of the Tarif8 files (their columns).
constexpr Rango EdadesMenorTarifa8{0, 100};

// The whole age whose line a lookup reads for `edad` (a line expression rounds as a whole), and the
// one whose column it reads (a column argument rounds by itself): 30.5 reads the line of 31 and the
// column of 30.
double EdadDeLinea(double edad);
double EdadDeColumna(double edad);

// tarif1.nom, ages 0 to 104.
float Tarifa1(double edad);
// tarif2.nom, ages 0 to 102.
float Tarifa2(double edad);
// tarif3.nom, ages 16 to 70, n years 0 to 6. Past either, Tarifa2(edad + n): the table is the
// disabled worker's whole-life annuity at the age reached.
float Tarifa3(double edad, double n);
// tarif4.nom, keys 0 to 23.
float Tarifa4(double clave);
// tarif5.nom, ages 12 to 104, n 1 to 21; n that rounds to 0 defers nothing: Tarifa1(edad).
float Tarifa5(double edad, double n);
// tarif6.nom, ages 12 to 104, n 0 to 20.
float Tarifa6(double edad, double n);
// tarif7.nom, both ages 0 to 22, in either order.
float Tarifa7(double edad1, double edad2);
// One of the Tarif8 files by the band of the younger age: the older age 0 to 104, the younger 0 to
// 100, in either order.
float Tarifa8(double edad1, double edad2);
// tarif9.nom, keys 0 to 22.
float Tarifa9(double clave);

// Readers of the Tarif8 files: line `linea` of `fichero`, the column of the younger age in the band.
float Tarifa8A(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8B(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8C(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8D(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8E(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8F(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8G(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8H(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8I(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8J(std::int32_t linea, double edadMenor, const std::string& fichero);
float Tarifa8K(std::int32_t linea, double edadMenor, const std::string& fichero);

}  // namespace Capitalizacion

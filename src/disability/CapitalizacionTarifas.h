#pragma once
#include <cstdint>
#include <string>

// The actuarial tables of the capital-cost rules: text files of fixed-width lines in the program
// folder, each line read by its position. Every lookup opens and closes its file on each call and
// gives 0 for arguments outside its table, without reading it. A table that is missing, a folder,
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
// The widow(er)'s ages of tarif5.nom and tarif6.nom: from 12 to the last age of tarif1.nom.
constexpr Rango EdadesViudoTarifas56{12, EdadesTarifa1.maxima};
// The years tarif5.nom defers its annuity.
constexpr Rango AniosTarifa5{1, 21};
// The older age of the Tarif8 files.
constexpr Rango EdadesTarifa8{0, 103};

// tarif1.nom, ages 0 to 104.
float Tarifa1(double edad);
// tarif2.nom, ages 0 to 102.
float Tarifa2(double edad);
// tarif3.nom, ages 16 to 70, n years 0 to 6; n above 6 gives Tarifa2(edad + n).
float Tarifa3(double edad, double n);
// tarif4.nom, keys 0 to 23.
float Tarifa4(double clave);
// tarif5.nom, ages 12 to 104, n 1 to 21.
float Tarifa5(double edad, double n);
// tarif6.nom, ages 12 to 104, n 0 to 20.
float Tarifa6(double edad, double n);
// tarif7.nom, both ages 0 to 22. Leaves the older age in edad1 and the younger in edad2.
float Tarifa7(double& edad1, double& edad2);
// One of the Tarif8 files by the band of the younger age; edad1 0 to 103, edad2 0 to 100 as passed.
// Leaves the older age in edad1 and the younger in edad2.
float Tarifa8(double& edad1, double& edad2);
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

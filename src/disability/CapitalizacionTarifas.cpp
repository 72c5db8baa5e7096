#include "disability/CapitalizacionTarifas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "frame/Arranque.h"
#include "platform/Files.h"
#include "platform/Regional.h"
#include "shared/General.h"

namespace Capitalizacion {

std::int32_t EdadMaximaDescendientes = 0;

namespace {

constexpr std::size_t AnchoValor = 9;

// Line layout of a table file: the key, then the value fields; and how many lines it holds.
struct Formato {
    std::size_t anchoClave;
    std::int32_t columnas;
    std::size_t lineas;
};

// The keys of tarif4.nom, tarif7.nom (each age) and tarif9.nom.
constexpr Rango ClavesTarifa4{0, 23};
constexpr Rango EdadesTarifa7{0, 22};
constexpr Rango ClavesTarifa9{0, 22};

constexpr std::size_t Lineas(const Rango& r) { return static_cast<std::size_t>(r.maxima - r.minima + 1); }

constexpr Formato Tarif1{3, 1, Lineas(EdadesTarifa1)};
constexpr Formato Tarif2{3, 1, Lineas(EdadesTarifa2)};
constexpr Formato Tarif3{2, 7, Lineas(EdadesTarifa3)};
constexpr Formato Tarif4{2, 2, Lineas(ClavesTarifa4)};
constexpr Formato Tarif5{2, 21, Lineas(EdadesViudoTarifas56)};
constexpr Formato Tarif6{2, 21, Lineas(EdadesViudoTarifas56)};
constexpr Formato Tarif7{2, 23, Lineas(EdadesTarifa7)};
constexpr Formato Tarif9{2, 2, Lineas(ClavesTarifa9)};

// Line and column numbers: nearest whole number, halves to even.
std::int32_t Entero(double x) { return plat::Regional::toLong(x); }

// The line of `edad` in a table whose first line holds the ages of `tabla` (every first age is even, so
// the line expression rounds as edad + 1 does).
std::int32_t Linea(double edad, const Rango& tabla) {
    return static_cast<std::int32_t>(EdadDeLinea(edad) - tabla.minima) + 1;
}
std::int32_t Columna(double edad) { return Entero(edad); }

// A factor as the tables write it: digits with an optional decimal comma, blank-padded.
bool EsFactor(std::string_view campo) { return plat::Regional::parseTableNumber(campo, ',').has_value(); }

// The lines of a table, checked whole: as many lines as the table has, each of its width and every
// value a factor. CR LF and LF line ends both read. DataFileError naming the file otherwise: the rules
// must never take a missing or damaged table for a factor.
std::vector<std::string> LeeTabla(const std::string& nombre, const Formato& formato) {
    auto lineas = plat::Files::readDataLines(nombre);
    while (!lineas.empty() && General::SinBlancos(lineas.back()).empty()) lineas.pop_back();
    if (lineas.size() != formato.lineas)
        plat::Files::raiseDamaged(nombre, "tiene " + std::to_string(lineas.size()) + " líneas y debe tener " +
                                              std::to_string(formato.lineas));
    const std::size_t ancho = formato.anchoClave + AnchoValor * static_cast<std::size_t>(formato.columnas);
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        const std::string& linea = lineas[k];
        const std::string donde = "la línea " + std::to_string(k + 1);
        if (linea.size() != ancho) plat::Files::raiseDamaged(nombre, donde + " no tiene el ancho de la tabla");
        for (std::int32_t c = 0; c < formato.columnas; ++c)
            if (!EsFactor(std::string_view(linea).substr(formato.anchoClave + AnchoValor * static_cast<std::size_t>(c), AnchoValor)))
                plat::Files::raiseDamaged(nombre, donde + " no tiene un número en la columna " + std::to_string(c + 1));
    }
    return lineas;
}

// Value `columna` of line `linea`, both from 1; 0 for a line or column the table does not have.
float LeeValor(const std::string& fichero, const Formato& formato, std::int32_t linea, std::int32_t columna) {
    if (columna < 1 || columna > formato.columnas || linea < 1 || static_cast<std::size_t>(linea) > formato.lineas) return 0;
    const auto lineas = LeeTabla((Arranque::CarpetaPrograma / fichero).string(), formato);
    const std::string campo = lineas[static_cast<std::size_t>(linea - 1)].substr(
        formato.anchoClave + AnchoValor * static_cast<std::size_t>(columna - 1), AnchoValor);
    return plat::Regional::toSingle(General::ValorDecimal(campo));
}

std::int32_t ColumnaDescendientes() { return EdadMaximaDescendientes == 21 ? 1 : 2; }

// The Tarif8 files, one per band of the younger age, in the order the bands are tried.
struct Banda {
    double menor;
    double mayor;
    const char* fichero;
    std::int32_t columnas;
    float (*lector)(std::int32_t, double, const std::string&);
};

constexpr std::array<Banda, 11> Bandas{{
    {0, 5, "Tarif8A.NOM", 6, &Tarifa8A},
    {6, 17, "Tarif8B.NOM", 12, &Tarifa8B},
    {18, 29, "Tarif8C.NOM", 12, &Tarifa8C},
    {30, 35, "Tarif8d.NOM", 6, &Tarifa8D},
    {36, 47, "Tarif8e.NOM", 12, &Tarifa8E},
    {48, 53, "Tarif8f.NOM", 6, &Tarifa8F},
    {54, 65, "Tarif8g.NOM", 12, &Tarifa8G},
    {66, 71, "Tarif8h.NOM", 6, &Tarifa8H},
    {72, 83, "Tarif8i.NOM", 12, &Tarifa8I},
    {84, 89, "Tarif8j.NOM", 6, &Tarifa8J},
    {90, EdadesMenorTarifa8.maxima, "Tarif8k.NOM", 11, &Tarifa8K},
}};

float LeeBanda(std::size_t i, std::int32_t linea, double edadMenor, const std::string& fichero) {
    const Banda& banda = Bandas[i];
    // Beyond half a year outside the band the column lies outside the file anyway.
    if (!(edadMenor >= banda.menor - 0.5 && edadMenor <= banda.mayor + 0.5)) return 0;
    const Rango lineas{banda.menor, EdadesTarifa8.maxima};
    return LeeValor(fichero, Formato{3, banda.columnas, Lineas(lineas)}, linea,
                    Columna(edadMenor) - static_cast<std::int32_t>(banda.menor) + 1);
}

}  // namespace

double EdadDeLinea(double edad) { return Entero(edad + 1) - 1; }
double EdadDeColumna(double edad) { return Columna(edad); }

float Tarifa1(double edad) { return LeeValor("tarif1.nom", Tarif1, Linea(edad, EdadesTarifa1), 1); }

float Tarifa2(double edad) { return LeeValor("tarif2.nom", Tarif2, Linea(edad, EdadesTarifa2), 1); }

float Tarifa3(double edad, double n) {
    if (EdadDeLinea(edad) > EdadesTarifa3.maxima || Columna(n) + 1 > Tarif3.columnas) return Tarifa2(edad + n);
    return LeeValor("tarif3.nom", Tarif3, Linea(edad, EdadesTarifa3), Columna(n) + 1);
}

float Tarifa4(double clave) {
    return LeeValor("tarif4.nom", Tarif4, Linea(clave, ClavesTarifa4), ColumnaDescendientes());
}

float Tarifa5(double edad, double n) {
    // Deferred by no year, the annuity is the whole-life one.
    if (Columna(n) == 0) return Tarifa1(edad);
    return LeeValor("tarif5.nom", Tarif5, Linea(edad, EdadesViudoTarifas56), Columna(n));
}

float Tarifa6(double edad, double n) {
    return LeeValor("tarif6.nom", Tarif6, Linea(edad, EdadesViudoTarifas56), Columna(n) + 1);
}

float Tarifa7(double edad1, double edad2) {
    const auto [menor, mayor] = std::minmax(edad1, edad2);
    return LeeValor("tarif7.nom", Tarif7, Linea(mayor, EdadesTarifa7), Columna(menor) + 1);
}

float Tarifa8(double edad1, double edad2) {
    const auto [menor, mayor] = std::minmax(edad1, edad2);
    // The band is that of the younger age rounded as its column is (halves to even), so an age between
    // two bands (5.5, 17.25) reads its nearest column. When the older age rounds to a line before the
    // band (both ages 5.5: line 0) it reads the band's first line.
    const std::int32_t columna = Columna(menor);
    for (const Banda& banda : Bandas) {
        if (columna >= banda.menor && columna <= banda.mayor)
            return banda.lector(std::max(Linea(mayor, Rango{banda.menor, EdadesTarifa8.maxima}), 1), menor,
                                banda.fichero);
    }
    return 0;
}

float Tarifa9(double clave) {
    return LeeValor("tarif9.nom", Tarif9, Linea(clave, ClavesTarifa9), ColumnaDescendientes());
}

float Tarifa8A(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(0, linea, edadMenor, fichero); }
float Tarifa8B(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(1, linea, edadMenor, fichero); }
float Tarifa8C(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(2, linea, edadMenor, fichero); }
float Tarifa8D(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(3, linea, edadMenor, fichero); }
float Tarifa8E(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(4, linea, edadMenor, fichero); }
float Tarifa8F(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(5, linea, edadMenor, fichero); }
float Tarifa8G(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(6, linea, edadMenor, fichero); }
float Tarifa8H(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(7, linea, edadMenor, fichero); }
float Tarifa8I(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(8, linea, edadMenor, fichero); }
float Tarifa8J(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(9, linea, edadMenor, fichero); }
float Tarifa8K(std::int32_t linea, double edadMenor, const std::string& fichero) { return LeeBanda(10, linea, edadMenor, fichero); }

}  // namespace Capitalizacion

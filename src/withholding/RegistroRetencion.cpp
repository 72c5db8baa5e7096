#include "withholding/RegistroRetencion.h"

#include <cstdio>
#include <limits>

#include "platform/Regional.h"

namespace {

// The number at the start of a piece of text; 0 when it does not fit the field.
template <class T>
T NumeroInicial(const std::string& texto, std::size_t desde, std::size_t largo) {
    const double v = plat::Regional::val(texto.size() > desde ? texto.substr(desde, largo) : std::string());
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(plat::Regional::toLong(v));
}

// The item number written out in decimal with leading zeros to `ancho` digits.
std::string Digitos(std::int32_t dato, int ancho) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", ancho, static_cast<int>(dato));
    return buf;
}

}  // namespace

std::int32_t DatoDescendiente(const Descendiente& d) {
    return d.Grado * 100000 + d.Computo * 10000 + d.AnioAdopcion;
}

std::int32_t DatoAscendiente(const Ascendiente& a) { return a.Grado * 10 + a.Convivientes; }

void LlenaFamilia(RegistroRetencion& reg, const std::vector<EntradaFamilia>& descendientes,
                  const std::vector<EntradaFamilia>& ascendientes) {
    for (auto& d : reg.Descendientes) d.Presente = 0;
    for (std::size_t i = 0; i < descendientes.size() && i < RegistroRetencion::MaxDescendientes; ++i) {
        const std::string dig = Digitos(descendientes[i].Dato, 6);
        Descendiente& d = reg.Descendientes[i];
        d.Presente = 1;
        d.Anio = NumeroInicial<std::int16_t>(descendientes[i].Texto, 0, 4);
        d.Grado = NumeroInicial<std::uint8_t>(dig, 0, 1);
        d.Computo = NumeroInicial<std::uint8_t>(dig, 1, 1);
        d.AnioAdopcion = NumeroInicial<std::int32_t>(dig, 2, 4);
    }
    for (auto& a : reg.Ascendientes) a.Presente = 0;
    for (std::size_t i = 0; i < ascendientes.size() && i < RegistroRetencion::MaxAscendientes; ++i) {
        const std::string dig = Digitos(ascendientes[i].Dato, 2);
        Ascendiente& a = reg.Ascendientes[i];
        a.Presente = 1;
        a.Anio = NumeroInicial<std::int16_t>(ascendientes[i].Texto, 0, 4);
        a.Grado = NumeroInicial<std::uint8_t>(dig, 0, 1);
        a.Convivientes = NumeroInicial<std::uint8_t>(dig, 1, 1);
    }
}

#include "shared/VARIOS.h"

#include "platform/Regional.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace VARIOS {

namespace {
constexpr double PesetasPorEuro = 166.386;
}

float ValorCampo(const plat::Variant& valor) {
    if (General::EstaVacio(valor)) return 0;
    try {
        return plat::Regional::toSingle(General::ADoble(valor));
    } catch (const plat::RuntimeError&) {
        return 0;
    }
}

double PesetasAEuros(std::int32_t pesetas) { return General::Redondea(pesetas / PesetasPorEuro, 2); }

}  // namespace VARIOS

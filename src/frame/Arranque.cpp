#include "Arranque.h"

#include "Programa.h"
#include "shared/RutinasImpresion.h"

namespace Arranque {

plat::Form* FormPrincipal = nullptr;
bool PensionesFuturas = false;
std::int32_t LiquidoSesion = 915;
std::uint8_t ExtrasSesion = 2;
std::filesystem::path CarpetaPrograma;

void Ejecuta(const std::filesystem::path& carpetaPrograma) {
    CarpetaPrograma = carpetaPrograma;
    Programa menu;
    menu.Inicia();
    menu.showModal();
    menu.unload();
    FormPrincipal = nullptr;
    RutinasImpresion::FijaFormPrincipal(nullptr);
}

}  // namespace Arranque

#pragma once
#include <cstdint>
#include <filesystem>

namespace plat {
class Form;
}

// Program-wide variables, set by the main menu at start-up.
namespace Arranque {

// The main window: every printed page takes its logo from this window's picture LogoVelbor.
extern plat::Form* FormPrincipal;
// The future-pensions flag of the menu configuration.
extern bool PensionesFuturas;
// Net pay and extra payments the net-pay converter starts from; they last while the program runs.
extern std::int32_t LiquidoSesion;
extern std::uint8_t ExtrasSesion;
// The folder of the program: its pictures, config.nom and the marker file live there. Empty until
// set: the current folder.
extern std::filesystem::path CarpetaPrograma;

// Runs the program from the given program folder: start-up, then the main menu until it closes.
void Ejecuta(const std::filesystem::path& carpetaPrograma);

}  // namespace Arranque

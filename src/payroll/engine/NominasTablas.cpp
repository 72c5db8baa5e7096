#include "payroll/engine/NominasTablas.h"

#include "platform/Files.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace NominasTablas {

std::optional<std::vector<std::string>> Lee(const Tabla& tabla) {
    try {
        return plat::Files::readDataLines(tabla.fichero);
    } catch (const plat::DataFileError& e) {
        General::MuestraError(std::string(e.what()) + " " + tabla.consecuencia);
        return std::nullopt;
    }
}

void AvisaLineasIncorrectas(const std::string& fichero, const std::vector<std::size_t>& lineas) {
    if (lineas.empty()) return;
    std::string lista;
    for (std::size_t n : lineas) lista += (lista.empty() ? "" : ", ") + std::to_string(n);
    General::MuestraError(plat::Files::damagedMessage(
        fichero, lineas.size() == 1 ? "la línea " + lista + " no es correcta y no se ha cargado"
                                    : "las líneas " + lista + " no son correctas y no se han cargado"));
}

}  // namespace NominasTablas

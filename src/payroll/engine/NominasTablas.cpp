#include "payroll/engine/NominasTablas.h"

#include "platform/Files.h"
#include "platform/RuntimeError.h"

namespace NominasTablas {

std::vector<std::string> Lee(const Tabla& tabla) {
    try {
        return plat::Files::readDataLines(tabla.fichero);
    } catch (const plat::DataFileError& e) {
        throw plat::DataFileError(e.fichero(), std::string(e.what()) + " " + tabla.consecuencia);
    }
}

std::string LineasIncorrectas(const std::string& fichero, const std::vector<std::size_t>& lineas) {
    std::string lista;
    for (std::size_t n : lineas) lista += (lista.empty() ? "" : ", ") + std::to_string(n);
    return plat::Files::damagedMessage(fichero, lineas.size() == 1
                                                    ? "la línea " + lista + " no es correcta y no se ha cargado"
                                                    : "las líneas " + lista + " no son correctas y no se han cargado");
}

}  // namespace NominasTablas

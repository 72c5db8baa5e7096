#include "payroll/engine/Nominas.h"

#include <filesystem>
#include <limits>

#include "frame/Supuestos.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"

namespace Nominas {

OpcionesNomina Empresa;

namespace {

const std::string FicheroSupuestos = "nominas.nom";
const std::string FicheroOpciones = "opciones.nom";

// The four texts of a record into Empresa; a field never written holds NULs and reads as empty.
void TomaEmpresa(const OpcionesNomina& leido) {
    const auto texto = [](const auto& campo) {
        const std::string t = campo.str();
        return t.substr(0, t.find('\0'));
    };
    Empresa.Empresa = texto(leido.Empresa);
    Empresa.Domicilio = texto(leido.Domicilio);
    Empresa.Cif = texto(leido.Cif);
    Empresa.CuentaSS = texto(leido.CuentaSS);
}

}  // namespace

void DatosAppendRegistroNomina(RegistroNomina& Supuesto) {
    Supuestos::DatosAppendRegistro(FicheroSupuestos, RegistroNomina::Longitud, Supuesto);
}

void DatosGrabaRegistroNomina(std::int32_t posicion, RegistroNomina& Supuesto) {
    if (posicion < 0 || posicion > std::numeric_limits<std::int16_t>::max()) plat::raiseOverflow();
    Supuestos::DatosGrabaRegistro(FicheroSupuestos, RegistroNomina::Longitud, static_cast<std::int16_t>(posicion), Supuesto);
}

void LeeOpciones() {
    // A first run has no company data yet: the four texts start empty.
    TomaEmpresa(OpcionesNomina{});
    const std::filesystem::path ruta = plat::Files::resolve(FicheroOpciones);
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) return;
    const plat::DataFileError ilegible(FicheroOpciones, "No se pueden leer los datos de la empresa del fichero " +
                                                            FicheroOpciones + ". Escríbalos antes de imprimir.");
    if (std::filesystem::is_directory(ruta, ec)) throw ilegible;
    OpcionesNomina leido = Empresa;
    try {
        const plat::RecordFile fichero(FicheroOpciones, OpcionesNomina::Longitud);
        const plat::FileLock lock(fichero, plat::FileLock::Mode::Shared);
        if (fichero.count() >= 1) fichero.get(1, leido);
    } catch (const plat::RuntimeError&) {
        throw ilegible;
    }
    TomaEmpresa(leido);
}

void GrabaOpciones() {
    plat::RecordFile fichero(FicheroOpciones, OpcionesNomina::Longitud);
    // Another copy may be printing too.
    const plat::FileLock lock(fichero, plat::FileLock::Mode::Exclusive);
    fichero.put(1, Empresa);
}

}  // namespace Nominas

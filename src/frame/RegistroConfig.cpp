#include "RegistroConfig.h"

#include <vector>

#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace {

constexpr long Registros = RegistroConfig::Opciones + 1;
const char* const TituloEntregado = "Cálculo de Prestaciones de la Seguridad Social 2005";

// The file's bytes, read while no other copy writes it (the lock also puts back a save cut by a crash).
std::string LeeBytes(const std::string& fichero) {
    if (!plat::Files::exists(fichero)) return plat::Files::readDataBytes(fichero);
    try {
        const plat::RecordFile f(fichero, RegistroConfig::Longitud, plat::OpenMode::Existing);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        return plat::Files::readDataBytes(fichero);
    } catch (const plat::DataFileError&) {
        throw;
    } catch (const plat::FileGone&) {
        return plat::Files::readDataBytes(fichero);
    } catch (const plat::RuntimeError& e) {
        throw plat::DataFileError(plat::Files::dataFileName(fichero),
                                  "No se puede leer el fichero " + plat::Files::dataFileName(fichero) + ": " + e.what());
    }
}

Configuracion LeeFichero(const std::string& fichero) {
    const std::string bytes = LeeBytes(fichero);
    const auto leidos = static_cast<long>(bytes.size() / RegistroConfig::Longitud);
    if (leidos < Registros)
        plat::Files::raiseDamaged(fichero, "tiene " + std::to_string(leidos) + " registros completos y debe tener " +
                                               std::to_string(Registros));
    const auto registro = [&](long k, RegistroConfig& r) {
        const auto desde = bytes.begin() + (k - 1) * static_cast<long>(RegistroConfig::Longitud);
        plat::unpackRecord(std::vector<std::uint8_t>(desde, desde + static_cast<long>(RegistroConfig::Longitud)), r);
    };
    Configuracion c;
    registro(1, c.Titulo);
    for (long k = 0; k < RegistroConfig::Opciones; ++k) registro(k + 2, c.Opciones[static_cast<std::size_t>(k)]);
    return c;
}

}  // namespace

Configuracion ConfiguracionEntregada() {
    Configuracion c;
    c.Titulo.Numero = RegistroConfig::NumeroTitulo;
    c.Titulo.Activa = false;
    c.Titulo.Texto = TituloEntregado;
    for (long k = 0; k < RegistroConfig::Opciones; ++k) {
        RegistroConfig& r = c.Opciones[static_cast<std::size_t>(k)];
        r.Numero = static_cast<std::int32_t>(k);
        r.Activa = k != RegistroConfig::OpcionPensionesFuturas;
        r.Texto = "";
        r.Orden = "";
    }
    return c;
}

Configuracion LeeFicheroConfig(const std::string& fichero) {
    try {
        return LeeFichero(fichero);
    } catch (const plat::DataFileError& e) {
        General::MuestraError(std::string(e.what()) + " Se toman las opciones con que se entrega el programa.");
        return ConfiguracionEntregada();
    }
}

std::string Recortado(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(std::string(" \0", 2));
    if (inicio == std::string::npos) return {};
    const auto fin = texto.find_last_not_of(std::string(" \0", 2));
    return texto.substr(inicio, fin - inicio + 1);
}

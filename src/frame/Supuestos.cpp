#include "Supuestos.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>

#include "CargaSupuesto.h"
#include "GrabaSupuesto.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/RecordJournal.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace Supuestos {

bool RechazaEjemplo(int k, int maxProtegido) {
    if (k >= maxProtegido || General::ExisteFichero("vorpu")) return false;
    General::MuestraError("No pueden borrarse ni  sobreescribirse los supuestos entregados como ejemplo");
    return true;
}

std::int16_t NumeroRegistros(const plat::RecordFile& f) {
    const long n = f.count();
    if (n > std::numeric_limits<std::int16_t>::max()) plat::raiseOverflow();
    return static_cast<std::int16_t>(n);
}

std::vector<CabeceraSupuesto> LeeCabeceras(const plat::RecordFile& f) {
    const std::int16_t n = NumeroRegistros(f);
    std::vector<CabeceraSupuesto> cabeceras;
    cabeceras.reserve(static_cast<std::size_t>(n));
    f.readHeads(CabeceraSupuesto::kLongitud, n,
                [&](std::span<const std::uint8_t> cabecera) { plat::unpackRecord(cabecera, cabeceras.emplace_back()); });
    return cabeceras;
}

SupuestoCambiado::SupuestoCambiado(const plat::RecordFile& f, const NombreListado& nombre)
    : plat::RuntimeError(plat::ErrorCode::FileNotFound,
                         "El supuesto " + General::SinBlancos(nombre.str()) + " ya no está en el fichero " + f.name() +
                             ": otra copia del programa lo ha borrado o cambiado. Se ha actualizado la lista.") {}

SupuestoYaGrabado::SupuestoYaGrabado(const plat::RecordFile& f, const std::string& nombre)
    : plat::RuntimeError(plat::ErrorCode::FileAlreadyExists,
                         "El supuesto " + General::SinBlancos(nombre) + " ya está en el fichero " + f.name() +
                             ": otra copia del programa lo ha grabado. Se ha actualizado la lista.") {}

bool ListaCaducada(const plat::RuntimeError& e) {
    return dynamic_cast<const SupuestoCambiado*>(&e) || dynamic_cast<const SupuestoYaGrabado*>(&e) ||
           dynamic_cast<const plat::FileGone*>(&e);
}

namespace {

// Two names as the file holds them (code-page bytes), blanks around either ignored.
bool MismosBytes(std::string_view a, std::string_view b) {
    const auto recorta = [](std::string_view t) {
        const auto inicio = t.find_first_not_of(' ');
        return inicio == std::string_view::npos ? std::string_view() : t.substr(inicio, t.find_last_not_of(' ') - inicio + 1);
    };
    return recorta(a) == recorta(b);
}

}  // namespace

bool MismoNombre(const std::string& listado, const std::string& tecleado) {
    return MismosBytes(plat::CodePage::toCp1252(listado), plat::CodePage::toCp1252(tecleado));
}

std::string CaracterNoGrabable(const std::string& texto, const std::string& caracter) {
    return texto + " tiene el carácter \"" + caracter + "\", que no puede grabarse. Escríbalo de otra forma.";
}

CabeceraSupuesto CabeceraDe(std::span<const std::uint8_t> registro) {
    CabeceraSupuesto c;
    plat::unpackRecord(registro, c);
    return c;
}

void CompruebaEleccion(const plat::RecordFile& f, long k, const NombreListado& nombre) {
    if (k < 1 || k > f.count()) throw SupuestoCambiado(f, nombre);
    const CabeceraSupuesto c = CabeceraDe(f.readHead(k, CabeceraSupuesto::kLongitud));
    if (!c.vivo() || c.NombreSupuesto != nombre) throw SupuestoCambiado(f, nombre);
}

void MarcaBorrado(plat::RecordFile& f, long k) {
    std::vector<std::uint8_t> registro = f.read(k);
    CabeceraSupuesto borrada;
    borrada.Estado = "*";
    const std::vector<std::uint8_t> cabecera = plat::packRecord(borrada);
    std::copy(cabecera.begin(), cabecera.end(), registro.begin());
    f.write(k, registro);
}

namespace {

// A record cut by the end of the file (a copy or a crash) would otherwise be made whole with NULs by
// the next write after it and load as a case: it is marked deleted, whole, and free for reuse.
bool ReparaCorte(plat::RecordFile& f) {
    const std::uintmax_t bytes = f.size();
    if (bytes % f.recordLength() == 0) return false;
    MarcaBorrado(f, static_cast<long>(bytes / f.recordLength()) + 1);
    return true;
}

}  // namespace

void Modifica(const std::string& fic, std::size_t lReg, plat::OpenMode modo, long k, const NombreListado* elegido,
              const std::function<void(plat::RecordFile&)>& cambio) {
    bool reparado = false;
    {
        plat::RecordFile f(fic, lReg, modo);
        const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
        // The repair and the change land together or not at all.
        plat::Change entero(f);
        if (elegido) CompruebaEleccion(f, k, *elegido);
        reparado = ReparaCorte(f);
        cambio(f);
        entero.commit();
    }
    if (reparado)
        General::MuestraError("El fichero " + plat::Files::dataFileName(fic) +
                              " tenía al final un supuesto incompleto, que no puede cargarse; se ha marcado como borrado.");
}

long AnadeRegistro(const std::string& fic, std::size_t lReg, const std::vector<std::uint8_t>& supuesto,
                   const std::string* nombre) {
    long escrito = 0;
    Modifica(fic, lReg, plat::OpenMode::Create, 0, nullptr, [&](plat::RecordFile& f) {
        const std::vector<CabeceraSupuesto> cabeceras = LeeCabeceras(f);
        // The dialog's list did not hold the name; the file, under the lock, is what counts. Compared as
        // stored, the typed name converted once: the check runs over every record.
        const std::string buscado = nombre ? plat::CodePage::toCp1252(*nombre) : std::string();
        if (nombre && std::any_of(cabeceras.begin(), cabeceras.end(), [&](const CabeceraSupuesto& c) {
                const auto& b = c.NombreSupuesto.bytes();
                return c.vivo() && MismosBytes(std::string_view(b.data(), b.size()), buscado);
            }))
            throw SupuestoYaGrabado(f, *nombre);
        const auto libre = std::find_if(cabeceras.begin(), cabeceras.end(), [](const CabeceraSupuesto& c) { return !c.vivo(); });
        if (libre == cabeceras.end() && cabeceras.size() == std::numeric_limits<std::int16_t>::max()) plat::raiseOverflow();
        escrito = static_cast<long>(libre - cabeceras.begin()) + 1;
        f.write(escrito, supuesto);
    });
    return escrito;
}

long GrabaRegistro(const std::string& fic, std::size_t lReg, std::int16_t nReg, const std::vector<std::uint8_t>& supuesto,
                   const NombreListado* elegido) {
    // A record chosen from a list lies in a file that existed then; by name, the file may be new.
    const plat::OpenMode modo = nReg != 0 ? plat::OpenMode::Existing : plat::OpenMode::Create;
    long escrito = 0;
    Modifica(fic, lReg, modo, nReg, nReg != 0 ? elegido : nullptr, [&](plat::RecordFile& f) {
        if (nReg != 0) {
            f.write(nReg, supuesto);
            escrito = nReg;
            return;
        }
        CabeceraSupuesto propia;
        plat::unpackRecord(supuesto, propia);
        const std::vector<CabeceraSupuesto> cabeceras = LeeCabeceras(f);
        for (std::size_t i = 0; i < cabeceras.size(); ++i) {
            if (cabeceras[i].vivo() && cabeceras[i].NombreSupuesto == propia.NombreSupuesto) {
                escrito = static_cast<long>(i) + 1;
                f.write(escrito, supuesto);
                return;
            }
        }
    });
    return escrito;
}

Ubicacion::Ubicacion(long k, std::vector<std::uint8_t> b, std::size_t lReg) : registro(k), bytes(std::move(b)) {
    bytes.resize(lReg, 0);  // as the file holds it
}

SupuestoAjeno::SupuestoAjeno()
    : plat::RuntimeError(plat::ErrorCode::FileNotFound,
                         "otra copia del programa lo ha cambiado o borrado desde que se cargó o se grabó aquí") {}

void ReescribeRegistro(const std::string& fic, std::size_t lReg, Ubicacion& ubicacion,
                       const std::vector<std::uint8_t>& supuesto) {
    Modifica(fic, lReg, plat::OpenMode::Existing, 0, nullptr, [&](plat::RecordFile& f) {
        if (ubicacion.registro > f.count() || f.read(ubicacion.registro) != ubicacion.bytes) throw SupuestoAjeno();
        f.write(ubicacion.registro, supuesto);
    });
    ubicacion = Ubicacion(ubicacion.registro, supuesto, lReg);
}

void AvisaErrorFichero(const std::string& operacion, const std::exception& error) {
    General::MuestraError("No se ha podido " + operacion + ". " + error.what());
}

bool AvisaFallo(const std::string& operacion, const plat::RuntimeError& e) {
    if (!ListaCaducada(e)) {
        AvisaErrorFichero(operacion, e);
        return false;
    }
    General::MuestraError(e.what());
    return true;
}

namespace {

// Tells why the operation failed; when the dialog's list was out of date, refreshes it and gives true.
bool RefrescaSiCaducada(DialogoSupuestos& dialogo, const std::string& operacion, const plat::RuntimeError& e) {
    if (!AvisaFallo(operacion, e)) return false;
    dialogo.Actualiza();
    return true;
}

}  // namespace

void CargaDatos(const Fichero& f, const std::function<void(std::int16_t&, const NombreListado*)>& DatosLeeRegistro) {
    CargaSupuesto dialogo;
    dialogo.Inicia(f.nombre, f.longitud, f.maxProtegido);
    for (bool otraVez = true; otraVez;) {
        otraVez = false;
        dialogo.reg = 0;
        dialogo.showModal();
        std::int16_t n = dialogo.reg;
        try {
            DatosLeeRegistro(n, dialogo.NombreListadoDe(n));
        } catch (const plat::RuntimeError& e) {
            otraVez = RefrescaSiCaducada(dialogo, "leer el supuesto", e);
        }
    }
    dialogo.unload();
}

void GrabaDatos(const std::string& NombreSupuesto, const Fichero& f, const Grabacion& hooks) {
    GrabaSupuesto dialogo;
    dialogo.Inicia(NombreSupuesto, f.nombre, f.longitud, f.maxProtegido);
    // A case that cannot be saved is refused before the user is asked to overwrite another with it.
    dialogo.sePuedeGrabar = hooks.DatosRecogeRegistro;
    for (bool otraVez = true; otraVez;) {
        otraVez = false;
        dialogo.reg = 0;
        dialogo.nuevo = false;
        dialogo.showModal();
        const std::int16_t reg = dialogo.reg;
        if (reg == 0) break;
        hooks.PonNombreSupuesto(dialogo.Nombre.text());
        // A collection that failed has shown its message: the stored scenario stays as it was.
        if (!hooks.DatosRecogeRegistro()) break;
        try {
            if (dialogo.nuevo) hooks.DatosAppendRegistro(dialogo.Nombre.text());
            else hooks.DatosGrabaRegistro(reg, dialogo.NombreListadoDe(reg));
        } catch (const plat::RuntimeError& e) {
            otraVez = RefrescaSiCaducada(dialogo, "grabar el supuesto", e);
        }
    }
    dialogo.unload();
}

}  // namespace Supuestos

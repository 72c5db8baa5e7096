#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "CabeceraSupuesto.h"
#include "platform/RecordFile.h"

// The scenario store: the record writers and the load and save flows that every calculator window
// runs with its file, record length and maxProtegido.
namespace Supuestos {

// The save dialog's answer for a new scenario; 0 is always "cancelled".
constexpr std::int16_t kNuevoSupuesto = 9999;

// One window's scenario file, under one name for listing, loading and writing: on a disk that tells
// letter case apart, two spellings could be two files.
struct Fichero {
    std::string nombre;
    std::size_t longitud = 0;
    int maxProtegido = 1;
};

// Example check: records below maxProtegido are the delivered examples, protected unless the marker
// file vorpu exists in the current folder. A refusal shows its message and returns true.
bool RechazaEjemplo(int k, int maxProtegido);

// Record count of an open scenario file; a file past the 2-byte range raises overflow.
std::int16_t NumeroRegistros(const plat::RecordFile& f);
// The headers of every record, in record order.
std::vector<CabeceraSupuesto> LeeCabeceras(const plat::RecordFile& f);

// The header of a record's bytes.
CabeceraSupuesto CabeceraDe(std::span<const std::uint8_t> registro);

// The scenario name a dialog listed for a record, as the file held it.
using NombreListado = plat::FixedText<80>;

// The record the user chose no longer holds the name the dialog listed: another copy of the program
// deleted or replaced it while the dialog was open.
class SupuestoCambiado : public plat::RuntimeError {
public:
    SupuestoCambiado(const plat::RecordFile& f, const NombreListado& nombre);
};
// A scenario saved as new under a name that another copy of the program has meanwhile given to a
// live record: the user, shown the list again, is asked about overwriting it.
class SupuestoYaGrabado : public plat::RuntimeError {
public:
    SupuestoYaGrabado(const plat::RecordFile& f, const std::string& nombre);
};
// The dialog's list is out of date: the chosen record changed, a new name was taken, or the file has gone.
bool ListaCaducada(const plat::RuntimeError& e);
// The save dialog's match of a typed name against a listed one: blanks around either ignored, letter
// case and inner blanks counted, the typed name taken as the file would hold it.
bool MismoNombre(const std::string& listado, const std::string& tecleado);
// The message for a text that holds a character the file's code page cannot: "El nombre del supuesto
// tiene el carácter "Ł", que no puede grabarse. Escríbalo de otra forma."
std::string CaracterNoGrabable(const std::string& texto, const std::string& caracter);
// Record k is live and holds nombre; SupuestoCambiado otherwise.
void CompruebaEleccion(const plat::RecordFile& f, long k, const NombreListado& nombre);

// Every change to a scenario file: the file held (exclusive lock) from the first read to the last
// write; the choice, when given, checked under the lock (record k still live under that name); a
// record cut by the end of the file marked deleted before anything else, and the user told once when
// the change is made. All of it one change (plat::Change): whole or not at all, even across a crash.
void Modifica(const std::string& fic, std::size_t lReg, plat::OpenMode modo, long k, const NombreListado* elegido,
              const std::function<void(plat::RecordFile&)>& cambio);

// Writers on the packed record (whose Estado is already " "). Raise plat::RuntimeError on file errors;
// the file is always closed. With elegido, the record written over must still hold that name; with
// nombre (the name typed in the save dialog), no live record may hold it (SupuestoYaGrabado otherwise).
// Give the number of the record written, 0 when none was.
long AnadeRegistro(const std::string& fic, std::size_t lReg, const std::vector<std::uint8_t>& supuesto,
                   const std::string* nombre = nullptr);
long GrabaRegistro(const std::string& fic, std::size_t lReg, std::int16_t nReg, const std::vector<std::uint8_t>& supuesto,
                   const NombreListado* elegido = nullptr);

// A record as this window last loaded or saved it: its place in the file and its bytes then.
struct Ubicacion {
    Ubicacion(long k, std::vector<std::uint8_t> b, std::size_t lReg);
    long registro;
    std::vector<std::uint8_t> bytes;
};
// The record a window loaded or saved is no longer as it was: another copy changed or deleted it.
class SupuestoAjeno : public plat::RuntimeError {
public:
    SupuestoAjeno();
};
// Writes supuesto over the record of ubicacion, only while the record is still as it was then
// (SupuestoAjeno otherwise, and nothing is written); ubicacion then holds what was written.
void ReescribeRegistro(const std::string& fic, std::size_t lReg, Ubicacion& ubicacion,
                       const std::vector<std::uint8_t>& supuesto);
// Marks record k deleted: "*" and NULs in its header, the rest as it was.
void MarcaBorrado(plat::RecordFile& f, long k);

// Reads record n whole or not at all (RecordFile::getChecked) while the file is held for reading; with
// elegido, only when the record still holds that name. Only a live record is a case. Gives the bytes read.
template <class R>
std::vector<std::uint8_t> LeeRegistro(const std::string& fic, std::size_t lReg, std::int16_t n,
                                      const NombreListado* elegido, R& registro) {
    const plat::RecordFile f(fic, lReg, plat::OpenMode::Existing);
    const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
    if (elegido) CompruebaEleccion(f, n, *elegido);
    R leido;
    std::vector<std::uint8_t> bytes = f.getChecked(n, leido);
    if (!CabeceraDe(bytes).vivo()) throw plat::RecordFault("El registro no guarda ningún supuesto.");
    registro = leido;
    return bytes;
}

// DatosAppendRegistro: the record as live, over the first deleted record or after the last; with nombre,
// only while no live record holds that name.
template <class R>
void DatosAppendRegistro(const std::string& fic, std::size_t lReg, R& supuesto, const std::string* nombre = nullptr) {
    supuesto.Estado = " ";
    AnadeRegistro(fic, lReg, plat::packRecord(supuesto), nombre);
}
// DatosGrabaRegistro: the record as live at nReg; with 0, over the live record of the same name.
template <class R>
void DatosGrabaRegistro(const std::string& fic, std::size_t lReg, std::int16_t nReg, R& supuesto,
                        const NombreListado* elegido = nullptr) {
    supuesto.Estado = " ";
    GrabaRegistro(fic, lReg, nReg, plat::packRecord(supuesto), elegido);
}

// Shows the message for a file error that ended an operation.
void AvisaErrorFichero(const std::string& operacion, const std::exception& error);
// The same, but a list out of date (ListaCaducada) is told in its own words; true when it was.
bool AvisaFallo(const std::string& operacion, const plat::RuntimeError& e);

// The load flow: the load dialog, then the read hook with its answer (0 when cancelled) and the name
// listed for it. When the list was out of date the user is told, and chooses again from it refreshed.
void CargaDatos(const Fichero& f, const std::function<void(std::int16_t&, const NombreListado*)>& DatosLeeRegistro);

// The hooks of the save flow.
struct Grabacion {
    std::function<void(const std::string&)> PonNombreSupuesto;  // the dialog's name into the record
    std::function<bool()> DatosRecogeRegistro;                   // false after a conversion error
    std::function<void(const std::string&)> DatosAppendRegistro;  // given the name typed in the dialog
    std::function<void(std::int16_t, const NombreListado*)> DatosGrabaRegistro;
};
// The save flow: the save dialog offering NombreSupuesto; on a chosen record, name, collect and write.
// When the list was out of date the user is told, and chooses again from it refreshed.
void GrabaDatos(const std::string& NombreSupuesto, const Fichero& f, const Grabacion& hooks);

}  // namespace Supuestos

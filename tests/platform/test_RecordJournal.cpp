// A change to a record file survives a crash at any byte: a writer (a child process) dies after each
// number of bytes written in turn, and the file reopened under the lock holds every record as it was
// or as written, never a mix. It survives a power cut too, whatever the places written hold after it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "comun/SinBloqueos.h"
#include "platform/RecordFile.h"
#include "platform/RecordJournal.h"
#include "platform/RuntimeError.h"

namespace fs = std::filesystem;

namespace {

// The bytes the process may still write before it is killed; negative, no limit.
long presupuesto = -1;
// The writer under test is killed as it removes a journal: its change is cut once every write is made.
bool muereAlQuitarElDiario = false;
// When set, each write, cut, flush and removal, in order: "escribe", "corta", "vuelca" or "quita", and the
// file's name.
std::vector<std::string>* traza = nullptr;

void muere() { ::kill(::getpid(), SIGKILL); }

// The file by its name; the folder as "carpeta".
void anota(const char* que, int fd) {
    if (!traza) return;
    struct stat info {};
    char ruta[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), ruta, sizeof ruta);
    const std::string nombre = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)
                                   ? "carpeta"
                                   : fs::path(std::string(ruta, n > 0 ? static_cast<std::size_t>(n) : 0)).filename().string();
    const std::string entrada = std::string(que) + " " + nombre;
    // A write made in several calls is one write.
    if (traza->empty() || traza->back() != entrada) traza->push_back(entrada);
}

}  // namespace

// Every write and removal of the program passes here: in a writer under test, the write that reaches
// the limit is cut there and the process killed, as kill -9 stops it between two bytes.
extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    anota("escribe", fd);
    if (presupuesto < 0) return syscall(SYS_pwrite64, fd, buf, n, offset);
    if (presupuesto == 0) muere();
    const auto parte = std::min<size_t>(n, static_cast<size_t>(presupuesto));
    const auto escrito = syscall(SYS_pwrite64, fd, buf, parte, offset);
    if (escrito > 0) presupuesto -= escrito;
    if (presupuesto == 0) muere();
    return escrito;
}

extern "C" int unlink(const char* path) {
    if (presupuesto == 0 || (muereAlQuitarElDiario && std::string_view(path).ends_with("-journal"))) muere();
    if (traza) traza->push_back("quita " + fs::path(path).filename().string());
    return static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int ftruncate(int fd, off_t length) {
    anota("corta", fd);
    return static_cast<int>(syscall(SYS_ftruncate, fd, length));
}

// A killed process loses nothing that reached the system: the writer under test skips the flushes,
// which only a power cut would show.
extern "C" int fdatasync(int fd) {
    anota("vuelca", fd);
    return presupuesto < 0 ? static_cast<int>(syscall(SYS_fdatasync, fd)) : 0;
}
extern "C" int fsync(int fd) {
    anota("vuelca", fd);
    return presupuesto < 0 ? static_cast<int>(syscall(SYS_fsync, fd)) : 0;
}

namespace {

constexpr std::size_t kLength = 16;

std::vector<std::uint8_t> registro(char c) { return std::vector<std::uint8_t>(kLength, static_cast<std::uint8_t>(c)); }

std::string contenido(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Diario : public CarpetaTemporal {
protected:
    // Three records A, B, C.
    void Prepara() {
        std::ofstream(carpeta_ / "casos.nom", std::ios::binary) << std::string(kLength, 'A') << std::string(kLength, 'B')
                                                               << std::string(kLength, 'C');
    }
};

struct Cambio {
    const char* que;
    std::function<void(plat::RecordFile&)> escribe;  // under the exclusive lock
};

void PrintTo(const Cambio& c, std::ostream* os) { *os << c.que; }

const Cambio kCambios[] = {
    {"sobrescribe", [](plat::RecordFile& f) { f.write(2, registro('N')); }},
    {"anade", [](plat::RecordFile& f) { f.write(4, registro('N')); }},
    {"pasado_el_final", [](plat::RecordFile& f) { f.write(6, registro('N')); }},
    {"dos_registros_en_un_cambio",
     [](plat::RecordFile& f) {
         plat::Change entero(f);
         f.write(1, registro('M'));
         f.write(4, registro('N'));
         f.write(1, registro('O'));
         entero.commit();
     }},
};

// The program's other kinds of change, for what a power cut leaves: their writes are of the kinds above,
// which a crash at every byte covers.
const Cambio kOtrosCambios[] = {
    // A deletion rewrites the record with its state byte marked.
    {"borra",
     [](plat::RecordFile& f) {
         std::vector<std::uint8_t> borrado = registro('B');
         borrado[0] = '*';
         f.write(2, borrado);
     }},
    // The payroll print rewrites the case it loaded, here the last: no record after it.
    {"reescribe_la_nomina_impresa", [](plat::RecordFile& f) { f.write(3, registro('P')); }},
    // The configuration rewrites every record and adds those it lacked, in one change.
    {"configuracion",
     [](plat::RecordFile& f) {
         plat::Change entera(f);
         for (long k = 1; k <= 5; ++k) f.write(k, registro(static_cast<char>('0' + k)));
         entera.commit();
     }},
};

// Runs `cambio` in a copy of the program killed as it would remove its journal: the change is cut once
// every write is made.
void cortaAlQuitarElDiario(const std::function<void()>& cambio) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        muereAlQuitarElDiario = true;
        try {
            cambio();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
}

// Puts `bytes` at `offset` of the file, as a crash or a power cut may leave them.
void deja(const fs::path& p, std::size_t offset, const std::string& bytes) {
    std::fstream io(p, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(offset));
    io << bytes;
}

class DiarioCambio : public Diario, public ::testing::WithParamInterface<Cambio> {};
class CorteDeLuz : public DiarioCambio {};

TEST_P(DiarioCambio, UnEscritorMuertoEnCualquierByteDejaElFicheroComoEstabaOComoSeEscribio) {
    const Cambio& c = GetParam();
    Prepara();
    const std::string antes = contenido(carpeta_ / "casos.nom");
    {
        plat::RecordFile f("casos.nom", kLength);
        c.escribe(f);
    }
    const std::string despues = contenido(carpeta_ / "casos.nom");
    ASSERT_NE(antes, despues);
    bool terminado = false;
    for (long bytes = 0; !terminado; ++bytes) {
        ASSERT_LT(bytes, 10000);
        Prepara();
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            presupuesto = bytes;
            try {
                plat::RecordFile f("casos.nom", kLength);
                const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
                c.escribe(f);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        terminado = WIFEXITED(estado);
        ASSERT_TRUE(terminado ? WEXITSTATUS(estado) == 0 : WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL)
            << "at byte " << bytes;
        // The next copy to open it, reading or writing, finds the file whole.
        plat::RecordFile f("casos.nom", kLength);
        {
            const plat::FileLock lock(f, bytes % 2 == 0 ? plat::FileLock::Mode::Shared : plat::FileLock::Mode::Exclusive);
            const std::string ahora = contenido(carpeta_ / "casos.nom");
            if (terminado) EXPECT_EQ(ahora, despues);
            else EXPECT_TRUE(ahora == antes || ahora == despues) << "killed at byte " << bytes;
        }
        EXPECT_FALSE(plat::hasJournal(f.path())) << "at byte " << bytes;
        // A journal of the change itself is always applied, never set aside.
        EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal-no-aplicado")) << "at byte " << bytes;
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
}

// A power cut after the journal was flushed may leave any place written as zeros (a length stored before
// the data) or as stale blocks: each is put back, and the journal is never taken for another's.
TEST_P(CorteDeLuz, CadaLugarEscritoVuelveAlEstadoGrabado) {
    const Cambio& c = GetParam();
    const fs::path casos = carpeta_ / "casos.nom";
    Prepara();
    const std::string antes = contenido(casos);
    {
        plat::RecordFile f("casos.nom", kLength);
        c.escribe(f);
    }
    const std::string despues = contenido(casos);
    for (const char queda : {'\0', 'R'}) {
        SCOPED_TRACE(static_cast<int>(queda));
        Prepara();
        cortaAlQuitarElDiario([&] {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
            c.escribe(f);
        });
        ASSERT_TRUE(fs::exists(carpeta_ / "casos.nom-journal"));
        for (std::size_t at = 0; at < despues.size(); at += kLength)
            if (at >= antes.size() || antes.compare(at, kLength, despues, at, kLength) != 0)
                deja(casos, at, std::string(kLength, queda));
        plat::RecordFile f("casos.nom", kLength);
        { const plat::FileLock lock(f, plat::FileLock::Mode::Shared); }
        EXPECT_EQ(contenido(casos), antes);
        EXPECT_FALSE(plat::hasJournal(f.path()));
        EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal-no-aplicado"));
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
}

std::string nombreDe(const ::testing::TestParamInfo<Cambio>& i) { return i.param.que; }

INSTANTIATE_TEST_SUITE_P(Cambios, DiarioCambio, ::testing::ValuesIn(kCambios), nombreDe);
INSTANTIATE_TEST_SUITE_P(Cambios, CorteDeLuz, ::testing::ValuesIn(kCambios), nombreDe);
INSTANTIATE_TEST_SUITE_P(OtrosCambios, CorteDeLuz, ::testing::ValuesIn(kOtrosCambios), nombreDe);

TEST_F(Diario, UnaEscrituraFallidaDejaElFicheroComoEstabaYSinDiario) {
    Prepara();
    const std::string antes = contenido(carpeta_ / "casos.nom");
    struct rlimit previo {};
    ::getrlimit(RLIMIT_FSIZE, &previo);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = previo;
    limite.rlim_cur = 3 * kLength + kLength / 2;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::optional<plat::ErrorCode> error;
    try {
        plat::RecordFile f("casos.nom", kLength);
        plat::Change entero(f);
        f.write(2, registro('N'));  // in place: fits
        f.write(4, registro('N'));  // half of it past the limit
        entero.commit();
    } catch (const plat::RuntimeError& e) {
        error = e.code();
    }
    ::setrlimit(RLIMIT_FSIZE, &previo);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(error, plat::ErrorCode::DiskFull);
    EXPECT_EQ(contenido(carpeta_ / "casos.nom"), antes);
    EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
}

TEST_F(Diario, UnDiarioCortadoAntesDeSuPrimeraEntradaSoloSeQuita) {
    Prepara();
    const std::string antes = contenido(carpeta_ / "casos.nom");
    // A header alone, whatever length it names, cuts or grows nothing.
    const auto cabecera = [](std::uint64_t longitud) {
        const auto b = plat::journalHeader({"casos.nom", kLength, longitud});
        return std::string(b.begin(), b.end());
    };
    for (const std::string& basura : {std::string(), std::string("NOMJRNL2"), std::string(100, '\0'), std::string(30, 'x'),
                                      cabecera(0), cabecera(kLength), cabecera(std::uint64_t{1} << 40)}) {
        std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary) << basura;
        plat::RecordFile f("casos.nom", kLength);
        { const plat::FileLock lock(f, plat::FileLock::Mode::Shared); }
        EXPECT_EQ(contenido(carpeta_ / "casos.nom"), antes);
        EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    }
    EXPECT_TRUE(mensajes().empty());
}

// What a journal found beside casos.nom does, by what the file holds then.
enum class Destino { Aplicado, Quitado, Apartado };

struct DiarioHallado {
    const char* que;
    std::string fichero;  // casos.nom when the next copy opens it
    std::vector<std::uint8_t> diario;
    Destino destino;
    std::string queda;  // casos.nom afterwards
};

void PrintTo(const DiarioHallado& c, std::ostream* os) { *os << c.que; }

std::string registros(const std::string& letras) {
    std::string r;
    for (const char c : letras) r += std::string(kLength, c);
    return r;
}

std::vector<std::uint8_t> diario(std::uint64_t longitud, std::vector<std::vector<std::uint8_t>> entradas,
                                 const std::string& nombre = "casos.nom", std::uint32_t lReg = kLength) {
    std::vector<std::uint8_t> d = plat::journalHeader({nombre, lReg, longitud});
    for (const auto& e : entradas) d.insert(d.end(), e.begin(), e.end());
    return d;
}

std::vector<std::uint8_t> entrada(std::uint64_t offset, const std::string& antes, const std::string& escrito,
                                  const std::vector<plat::Witness>& testigos = {}) {
    const std::vector<std::uint8_t> a(antes.begin(), antes.end()), b(escrito.begin(), escrito.end());
    return plat::journalEntry(offset, a, b, testigos);
}

// A record the change left alone, as the program writes it in the journal.
plat::Witness testigo(std::uint64_t offset, char letra) { return plat::witnessOf(offset, registro(letra)); }

constexpr std::uint64_t k2a40 = std::uint64_t{1} << 40;
const std::string kCuatro = registros("ABCD");
// The office's copy, put in the file's place after the crash.
const std::string kCatorce = registros("abcdefghijklmn");
// A save of record 5 cut by a crash while the file held four records.
const auto kAnadeQuinto = diario(4 * kLength, {entrada(4 * kLength, "", registros("N"))});
// A save over record 2 cut five bytes into its write, while the file held four records.
const auto kSobrescribeSegundo = diario(4 * kLength, {entrada(kLength, registros("B"), registros("N"))});
const std::string kCortadoAlSobrescribir =
    registros("A") + std::string(5, 'N') + std::string(kLength - 5, 'B') + registros("CD");
// A copy one byte shorter put in its place.
const std::string kCopiaMasCorta = kCortadoAlSobrescribir.substr(0, 4 * kLength - 1);

const DiarioHallado kHallados[] = {
    {"corte_al_anadir", kCuatro + std::string(kLength / 2, 'N'), kAnadeQuinto, Destino::Aplicado, kCuatro},
    {"corte_al_sobrescribir", kCortadoAlSobrescribir, kSobrescribeSegundo, Destino::Aplicado, kCuatro},
    // The journal found a longer file than the one now in its place: it is another's.
    {"copia_un_byte_mas_corta", kCopiaMasCorta, kSobrescribeSegundo, Destino::Apartado, kCopiaMasCorta},
    {"sobrescrito_dos_veces_y_en_parte_deshecho", registros("ABCD"),
     diario(4 * kLength, {entrada(0, registros("A"), registros("M")), entrada(0, registros("M"), registros("O"))}),
     Destino::Aplicado, kCuatro},
    {"fichero_sustituido_tras_el_corte", kCatorce, kAnadeQuinto, Destino::Apartado, kCatorce},
    // What the place written holds tells nothing: the records beside it do.
    {"sustituido_con_la_misma_longitud", registros("axcD"),
     diario(4 * kLength, {entrada(kLength, registros("B"), registros("N"), {testigo(0, 'A'), testigo(2 * kLength, 'C')})}),
     Destino::Apartado, registros("axcD")},
    {"testigo_pasado_la_longitud_previa", kCuatro,
     diario(4 * kLength, {entrada(kLength, registros("B"), registros("N"), {testigo(4 * kLength, 'A')})}), Destino::Apartado,
     kCuatro},
    {"solo_cabecera", kCatorce, diario(4 * kLength, {}), Destino::Quitado, kCatorce},
    {"de_otro_fichero", kCatorce, diario(4 * kLength, {entrada(4 * kLength, "", registros("N"))}, "jubila.nom"),
     Destino::Apartado, kCatorce},
    {"de_otra_longitud_de_registro", kCatorce,
     diario(4 * kLength, {entrada(4 * kLength, "", std::string(2 * kLength, 'N'))}, "casos.nom", 2 * kLength),
     Destino::Apartado, kCatorce},
    {"longitud_previa_de_2_a_la_40", kCatorce, diario(k2a40, {entrada(4 * kLength, "", registros("N"))}), Destino::Apartado,
     kCatorce},
    {"entrada_en_2_a_la_40", kCatorce, diario(14 * kLength, {entrada(k2a40, "", registros("N"))}), Destino::Apartado,
     kCatorce},
    {"entrada_con_bytes_en_2_a_la_40", kCatorce, diario(14 * kLength, {entrada(k2a40, registros("x"), registros("N"))}),
     Destino::Apartado, kCatorce},
    {"longitud_previa_0", kCatorce, diario(0, {entrada(0, "", registros("N"))}), Destino::Apartado, kCatorce},
    {"bytes_previos_pasado_el_final", kCatorce,
     diario(4 * kLength, {entrada(6 * kLength, registros("f"), registros("N"))}), Destino::Apartado, kCatorce},
};

class DiarioHalladoTest : public Diario, public ::testing::WithParamInterface<DiarioHallado> {};

TEST_P(DiarioHalladoTest, SoloSeAplicaAlFicheroYAlEstadoParaLosQueSeEscribio) {
    const DiarioHallado& c = GetParam();
    std::ofstream(carpeta_ / "casos.nom", std::ios::binary) << c.fichero;
    std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary)
        << std::string(c.diario.begin(), c.diario.end());
    plat::RecordFile f("casos.nom", kLength);
    for (int vez = 0; vez < 2; ++vez) {
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        EXPECT_EQ(contenido(carpeta_ / "casos.nom"), c.queda);
    }
    EXPECT_FALSE(plat::hasJournal(f.path()));
    const fs::path apartado = carpeta_ / "casos.nom-journal-no-aplicado";
    if (c.destino == Destino::Apartado) {
        EXPECT_EQ(contenido(apartado), std::string(c.diario.begin(), c.diario.end()));
        // Told once, naming the file.
        ASSERT_EQ(mensajes().size(), 1u);
        EXPECT_EQ(mensajes()[0],
                  "El fichero casos.nom tenía al lado un cambio sin terminar que no corresponde a lo que guarda ahora. No se "
                  "ha aplicado: el fichero se ha dejado como estaba, y el cambio se ha apartado como "
                  "casos.nom-journal-no-aplicado.");
    } else {
        EXPECT_FALSE(fs::exists(apartado));
        EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
    }
}

INSTANTIATE_TEST_SUITE_P(Hallados, DiarioHalladoTest, ::testing::ValuesIn(kHallados),
                         [](const ::testing::TestParamInfo<DiarioHallado>& i) { return std::string(i.param.que); });

TEST_F(Diario, UnDiarioApartadoNoPisaOtroApartadoAntes) {
    std::ofstream(carpeta_ / "casos.nom", std::ios::binary) << kCatorce;
    std::ofstream(carpeta_ / "casos.nom-journal-no-aplicado") << "antes";
    std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary) << std::string(kAnadeQuinto.begin(), kAnadeQuinto.end());
    plat::RecordFile f("casos.nom", kLength);
    { const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive); }
    EXPECT_EQ(contenido(carpeta_ / "casos.nom-journal-no-aplicado"), "antes");
    EXPECT_EQ(contenido(carpeta_ / "casos.nom-journal-no-aplicado-2"), std::string(kAnadeQuinto.begin(), kAnadeQuinto.end()));
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("casos.nom-journal-no-aplicado-2."), std::string::npos) << mensajes()[0];
}

// The message of a refusal; empty when nothing was refused.
std::string rechazo(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const plat::RuntimeError& e) {
        return e.what();
    }
    return {};
}

// A link or a folder under the journal's name: refused by name, nothing read or written through it.
TEST_F(Diario, UnEnlaceOUnaCarpetaConElNombreDelDiarioSeRechazanYNadaSeEscribeFuera) {
    const fs::path fuera = carpeta_.string() + "_fuera";
    fs::remove_all(fuera);
    const fs::path diario = carpeta_ / "casos.nom-journal";
    struct Estorbo {
        const char* que;
        std::function<void()> pon;
    };
    const Estorbo estorbos[] = {
        {"un enlace", [&] { fs::create_symlink(fuera, diario); }},
        {"un enlace", [&] {
             std::ofstream(fuera, std::ios::binary) << std::string(kAnadeQuinto.begin(), kAnadeQuinto.end());
             fs::create_symlink(fuera, diario);
         }},
        {"una carpeta", [&] { fs::create_directory(diario); }},
    };
    const std::string esperado = "No se puede usar el fichero casos.nom: casos.nom-journal, el nombre que el programa reserva "
                                 "para deshacer un cambio sin terminar de ese fichero, es ";
    for (const Estorbo& e : estorbos) {
        SCOPED_TRACE(e.que);
        Prepara();
        const std::string antes = contenido(carpeta_ / "casos.nom");
        e.pon();
        const std::string fueraAntes = fs::exists(fuera) ? contenido(fuera) : "";
        plat::RecordFile f("casos.nom", kLength);
        const std::string mensaje = esperado + e.que + ". Quítelo o cámbiele el nombre.";
        EXPECT_EQ(rechazo([&] { const plat::FileLock lock(f, plat::FileLock::Mode::Shared); }), mensaje);
        EXPECT_EQ(rechazo([&] { f.write(4, registro('N')); }), mensaje);
        // Put there while a change is open: the journal is made new, never through it.
        EXPECT_EQ(rechazo([&] {
                      fs::remove(diario);
                      plat::Change cambio(f);
                      e.pon();
                      f.write(4, registro('N'));
                  }),
                  mensaje);
        EXPECT_EQ(contenido(carpeta_ / "casos.nom"), antes);
        EXPECT_EQ(fs::exists(fuera) ? contenido(fuera) : "", fueraAntes);
        EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal-no-aplicado"));
        fs::remove(diario);
        fs::remove_all(fuera);
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
}

// Runs `accion` as an ordinary user who owns the file and its journal: root reads and writes anything.
void comoUsuario(const fs::path& carpeta, const std::function<void()>& accion) {
    const uid_t euid = ::geteuid();
    if (euid == 0) {
        for (const char* nombre : {"casos.nom", "casos.nom-journal"})
            ASSERT_EQ(::chown((carpeta / nombre).c_str(), 65534, 65534), 0);
        ASSERT_EQ(::seteuid(65534), 0);
    }
    accion();
    if (euid == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}

// A change cut by a crash in a folder that cannot be written keeps the file from being used, and says why.
TEST_F(Diario, EnUnaCarpetaDeSoloLecturaUnCambioSinTerminarDiceQueNecesitaEscribir) {
    std::ofstream(carpeta_ / "casos.nom", std::ios::binary) << kCuatro + std::string(kLength / 2, 'N');
    std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary) << std::string(kAnadeQuinto.begin(), kAnadeQuinto.end());
    fs::permissions(carpeta_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::optional<plat::ErrorCode> codigo;
    std::string mensaje;
    comoUsuario(carpeta_, [&] {
        try {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        } catch (const plat::RuntimeError& e) {
            codigo = e.code();
            mensaje = e.what();
        }
    });
    fs::permissions(carpeta_, fs::perms::owner_all);
    EXPECT_EQ(codigo, plat::ErrorCode::PermissionDenied);
    EXPECT_EQ(mensaje, "El fichero casos.nom tiene un cambio sin terminar (casos.nom-journal) que hay que deshacer antes de "
                       "usarlo, y para ello hace falta poder escribir en el fichero y en su carpeta, " +
                           carpeta_.string() + ".");
    // The file could be put back, its journal not removed: it stays, and still matches the file.
    EXPECT_TRUE(fs::exists(carpeta_ / "casos.nom-journal"));
    EXPECT_EQ(contenido(carpeta_ / "casos.nom"), kCuatro);
    {
        plat::RecordFile f("casos.nom", kLength);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
    }
    EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    EXPECT_EQ(contenido(carpeta_ / "casos.nom"), kCuatro);
    EXPECT_TRUE(mensajes().empty());
}

// A journal this user cannot read is told as the read-only folder is, and waits: the file is not used.
TEST_F(Diario, UnDiarioQueNoSePuedeLeerDiceQueHaceFaltaLeerlo) {
    const std::string cortado = kCuatro + std::string(kLength / 2, 'N');
    std::ofstream(carpeta_ / "casos.nom", std::ios::binary) << cortado;
    std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary) << std::string(kAnadeQuinto.begin(), kAnadeQuinto.end());
    fs::permissions(carpeta_ / "casos.nom-journal", fs::perms::none);
    std::string mensaje;
    comoUsuario(carpeta_, [&] {
        mensaje = rechazo([] {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        });
    });
    EXPECT_EQ(mensaje, "El fichero casos.nom tiene un cambio sin terminar (casos.nom-journal) que hay que deshacer antes de "
                       "usarlo, y para ello hace falta poder leer ese cambio y escribir en el fichero y en su carpeta, " +
                           carpeta_.string() + ".");
    EXPECT_EQ(contenido(carpeta_ / "casos.nom"), cortado);
    fs::permissions(carpeta_ / "casos.nom-journal", fs::perms::owner_read | fs::perms::owner_write);
    {
        plat::RecordFile f("casos.nom", kLength);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
    }
    EXPECT_EQ(contenido(carpeta_ / "casos.nom"), kCuatro);
    EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    EXPECT_TRUE(mensajes().empty());
}

// A save cut inside its record write, then the file or its journal renamed in case (a copy to a medium
// that changes names): the journal is found and applied all the same, and messages name the file as
// spelled on disk.
TEST_F(Diario, UnCambioCortadoSeDeshaceAunqueCambienLasMayusculasDelFicheroODeSuDiario) {
    struct Renombrado {
        const char* que;
        const char* fichero;
        const char* diario;
    };
    const Renombrado renombrados[] = {{"juntos_a_minusculas", "casos.nom", "casos.nom-journal"},
                                      {"solo_el_fichero_a_mayusculas", "CASOS.NOM", "Casos.nom-journal"},
                                      {"solo_el_diario_a_mayusculas", "Casos.nom", "CASOS.NOM-JOURNAL"}};
    const std::string antes = registros("ABC");
    // Cut, renamed, and with its record made half new half old.
    const auto corta = [&](const Renombrado& r) {
        for (const auto& e : fs::directory_iterator(carpeta_)) fs::remove(e.path());
        std::ofstream(carpeta_ / "Casos.nom", std::ios::binary) << antes;
        cortaAlQuitarElDiario([] {
            plat::RecordFile f("Casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
            f.write(2, registro('N'));
        });
        fs::rename(carpeta_ / "Casos.nom", carpeta_ / r.fichero);
        fs::rename(carpeta_ / "Casos.nom-journal", carpeta_ / r.diario);
        deja(carpeta_ / r.fichero, kLength + kLength / 2, std::string(kLength / 2, 'B'));
    };
    for (const Renombrado& r : renombrados) {
        SCOPED_TRACE(r.que);
        corta(r);
        {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
            EXPECT_EQ(contenido(carpeta_ / r.fichero), antes);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 1);
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
    // The same with the file replaced by another: set aside, and told by the names on disk.
    corta(renombrados[1]);
    deja(carpeta_ / "CASOS.NOM", 0, registros("x"));
    {
        plat::RecordFile f("casos.nom", kLength);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
    }
    EXPECT_EQ(mensajes(), std::vector<std::string>{
                              "El fichero CASOS.NOM tenía al lado un cambio sin terminar que no corresponde a lo que guarda "
                              "ahora. No se ha aplicado: el fichero se ha dejado como estaba, y el cambio se ha apartado como "
                              "Casos.nom-journal-no-aplicado."});
}

// Where locks fail, a copy reads but never writes, and never undoes a change it finds: it may be
// another copy's at work.
TEST_F(Diario, SinBloqueosNoSeGrabaNiSeDeshaceElCambioDeOtraCopia) {
    Prepara();
    const fs::path casos = carpeta_ / "casos.nom";
    const std::string antes = contenido(casos);
    const std::string noGraba = "El fichero casos.nom está en una carpeta que no admite bloqueos, y así no puede compartirse "
                                "con seguridad entre varias copias del programa: no se graba nada en él, aunque puede leerse. Para "
                                "grabar, copie la carpeta del programa a un disco de este ordenador, o a una carpeta que "
                                "admita bloqueos, y grabe allí.";
    const std::string enCurso = "El fichero casos.nom tiene un cambio sin terminar (casos.nom-journal), quizá de otra copia del "
                                "programa que aún lo está grabando. Su carpeta no admite bloqueos, y así no puede saberse ni "
                                "deshacerse sin riesgo: el fichero no se usa mientras ese cambio siga ahí. Para usarlo, copie la "
                                "carpeta del programa a un disco de este ordenador, o a una carpeta que admita bloqueos, y "
                                "úselo allí.";
    {
        sinBloqueos = true;
        plat::RecordFile f("casos.nom", kLength);
        EXPECT_EQ(rechazo([&] {
                      const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
                      f.write(4, registro('N'));
                  }),
                  noGraba);
        EXPECT_EQ(rechazo([&] {
                      const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
                      EXPECT_EQ(f.read(3), registro('C'));
                  }),
                  "");
        sinBloqueos = false;
    }
    EXPECT_EQ(contenido(casos), antes);
    EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    // One copy holds its change; the other, where locks fail, lists or saves meanwhile.
    plat::RecordFile una("casos.nom", kLength);
    {
        const plat::FileLock lock(una, plat::FileLock::Mode::Exclusive);
        plat::Change cambio(una);
        una.write(4, registro('N'));
        const std::string aMedias = contenido(casos);
        sinBloqueos = true;
        plat::RecordFile otra("casos.nom", kLength);
        EXPECT_EQ(rechazo([&] { const plat::FileLock l(otra, plat::FileLock::Mode::Shared); }), enCurso);
        EXPECT_EQ(rechazo([&] { const plat::FileLock l(otra, plat::FileLock::Mode::Exclusive); }), noGraba);
        sinBloqueos = false;
        EXPECT_EQ(contenido(casos), aMedias);
        EXPECT_TRUE(fs::exists(carpeta_ / "casos.nom-journal"));
        cambio.commit();
    }
    EXPECT_EQ(contenido(casos), antes + registros("N"));
    EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
}

// One file linked from two program folders: the journal lies beside the file itself, so a save cut in
// either folder is undone from the other, before the other's own change.
TEST_F(Diario, UnFicheroEnlazadoDesdeDosCarpetasSeDeshaceDesdeCualquieraDeEllas) {
    const fs::path comun = carpeta_ / "comun";
    for (const char* c : {"comun", "uno", "dos"}) fs::create_directory(carpeta_ / c);
    fs::create_symlink("../comun/casos.nom", carpeta_ / "uno" / "casos.nom");
    fs::create_symlink("../comun/casos.nom", carpeta_ / "dos" / "CASOS.NOM");
    const std::string antes = registros("ABC");
    for (const auto& [desde, otra] : {std::pair{"uno", "dos"}, std::pair{"dos", "uno"}}) {
        SCOPED_TRACE(desde);
        std::ofstream(comun / "casos.nom", std::ios::binary) << antes;
        plat::Files::setCurrentFolder(carpeta_ / desde);
        cortaAlQuitarElDiario([] {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
            f.write(2, registro('N'));
        });
        EXPECT_TRUE(fs::exists(comun / "casos.nom-journal"));
        deja(comun / "casos.nom", kLength, std::string(kLength / 2, 'B'));
        plat::Files::setCurrentFolder(carpeta_ / otra);
        {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
            EXPECT_EQ(contenido(comun / "casos.nom"), antes);
            f.write(4, registro('M'));
        }
        plat::Files::setCurrentFolder(carpeta_ / desde);
        {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
            EXPECT_EQ(contenido(comun / "casos.nom"), antes + registros("M"));
        }
        for (const char* c : {"comun", "uno", "dos"}) EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_ / c), fs::directory_iterator()), 1) << c;
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
}

// The order that makes a save durable: the journal on the disk before the record is written, the record
// on the disk before the journal goes, and its removal on the disk before the save returns.
TEST_F(Diario, UnaGrabacionVuelcaElDiarioAntesDelRegistroYElRegistroAntesDeQuitarElDiario) {
    Prepara();
    plat::RecordFile f("casos.nom", kLength);
    std::vector<std::string> orden;
    traza = &orden;
    f.write(2, registro('N'));
    traza = nullptr;
    EXPECT_EQ(orden, (std::vector<std::string>{"escribe casos.nom-journal", "vuelca casos.nom-journal", "vuelca carpeta",
                                               "escribe casos.nom", "vuelca casos.nom", "quita casos.nom-journal",
                                               "vuelca carpeta"}));
}

// The order that makes a rollback durable: what it puts back on the disk before the journal goes, and
// the journal's removal on the disk before the file is used. Otherwise a power cut can leave a torn
// case and no journal to undo it.
TEST_F(Diario, UnaVueltaAtrasVuelcaLoQueRestauraAntesDeQuitarElDiario) {
    struct Vuelta {
        const char* que;
        long registro;  // the record the cut change wrote
        std::vector<std::string> orden;
    };
    const Vuelta vueltas[] = {
        {"sobrescrito", 2, {"escribe casos.nom", "vuelca casos.nom", "quita casos.nom-journal", "vuelca carpeta"}},
        {"anadido", 4, {"corta casos.nom", "vuelca casos.nom", "quita casos.nom-journal", "vuelca carpeta"}},
    };
    for (const Vuelta& v : vueltas) {
        SCOPED_TRACE(v.que);
        Prepara();
        const std::string antes = contenido(carpeta_ / "casos.nom");
        cortaAlQuitarElDiario([&] {
            plat::RecordFile f("casos.nom", kLength);
            const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
            f.write(v.registro, registro('N'));
        });
        plat::RecordFile f("casos.nom", kLength);
        std::vector<std::string> orden;
        traza = &orden;
        { const plat::FileLock lock(f, plat::FileLock::Mode::Shared); }
        traza = nullptr;
        EXPECT_EQ(orden, v.orden);
        EXPECT_EQ(contenido(carpeta_ / "casos.nom"), antes);
    }
}

}  // namespace

// A change to a record file survives a crash at any byte: a writer (a child process) dies after each
// number of bytes written in turn, and the file reopened under the lock holds every record as it was
// or as written, never a mix.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "platform/RecordFile.h"
#include "platform/RecordJournal.h"
#include "platform/RuntimeError.h"

namespace fs = std::filesystem;

namespace {

// The bytes the process may still write before it is killed; negative, no limit.
long presupuesto = -1;

void muere() { ::kill(::getpid(), SIGKILL); }

}  // namespace

// Every write and removal of the program passes here: in a writer under test, the write that reaches
// the limit is cut there and the process killed, as kill -9 stops it between two bytes.
extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    if (presupuesto < 0) return syscall(SYS_pwrite64, fd, buf, n, offset);
    if (presupuesto == 0) muere();
    const auto parte = std::min<size_t>(n, static_cast<size_t>(presupuesto));
    const auto escrito = syscall(SYS_pwrite64, fd, buf, parte, offset);
    if (escrito > 0) presupuesto -= escrito;
    if (presupuesto == 0) muere();
    return escrito;
}

extern "C" int unlink(const char* path) {
    if (presupuesto == 0) muere();
    return static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

// A killed process loses nothing that reached the system: the writer under test skips the flushes,
// which only a power cut would show.
extern "C" int fdatasync(int fd) { return presupuesto < 0 ? static_cast<int>(syscall(SYS_fdatasync, fd)) : 0; }
extern "C" int fsync(int fd) { return presupuesto < 0 ? static_cast<int>(syscall(SYS_fsync, fd)) : 0; }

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

class DiarioCambio : public Diario, public ::testing::WithParamInterface<Cambio> {};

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
    }
}

INSTANTIATE_TEST_SUITE_P(Cambios, DiarioCambio, ::testing::ValuesIn(kCambios),
                         [](const ::testing::TestParamInfo<Cambio>& i) { return std::string(i.param.que); });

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
    for (const std::string& basura : {std::string(), std::string("NOMJRNL1"), std::string(100, '\0'), std::string(30, 'x')}) {
        std::ofstream(carpeta_ / "casos.nom-journal", std::ios::binary) << basura;
        plat::RecordFile f("casos.nom", kLength);
        { const plat::FileLock lock(f, plat::FileLock::Mode::Shared); }
        EXPECT_EQ(contenido(carpeta_ / "casos.nom"), antes);
        EXPECT_FALSE(fs::exists(carpeta_ / "casos.nom-journal"));
    }
}

}  // namespace

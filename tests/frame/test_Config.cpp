/*
 * Tests the configuration window over config.nom, a record file that holds a title record followed
 * by one record per option. Each record has a number, an active flag, a text and a two-character
 * place. The fixture opens a fresh ConfigFrm in the program folder and reads single records back
 * by their 1-based position: the title is at 1 and option k at k+2. Saving always goes through
 * BotonCDROM. The cases cover a byte-exact round trip of the shipped file, how each field is
 * padded or cut when written, the fallback to the shipped options when the file is absent or
 * unreadable, refused saves, and the shared-file lock with its journal.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "frame/ConfigFrm.h"
#include "frame/RegistroConfig.h"
#include "platform/Backend.h"
#include "platform/RecordJournal.h"
#include "comun/SinBloqueos.h"
#include "test_ProgramaCarpeta.h"

namespace {

class ConfigTest : public CarpetaPrograma {
protected:
    // Replaces any window left by an earlier call. Inicia runs before show, so a message from
    // reading the file is already in ui->boxes when this returns.
    ConfigFrm& abre() {
        ventana = std::make_unique<ConfigFrm>();
        ventana->Inicia();
        ventana->show();
        return *ventana;
    }
    // Opens its own handle on config.nom with the record length the window uses and reads record
    // k. k counts from 1, so 1 is the title and option k is record k+2.
    RegistroConfig registro(long k) {
        RegistroConfig r;
        plat::RecordFile("config.nom", RegistroConfig::Longitud).get(k, r);
        return r;
    }
    std::unique_ptr<ConfigFrm> ventana;
};

// Opening and then saving without a change must leave the file identical and show no message, and
// the window stays open after the save.
TEST_F(ConfigTest, ReadsTheShippedFileAndSavesItBackByteForByte) {
    const auto antes = bytes("config.nom");
    ConfigFrm& v = abre();
    EXPECT_EQ(v.left(), 0);
    EXPECT_EQ(v.width(), plat::backend().screenWidth());
    EXPECT_EQ(v.height(), plat::backend().screenHeight() - 400);
    EXPECT_EQ(v.Fondo.width(), 9600);
    // The title is padded with spaces to the full text width of its record.
    EXPECT_EQ(v.Titulo.text(), "Cálculo de Prestaciones de la Seguridad Social 2005" + std::string(197, ' '));
    // An active option (value 1) hides its text box. An inactive one shows it, here with an empty
    // text and a place of two spaces.
    EXPECT_EQ(v.Opciones[12].value(), 1);
    EXPECT_FALSE(v.Obra[12].visible());
    EXPECT_EQ(v.Opciones[9].value(), 1);
    EXPECT_EQ(v.Opciones[13].value(), 0);
    EXPECT_TRUE(v.Obra[13].visible());
    EXPECT_EQ(v.Obra[13].text(), "");
    EXPECT_EQ(v.Orden[13].text(), "  ");
    v.BotonCDROM.userClick();
    EXPECT_EQ(bytes("config.nom"), antes);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_TRUE(v.isVisible());
}

TEST_F(ConfigTest, WritesEachFieldAsTheMenuReadsIt) {
    ConfigFrm& v = abre();
    // 260 characters are typed, so the save has to cut them to the record's 248.
    v.Titulo.setText(std::string(260, 'T'));
    v.Opciones[3].userClick();  // the shipped options 3 and 4 are active: made inactive first
    v.Opciones[4].userClick();
    v.Obra[3].setText("Texto escrito antes");
    v.Opciones[3].userClick();  // active: the text box hides and the text is not written
    EXPECT_FALSE(v.Obra[3].visible());
    v.Orden[3].setText("9");
    v.Obra[4].setText(std::string(250, 'x'));
    v.Orden[4].setText("");
    v.Opciones[12].userClick();  // inactive again: its box comes back with what it held
    EXPECT_TRUE(v.Obra[12].visible());
    v.Obra[12].setText("  Catálogo en preparación");
    v.BotonCDROM.userClick();

    // The title record carries the number 999, is never active, and has a place of two zero bytes.
    // The option records instead write an empty place as two spaces.
    const auto titulo = registro(1);
    EXPECT_EQ(titulo.Numero, 999);
    EXPECT_FALSE(titulo.Activa);
    EXPECT_EQ(titulo.Texto.str(), std::string(248, 'T'));
    EXPECT_EQ(titulo.Orden.str(), std::string(2, '\0'));
    struct Caso {
        int k;
        bool activa;
        std::string texto;
        const char* orden;
    };
    // Option 3 is written active, so its text is blanks, not what was typed. Option 4 has 250
    // characters cut to 248 and an empty place padded to spaces. Option 12 keeps its leading
    // spaces. Option 13 was left untouched.
    const Caso casos[] = {
        {3, true, std::string(248, ' '), "9 "},
        {4, false, std::string(248, 'x'), "  "},
        {12, false, "  Catálogo en preparación" + std::string(223, ' '), "  "},
        {13, false, std::string(248, ' '), "  "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.k);
        const auto r = registro(c.k + 2);
        EXPECT_EQ(r.Numero, c.k);
        EXPECT_EQ(static_cast<bool>(r.Activa), c.activa);
        EXPECT_EQ(r.Texto.str(), c.texto);
        EXPECT_EQ(r.Orden.str(), c.orden);
    }
    // 16 records of 256 bytes, the title and 15 options, so the save neither grows nor shrinks the
    // file.
    EXPECT_EQ(bytes("config.nom").size(), 16u * 256u);

    // Unchecking the option written active brings back the text typed before, and saving writes it.
    v.Opciones[3].userClick();
    EXPECT_TRUE(v.Obra[3].visible());
    v.BotonCDROM.userClick();
    EXPECT_EQ(registro(5).Texto.str(), "Texto escrito antes" + std::string(229, ' '));
}

// Focusing a place box selects all of it, so typing replaces the old place: for "12" the selection
// starts at 0 with length 2.
TEST_F(ConfigTest, APlaceBoxSelectsItsWholeTextOnTheFocus) {
    ConfigFrm& v = abre();
    v.Orden[5].setText("12");
    v.Orden[5].setFocus();
    EXPECT_EQ(v.Orden[5].selStart(), 0);
    EXPECT_EQ(v.Orden[5].selLength(), 2);
}

TEST_F(ConfigTest, AFileThatCannotBeReadOrWrittenIsToldAndTheWindowStaysUsable) {
    // A folder under the file's name makes both the read and the write fail, each with its own
    // message.
    std::filesystem::remove(carpeta_ / "config.nom");
    std::filesystem::create_directory(carpeta_ / "config.nom");
    ConfigFrm& v = abre();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "No se puede leer el fichero config.nom: en su lugar hay una carpeta. Se toman las opciones "
                                 "con que se entrega el programa.");
    v.BotonCDROM.userClick();
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[1].title, "Comunicación de error");
    EXPECT_EQ(ui->boxes[1].text, "No se ha podido grabar la configuración en config.nom. Error de acceso a la ruta o el "
                                 "archivo (" + (carpeta_ / "config.nom").string() + ")");
    EXPECT_TRUE(v.isVisible());
    // Exit still closes the window after both failures.
    v.BotonExit.userClick();
    EXPECT_FALSE(v.isVisible());
}

// A refused save says why, as the scenario store does: where locks fail, with the way out; on a full
// disk, as a full disk. Nothing is written either way.
TEST_F(ConfigTest, ARefusedSaveSaysWhy) {
    const auto antes = bytes("config.nom");
    ConfigFrm& v = abre();
    v.Titulo.setText("Otro título");
    {
        // The scoped SinBloqueos makes locking fail for the first save only; it ends before the
        // second save.
        const SinBloqueos sinBloqueos;
        v.BotonCDROM.userClick();
    }
    struct rlimit previo {};
    ::getrlimit(RLIMIT_FSIZE, &previo);
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with an error instead of ending the
    // process. The limit and the handler are put back right after the one save, so the rest of the
    // test can write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = previo;
    limite.rlim_cur = 300;  // less than one record with its journal
    ::setrlimit(RLIMIT_FSIZE, &limite);
    v.BotonCDROM.userClick();
    ::setrlimit(RLIMIT_FSIZE, &previo);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{
                              "No se ha podido grabar la configuración en config.nom. El fichero config.nom está en una "
                              "carpeta que no admite bloqueos, y así no puede compartirse con seguridad entre varias copias "
                              "del programa: no se graba nada en él, aunque puede leerse. Para grabar, copie la carpeta del "
                              "programa a un disco de este ordenador, o a una carpeta que admita bloqueos, y grabe allí.",
                              "No se ha podido grabar la configuración en config.nom. Disco lleno (" +
                                  (carpeta_ / "config.nom").string() + ")"}));
    // Neither refusal changes a byte of the file or leaves its journal beside it.
    EXPECT_EQ(bytes("config.nom"), antes);
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "config.nom-journal"));
    EXPECT_TRUE(v.isVisible());
}

// The window then holds the shipped configuration, and saving it writes the shipped file.
TEST_F(ConfigTest, AnAbsentFileIsToldAndTheShippedConfigurationShown) {
    // Kept before the removal, so the save below can be compared with the shipped bytes.
    const auto enviado = bytes("config.nom");
    std::filesystem::remove(carpeta_ / "config.nom");
    ConfigFrm& v = abre();
    EXPECT_EQ(mensajes(), std::vector<std::string>{"No se encuentra el fichero config.nom. Se toman las opciones con que "
                                                   "se entrega el programa."});
    // Reading a missing file does not create it; only the save does.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "config.nom"));
    EXPECT_EQ(v.Titulo.text(), "Cálculo de Prestaciones de la Seguridad Social 2005" + std::string(197, ' '));
    for (int i = 0; i < 15; ++i) {
        // Every shipped option except 13 is active.
        EXPECT_EQ(v.Opciones[i].value(), i == 13 ? 0 : 1) << i;
        EXPECT_EQ(v.Orden[i].text(), "  ") << i;
        EXPECT_EQ(v.Obra[i].text(), "") << i;
    }
    v.BotonCDROM.userClick();
    EXPECT_EQ(bytes("config.nom"), enviado);
}

// Packs the built-in shipped configuration record by record, title first, and compares it with
// config.nom in the data folder. This keeps the fallback and the shipped file identical.
TEST(ConfiguracionEntregada, IsTheShippedFileByteForByte) {
    const auto c = ConfiguracionEntregada();
    std::vector<std::uint8_t> todo = plat::packRecord(c.Titulo);
    for (const auto& r : c.Opciones) {
        const auto b = plat::packRecord(r);
        todo.insert(todo.end(), b.begin(), b.end());
    }
    std::ifstream f(std::filesystem::path(CALC_DATA_DIR) / "config.nom", std::ios::binary);
    const std::vector<std::uint8_t> enviado{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(todo, enviado);
}

}  // namespace

namespace {

// config.nom is shared by the copies of the program in the folder: the save waits for no reader and
// writes nothing while another copy holds the file; a save cut by a crash is put back before a read.
TEST_F(ConfigTest, TheSaveRespectsAnotherCopysLockAndACutSaveIsPutBack) {
    const auto antes = bytes("config.nom");
    ConfigFrm& v = abre();
    v.Titulo.setText("Otro título");
    {
        // A second handle holding an exclusive lock stands for another copy of the program. The
        // save is refused at once with the in-use message, and the file is unchanged.
        const plat::RecordFile otra("config.nom", RegistroConfig::Longitud);
        const plat::FileLock escribiendo(otra, plat::FileLock::Mode::Exclusive);
        v.BotonCDROM.userClick();
        EXPECT_EQ(bytes("config.nom"), antes);
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, "No se ha podido grabar la configuración en config.nom. El fichero config.nom está en "
                                     "uso por otra copia del programa. Inténtelo de nuevo.");
    }
    // A save that ends after its first record (a copy killed there): the old title comes back, whole,
    // on the next read.
    const pid_t copia = ::fork();
    ASSERT_GE(copia, 0);
    // The child takes the lock, opens a Change and writes only the title, then leaves with _exit.
    // _exit skips exit handlers and the test framework's teardown in the child.
    if (copia == 0) {
        plat::RecordFile f("config.nom", RegistroConfig::Longitud);
        const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
        plat::Change cortado(f);
        RegistroConfig titulo;
        titulo.Numero = RegistroConfig::NumeroTitulo;
        titulo.Texto = "Otro título";
        f.put(1, titulo);
        ::_exit(0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(copia, &estado, 0), copia);
    // The cut write did reach the file, so the next read has to put it back.
    ASSERT_NE(bytes("config.nom"), antes);
    ui->boxes.clear();
    // Reading restores the old title with no message and leaves the file byte for byte as before.
    EXPECT_EQ(Recortado(LeeFicheroConfig("config.nom").Titulo.Texto.str()), "Cálculo de Prestaciones de la Seguridad Social 2005");
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(bytes("config.nom"), antes);
}

}  // namespace

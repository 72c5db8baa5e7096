/*
 * Checks the scenario files: fixed-length records whose first byte marks a live (" ") or deleted
 * ("*") case, read and written through Supuestos, DialogoSupuestos and the load and save dialogs.
 * SupuestosTest works in the folder carpeta_ and gives helpers that write rows, read a record
 * back, count records and take the raw bytes, so each test checks the file itself as well as the
 * messages ui records. The dialogs are driven by actions queued on ui, each run in turn when a
 * form is shown modally, and yes or no answers are given by queueAnswer. The later tests fork
 * child processes that act as other copies of the program on the same file, to check locking,
 * journals left by a cut save, and changes made by another copy while a dialog is open.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "comun/SinBloqueos.h"
#include "VentanaPrueba.h"
#include "frame/CargaSupuesto.h"
#include "frame/DialogoSupuestos.h"
#include "frame/GrabaSupuesto.h"
#include "frame/Supuestos.h"
#include "platform/MsgBox.h"
#include "platform/RecordFile.h"
#include "platform/RecordJournal.h"
#include "shared/General.h"

namespace {

// The tests' file, in carpeta_; the messages name it as Prueba.nom.
const std::string kFichero = "Prueba.nom";
// The refusal expected when a delete or an overwrite reaches a protected example case.
const std::string kProtegido = "No pueden borrarse ni  sobreescribirse los supuestos entregados como ejemplo";

// A live (" ") or deleted ("*") record with its scenario name.
struct Fila {
    std::string estado;
    std::string nombre;
};

class SupuestosTest : public CarpetaTemporal {
protected:
    // Writes the rows as records 1, 2, ... through RecordFile::put; each record gets the row's
    // name as both NombreSupuesto and Nombre, "viejo" as Dato and its own record number as Numero,
    // so later reads can tell which bytes a write replaced. lReg lets the same helper fill files
    // of another record length, such as Capit.nom.
    void Escribe(const std::vector<Fila>& filas, const std::string& fic = kFichero, std::size_t lReg = RegistroPrueba::kLongitud) {
        plat::RecordFile f(fic, lReg);
        long k = 1;
        for (const Fila& fila : filas) {
            RegistroPrueba r;
            r.Estado = fila.estado;
            r.NombreSupuesto = fila.nombre;
            r.Nombre = fila.nombre;
            r.Dato = "viejo";
            r.Numero = static_cast<std::int16_t>(k);
            f.put(k++, r);
        }
    }
    // Reads record k back whole, whatever its state.
    RegistroPrueba Lee(long k, const std::string& fic = kFichero, std::size_t lReg = RegistroPrueba::kLongitud) {
        RegistroPrueba r;
        plat::RecordFile(fic, lReg).get(k, r);
        return r;
    }
    // The number of records RecordFile counts in the file, deleted ones included.
    long Cuenta(const std::string& fic = kFichero, std::size_t lReg = RegistroPrueba::kLongitud) {
        return plat::RecordFile(fic, lReg).count();
    }
    // The file's raw bytes, for byte-for-byte checks; fic may include a subfolder, as in
    // "copia/Prueba.nom".
    std::string Contenido(const std::string& fic = kFichero) {
        std::ifstream in(carpeta_ / fic, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Text fields come back blank-padded to their width, 80 by default and 20 for Dato, so
    // expected values are padded the same way.
    static std::string Relleno(const std::string& s, std::size_t n = 80) { return s + std::string(n - s.size(), ' '); }

    // The save flow of the test window, with the dialog driven by accion.
    void Graba(VentanaPrueba& v, std::function<void(GrabaSupuesto&)> accion) {
        // An action is queued to run on the save dialog once it is shown modally; with none,
        // nothing is queued, and the dialog, given no input, is closed by its frame, which counts
        // as a cancel.
        if (accion) ui->modalActions.push_back([accion](plat::Form& f) { accion(dynamic_cast<GrabaSupuesto&>(f)); });
        v.BotonGraba()->raiseClick();
    }
    static void Teclea(GrabaSupuesto& d, const std::string& nombre) { d.Nombre.setText(nombre); }
    // The index of the list entry whose item data is the record number, or -1 when no entry holds
    // it.
    static int Posicion(const plat::ListBox& l, long registro) {
        for (int i = 0; i < l.listCount(); ++i)
            if (l.itemData(i) == registro) return i;
        return -1;
    }
};

TEST_F(SupuestosTest, LosBorradosSeReutilizanEnOrdenYDespuesSeAnade) {
    // Records 2 and 5 are deleted, so the three appends take 2, then 5, then a new record 7 at the
    // end.
    Escribe({{" ", "a"}, {"*", "b"}, {" ", "c"}, {" ", "d"}, {"*", "e"}, {" ", "f"}});
    RegistroPrueba nuevo;
    nuevo.NombreSupuesto = "nuevo";
    nuevo.Dato = "nuevo";
    for (long esperado : {2, 5, 7}) {
        // Estado is set to deleted before each append, so reading back a live " " shows that the
        // append writes the state itself.
        nuevo.Estado = "*";
        Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, nuevo);
        const RegistroPrueba r = Lee(esperado);
        EXPECT_EQ(r.Estado.str(), " ") << esperado;
        EXPECT_EQ(r.NombreSupuesto.str(), Relleno("nuevo"));
        // The whole record is written: nothing of the deleted one is left.
        EXPECT_EQ(r.Dato.str(), Relleno("nuevo", 20));
        // Numero 0, where Escribe had left 2 or 5, shows that no field of the reused record
        // survives.
        EXPECT_EQ(r.Numero, 0);
    }
    EXPECT_EQ(Cuenta(), 7);
}

TEST_F(SupuestosTest, UnSupuestoNuevoTrasTresVivosEsElCuarto) {
    // With no deleted record to reuse, the save appends record 4, and a new name is saved without
    // a question.
    Escribe({{" ", "a"}, {" ", "b"}, {" ", "c"}});
    VentanaPrueba v;
    v.Nombre.setText("Ana");
    v.Numero.setText("12");
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    ASSERT_EQ(Cuenta(), 4);
    const RegistroPrueba r = Lee(4);
    EXPECT_EQ(r.Estado.str(), " ");
    EXPECT_EQ(r.NombreSupuesto.str(), Relleno("Ana"));
    EXPECT_EQ(r.Nombre.str(), Relleno("Ana", 80));
    EXPECT_EQ(r.Numero, 12);
    EXPECT_EQ(v.NombreSupuesto, "Ana");
    EXPECT_TRUE(ui->boxes.empty());
}

struct CasoNombre {
    const char* tecleado;
    long registro;   // the record that receives the scenario
    bool pregunta;   // the overwrite question is asked
    long cuenta;     // records in the file afterwards
};

// Blanks shown as "_": they are what the cases differ in.
void PrintTo(const CasoNombre& c, std::ostream* os) {
    for (const char* p = c.tecleado; *p; ++p) *os << (*p == ' ' ? '_' : *p);
}

class NombreTest : public SupuestosTest, public ::testing::WithParamInterface<CasoNombre> {};

TEST_P(NombreTest, ElNombreSeComparaRecortadoYExacto) {
    const CasoNombre c = GetParam();
    // Listed in text order: Ana (2), Ana (3), Pepe (1).
    Escribe({{" ", "Pepe"}, {" ", "Ana"}, {" ", "Ana"}});
    VentanaPrueba v;
    v.Numero.setText("99");
    const std::string tecleado = c.tecleado;
    Graba(v, [&](GrabaSupuesto& d) {
        Teclea(d, tecleado);
        d.BotonGrabar.userClick();
    });
    // A match asks before overwriting and keeps the count at 3; no match appends record 4 without
    // a question.
    EXPECT_EQ(ui->boxes.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
        EXPECT_EQ(ui->boxes[0].text, "¿Desea sobreescribir el antigüo supuesto?");
    }
    EXPECT_EQ(Cuenta(), c.cuenta);
    const RegistroPrueba r = Lee(c.registro);
    EXPECT_EQ(r.NombreSupuesto.str(), Relleno(tecleado));  // as typed, blanks kept
    EXPECT_EQ(r.Numero, 99);
}

INSTANTIATE_TEST_SUITE_P(Casos, NombreTest,
                         ::testing::Values(CasoNombre{"  Pepe ", 1, true, 3},   // outer blanks match
                                           CasoNombre{"pepe", 4, false, 4},     // letter case does not
                                           CasoNombre{"Ana", 2, true, 3},       // the first in list order
                                           CasoNombre{"Pe pe", 4, false, 4}));  // inner blanks count

struct CasoEjemplo {
    int registro;
    bool marcador;
    bool rechazado;
};

void PrintTo(const CasoEjemplo& c, std::ostream* os) {
    *os << "registro-" << c.registro << (c.marcador ? "-con-vorpu" : "");
}

class EjemploTest : public SupuestosTest, public ::testing::WithParamInterface<CasoEjemplo> {
protected:
    static constexpr std::size_t kCapit = 341;
    // Ten live example cases fill Capit.nom, with record length kCapit; when the case asks for it,
    // a file named vorpu holding one newline is put in the folder.
    void SetUp() override {
        SupuestosTest::SetUp();
        std::vector<Fila> filas;
        for (int i = 1; i <= 10; ++i) filas.push_back({" ", "Ejemplo " + std::to_string(i)});
        Escribe(filas, "Capit.nom", kCapit);
        if (GetParam().marcador) std::ofstream(carpeta_ / "vorpu").put('\n');
    }
};

TEST_P(EjemploTest, BorrarRespetaLosEjemplosSalvoConVorpu) {
    const CasoEjemplo c = GetParam();
    CargaSupuesto d;
    // The name is passed as "capit.NOM" while the file was written as Capit.nom, and the ten
    // entries are still expected, so the file must be found whatever the letter case.
    d.Inicia("capit.NOM", kCapit, 9);
    ui->queueAnswer(plat::vbYes);
    ui->modalActions.push_back([&](plat::Form&) {
        // The entry is picked by its record number through Posicion, since the list order need not
        // follow the record order.
        d.ListaSupuestos.userChoose(Posicion(d.ListaSupuestos, c.registro));
        d.BotonBorrar.userClick();
        d.BotonCancelar.userClick();
    });
    d.showModal();
    // Cancelling after the delete leaves reg at 0, with no case chosen.
    EXPECT_EQ(d.reg, 0);
    ASSERT_EQ(ui->boxes.size(), 1u);
    // There is one message either way: a refusal comes in place of the delete question, and an
    // allowed delete goes from the "yes" straight to the file and the shorter list.
    EXPECT_EQ(ui->boxes[0].text, c.rechazado ? kProtegido : "¿Borrar el supuesto?");
    EXPECT_EQ(Lee(c.registro, "Capit.nom", kCapit).Estado.str(), c.rechazado ? " " : "*");
    EXPECT_EQ(d.ListaSupuestos.listCount(), c.rechazado ? 10 : 9);
}

TEST_P(EjemploTest, SobreescribirRespetaLosEjemplosSalvoConVorpu) {
    const CasoEjemplo c = GetParam();
    GrabaSupuesto d;
    // Inicia gets the name of example record c.registro, so pressing save meets that stored case
    // and reaches the overwrite check.
    d.Inicia("Ejemplo " + std::to_string(c.registro), "Capit.nom", kCapit, 9);
    ui->queueAnswer(plat::vbYes);
    ui->modalActions.push_back([&](plat::Form&) { d.BotonGrabar.userClick(); });
    d.showModal();  // a refusal leaves the dialog open; with no more input it is closed by its frame
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, c.rechazado ? kProtegido : "¿Desea sobreescribir el antigüo supuesto?");
    // reg names the record to be written: 0 after a refusal, once the frame closes the dialog, and
    // the example's record number when the overwrite is allowed.
    EXPECT_EQ(d.reg, c.rechazado ? 0 : c.registro);
}

INSTANTIATE_TEST_SUITE_P(Capit, EjemploTest,
                         ::testing::Values(CasoEjemplo{1, false, true}, CasoEjemplo{8, false, true},
                                           CasoEjemplo{9, false, false}, CasoEjemplo{10, false, false},
                                           CasoEjemplo{1, true, false}, CasoEjemplo{8, true, false}));

TEST_F(SupuestosTest, UnaCabeceraBorradaEsAsteriscoY160NulYElRestoQuedaIgual) {
    Escribe({{" ", "a"}, {" ", "b"}});
    // Deleting record 2 rewrites only its header: the state byte becomes "*" and the next 160
    // bytes become NUL, while Dato "viejo" at byte 161 stays and the file stays two records long.
    DialogoSupuestos::BorraRegistro(kFichero, 2, RegistroPrueba::kLongitud);
    const std::string bytes = Contenido();
    ASSERT_EQ(bytes.size(), 2 * RegistroPrueba::kLongitud);
    const std::string segundo = bytes.substr(RegistroPrueba::kLongitud);
    EXPECT_EQ(segundo.substr(0, 161), "*" + std::string(160, '\0'));
    EXPECT_EQ(segundo.substr(161, 5), "viejo");
}

TEST_F(SupuestosTest, CancelarNoEscribeNada) {
    Escribe({{" ", "Pepe"}});
    const std::string antes = Contenido();
    VentanaPrueba v;
    v.Nombre.setText("Pepe");
    v.Numero.setText("3");
    // Cancel button; "no" to the overwrite question then cancel; the frame closed (no input left).
    Graba(v, [](GrabaSupuesto& d) { d.BotonCancelar.userClick(); });
    // The "no" answers the overwrite question asked when saving over Pepe; the dialog stays open
    // after it, so the action then cancels.
    ui->queueAnswer(plat::vbNo);
    Graba(v, [](GrabaSupuesto& d) {
        d.BotonGrabar.userClick();
        EXPECT_TRUE(d.isVisible());
        d.BotonCancelar.userClick();
    });
    Graba(v, nullptr);
    EXPECT_EQ(Contenido(), antes);

    // A cancelled load leaves the window's boxes untouched: the 7 typed after the cancelled saves
    // stays.
    v.Numero.setText("7");
    ui->modalActions.push_back([](plat::Form& f) { dynamic_cast<CargaSupuesto&>(f).BotonCancelar.userClick(); });
    v.BotonCarga()->raiseClick();
    EXPECT_EQ(v.Numero.text(), "7");
}

TEST_F(SupuestosTest, CerrarElDialogoPorElMarcoEsCancelar) {
    Escribe({{" ", "Pepe"}});
    GrabaSupuesto d;
    // Inicia is given a stored name; reg is set by hand to show that closing by the frame clears
    // it.
    d.Inicia("Nuevo", kFichero, RegistroPrueba::kLongitud, 1);
    d.reg = 5;
    d.showModal();  // no input: closed by its frame
    EXPECT_EQ(d.reg, 0);
}

TEST_F(SupuestosTest, UnaRecogidaConErrorNoGrabaNada) {
    Escribe({{" ", "Pepe"}});
    const std::string antes = Contenido();
    VentanaPrueba v;
    v.Nombre.setText("Pepe");
    // "doce" cannot be read as a number, so both saves stop while collecting the window's data,
    // with or without a stored case of that name, and the file is left byte for byte.
    v.Numero.setText("doce");
    // Over the stored case it is refused before the overwrite question.
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    Graba(v, [](GrabaSupuesto& d) {
        Teclea(d, "Otro");
        d.BotonGrabar.userClick();
    });
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Algún dato no es correcto. Revise el supuesto",
                                                    "Algún dato no es correcto. Revise el supuesto"}));
}

TEST_F(SupuestosTest, UnErrorDeFicheroSeAvisaYNoSeDaPorGrabado) {
    // With a folder in the file's place, the listing fails when the dialog opens, leaving the list
    // empty, and then the save fails; each failure has its own prefix.
    std::filesystem::create_directory(carpeta_ / kFichero);  // a folder where the file should be
    VentanaPrueba v;
    v.Nombre.setText("Ana");
    v.Numero.setText("1");
    Graba(v, [](GrabaSupuesto& d) {
        EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
        d.BotonGrabar.userClick();
    });
    const auto m = mensajes();
    ASSERT_EQ(m.size(), 2u) << ::testing::PrintToString(m);
    EXPECT_EQ(m[0].rfind("No se ha podido leer la lista de supuestos. ", 0), 0u) << m[0];
    EXPECT_EQ(m[1].rfind("No se ha podido grabar el supuesto. ", 0), 0u) << m[1];
    // The save's failure is titled as an error.
    EXPECT_EQ(ui->boxes[1].title, "Comunicación de error");

    // Reading a chosen record that the file cannot give.
    ui->boxes.clear();
    std::int16_t n = 3;
    // CargaDatos lists the file, which fails as before, and then calls the reader; reading record
    // 3 from the folder fails too, and gives the second message.
    Supuestos::CargaDatos({kFichero, RegistroPrueba::kLongitud, 1}, [&](std::int16_t& reg, const Supuestos::NombreListado*) {
        reg = n;
        plat::RecordFile(kFichero, RegistroPrueba::kLongitud).read(reg);
    });
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_EQ(mensajes()[1].rfind("No se ha podido leer el supuesto. ", 0), 0u) << mensajes()[1];
}

TEST_F(SupuestosTest, SinFicheroLosDialogosLoCreanVacioYGrabarEsElRegistro1) {
    // Opening the load dialog with no file creates it empty, and the first save then writes record
    // 1 with no message.
    CargaSupuesto d;
    d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
    EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(carpeta_ / kFichero));
    EXPECT_EQ(Cuenta(), 0);

    VentanaPrueba v;
    v.Nombre.setText("Ana");
    v.Numero.setText("1");
    Graba(v, [](GrabaSupuesto& g) {
        EXPECT_EQ(g.ListaSupuestos.listCount(), 0);
        g.BotonGrabar.userClick();
    });
    ASSERT_EQ(Cuenta(), 1);
    EXPECT_EQ(Lee(1).NombreSupuesto.str(), Relleno("Ana"));
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(SupuestosTest, CargarLeeElRegistroElegido) {
    // Zoe is record 1, the deleted Borrado is not listed and Ana is record 3; in name order Ana
    // comes first, so entry 1 is Zoe and loads the Numero 1 that Escribe stored.
    Escribe({{" ", "Zoe"}, {"*", "Borrado"}, {" ", "Ana"}});
    VentanaPrueba v;
    ui->modalActions.push_back([](plat::Form& f) {
        auto& d = dynamic_cast<CargaSupuesto&>(f);
        ASSERT_EQ(d.ListaSupuestos.listCount(), 2);
        // A double click with nothing selected leaves the dialog open.
        d.ListaSupuestos.userDblClick();  // nothing selected: nothing happens
        EXPECT_TRUE(d.isVisible());
        d.ListaSupuestos.userChoose(1);
        d.ListaSupuestos.userDblClick();
    });
    v.BotonCarga()->raiseClick();
    EXPECT_EQ(v.Nombre.text(), "Zoe");
    EXPECT_EQ(v.Numero.text(), "1");
}

TEST_F(SupuestosTest, ElDialogoDeGrabarListaOrdenadoYHabilitaGrabar) {
    Escribe({{" ", "Zoe"}, {"*", "Borrado"}, {" ", "ana"}, {"x", "Nunca"}});
    GrabaSupuesto d;
    // The name given to Inicia is shown trimmed.
    d.Inicia("  Luis  ", kFichero, RegistroPrueba::kLongitud, 1);
    EXPECT_EQ(d.Nombre.text(), "Luis");
    // Only a live record is listed: "x" is no case.
    ASSERT_EQ(d.ListaSupuestos.listCount(), 2);
    // Letter case does not decide the order: "ana" goes before "Zoe", and each entry carries its
    // record number.
    const std::vector<std::pair<std::string, long>> esperado{{"ana", 3}, {"Zoe", 1}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(d.ListaSupuestos.list(i), Relleno(esperado[i].first));
        EXPECT_EQ(d.ListaSupuestos.itemData(i), esperado[i].second);
    }
    EXPECT_TRUE(d.BotonGrabar.enabled());
    // The save button is enabled only while the name holds something besides blanks.
    d.Nombre.setText("   ");
    EXPECT_FALSE(d.BotonGrabar.enabled());
    d.Nombre.setText("x");
    EXPECT_TRUE(d.BotonGrabar.enabled());

    ui->modalActions.push_back([&](plat::Form&) {
        d.Nombre.setText("");
        // raiseClick reaches the handler though the button is disabled, so the handler's own blank
        // check has to give the message.
        d.BotonGrabar.raiseClick();  // disabled for the user; the blank check still holds
        d.ListaSupuestos.userChoose(1);
        // A double click on an entry copies its padded name into the name box and puts the focus
        // there.
        d.ListaSupuestos.userDblClick();
        EXPECT_EQ(d.Nombre.text(), Relleno("Zoe"));
        EXPECT_EQ(d.activeControl(), &d.Nombre);
        d.BotonCancelar.userClick();
    });
    d.showModal();
    EXPECT_EQ(mensajes(), std::vector<std::string>{"El nombre del supuesto no puede estar en blanco."});
}

TEST_F(SupuestosTest, LasListasVanEnOrdenAlfabeticoEspanol) {
    Escribe({{" ", "Zapata"}, {" ", "Álvarez"}, {" ", "Murillo"}, {" ", "Élida"}, {" ", "Martinez"},
             {" ", "Ñandú"}, {" ", "Muñoz"}, {" ", "Martín"}, {" ", "Nuñez"}});
    CargaSupuesto d;
    d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
    std::vector<std::string> lista;
    for (int i = 0; i < d.ListaSupuestos.listCount(); ++i) lista.push_back(General::SinBlancos(d.ListaSupuestos.list(i)));
    // Accents do not set a letter apart (Álvarez before Élida, Martín before Martinez), while Ñ
    // comes after N; Álvarez is record 2.
    EXPECT_EQ(lista, (std::vector<std::string>{"Álvarez", "Élida", "Martín", "Martinez", "Muñoz", "Murillo", "Nuñez",
                                               "Ñandú", "Zapata"}));
    EXPECT_EQ(d.ListaSupuestos.itemData(0), 2);
}

// A pasted character outside the files' code page would be stored as "?": the save dialog keeps the
// name to be written another way, and a box of the window holding one stops the save, nothing written.
TEST_F(SupuestosTest, UnCaracterQueNoPuedeGrabarseSeDiceYNoSeGraba) {
    VentanaPrueba v;
    // Ł cannot be written to the files: the dialog refuses it in the case's name and stays open; a
    // plain name typed in the dialog still fails, since the window's Nombre box keeps Ł, and
    // nothing is written.
    v.Nombre.setText("Łukasz");
    v.Numero.setText("1");
    bool abierto = false;
    Graba(v, [&](GrabaSupuesto& d) {
        d.BotonGrabar.userClick();
        abierto = d.isVisible();
        d.Nombre.setText("Lukasz");
        d.BotonGrabar.userClick();
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{
                              "El nombre del supuesto tiene el carácter \"Ł\", que no puede grabarse. Escríbalo de otra forma.",
                              "No se ha podido grabar el supuesto. El texto \"Łukasz\" tiene el carácter \"Ł\", que no "
                              "puede grabarse. Escríbalo de otra forma."}));
    EXPECT_EQ(Cuenta(), 0);

    ui->boxes.clear();
    // "€" can be stored, so a name holding it saves as record 1 with no message and reads back the
    // same.
    v.Nombre.setText("Lukasz €");
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    EXPECT_EQ(mensajes(), std::vector<std::string>{});
    ASSERT_EQ(Cuenta(), 1);
    EXPECT_EQ(General::SinBlancos(Lee(1).NombreSupuesto.str()), "Lukasz €");
}

// A file of n records whose record k is named "Objetivo"; saving under that name overwrites it.
class RegistroAltoTest : public SupuestosTest, public ::testing::WithParamInterface<long> {
protected:
    // Writes n raw records straight to the file, each packed with packRecord and padded with NUL
    // to the record length; record k is named Objetivo and every other one Supuesto i.
    void EscribeGenerado(long n, long k) {
        std::ofstream out(carpeta_ / kFichero, std::ios::binary);
        for (long i = 1; i <= n; ++i) {
            RegistroPrueba r;
            r.Estado = " ";
            r.NombreSupuesto = i == k ? "Objetivo" : "Supuesto " + std::to_string(i);
            r.Numero = 1;
            const auto bytes = plat::packRecord(r);
            std::string registro(bytes.begin(), bytes.end());
            registro.resize(RegistroPrueba::kLongitud, '\0');
            out << registro;
        }
    }
};

TEST_P(RegistroAltoTest, SobreescribirUnRegistroAltoNoAnadeOtro) {
    const long k = GetParam();
    // 10000 records with the target at 9998, 9999 or 10000: saving under Objetivo must ask once,
    // overwrite record k and leave the count at 10000.
    EscribeGenerado(10000, k);
    VentanaPrueba v;
    v.Nombre.setText("Objetivo");
    v.Numero.setText("7");
    ui->queueAnswer(plat::vbYes);
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    EXPECT_EQ(mensajes(), std::vector<std::string>{"¿Desea sobreescribir el antigüo supuesto?"});
    EXPECT_EQ(Cuenta(), 10000);
    EXPECT_EQ(Lee(k).Numero, 7);
    EXPECT_EQ(Lee(k).NombreSupuesto.str(), Relleno("Objetivo"));
}

INSTANTIATE_TEST_SUITE_P(Registros, RegistroAltoTest, ::testing::Values(9998L, 9999L, 10000L));

TEST_F(SupuestosTest, EnUnaCarpetaDeSoloLecturaElAvisoEsElPermiso) {
    // Root can write in the folder whatever its permissions, so the check could not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder";
    // Read and enter only, so the file cannot be created.
    std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    VentanaPrueba v;
    v.Nombre.setText("Ana");
    v.Numero.setText("1");
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    // The permissions come back before any ASSERT can end the test, so an early return cannot
    // leave the folder read-only.
    std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all);
    const auto m = mensajes();
    ASSERT_EQ(m.size(), 2u) << ::testing::PrintToString(m);
    EXPECT_EQ(m[0].rfind("No se ha podido leer la lista de supuestos. Permiso denegado", 0), 0u) << m[0];
    EXPECT_EQ(m[1].rfind("No se ha podido grabar el supuesto. Permiso denegado", 0), 0u) << m[1];
    // The failed attempt does not create the file.
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / kFichero));
}

// A save of a fifth case cut by a crash while the file held four: its journal as the crash left it.
std::vector<std::uint8_t> DiarioDelQuinto() {
    // The header carries the file name, the record length and the length of four records; its one
    // entry writes the fifth record at that same offset, with no old bytes.
    RegistroPrueba r;
    r.Estado = " ";
    r.NombreSupuesto = "Quinto";
    std::vector<std::uint8_t> quinto = plat::packRecord(r);
    quinto.resize(RegistroPrueba::kLongitud, 0);
    std::vector<std::uint8_t> d = plat::journalHeader({kFichero, RegistroPrueba::kLongitud, 4 * RegistroPrueba::kLongitud});
    const std::vector<std::uint8_t> e = plat::journalEntry(4 * RegistroPrueba::kLongitud, {}, quinto);
    d.insert(d.end(), e.begin(), e.end());
    return d;
}

void PonDiario(const std::filesystem::path& carpeta, const std::vector<std::uint8_t>& d) {
    // The journal is put beside the file under the file's name plus "-journal".
    std::ofstream(carpeta / (kFichero + "-journal"), std::ios::binary) << std::string(d.begin(), d.end());
}

TEST_F(SupuestosTest, UnFicheroSustituidoTrasUnCorteNoSeRecortaYSeAvisaUnaVez) {
    // The office's copy of 14 cases put in place of the file of 4 before the program opens it again.
    std::vector<Fila> catorce;
    for (int i = 1; i <= 14; ++i) catorce.push_back({" ", "Caso " + std::to_string(i)});
    Escribe(catorce);
    PonDiario(carpeta_, DiarioDelQuinto());
    const std::string antes = Contenido();
    // The file is opened twice with a journal that does not match its 14 records: the file stays
    // byte for byte, the journal is set aside as "-no-aplicado", and the message comes once, since
    // the second opening finds no journal.
    for (int vez = 0; vez < 2; ++vez) {
        CargaSupuesto d;
        d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
        EXPECT_EQ(d.ListaSupuestos.listCount(), 14);
        d.unload();
    }
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(mensajes(), std::vector<std::string>{
                              "El fichero Prueba.nom tenía al lado un cambio sin terminar que no corresponde a lo que guarda "
                              "ahora. No se ha aplicado: el fichero se ha dejado como estaba, y el cambio se ha apartado como "
                              "Prueba.nom-journal-no-aplicado."});
    EXPECT_TRUE(std::filesystem::exists(carpeta_ / (kFichero + "-journal-no-aplicado")));
}

TEST_F(SupuestosTest, UnCambioSinTerminarEnUnaCarpetaDeSoloLecturaDiceQueNecesitaEscribir) {
    Escribe({{" ", "a"}, {" ", "b"}, {" ", "c"}, {" ", "d"}});
    PonDiario(carpeta_, DiarioDelQuinto());
    namespace fs = std::filesystem;
    // Read and enter for everyone, so neither the file nor the folder can be written and the
    // journal cannot be undone.
    fs::permissions(carpeta_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // Root writes in any folder: act as an ordinary user, who owns the files, for the test.
    const uid_t euid = ::geteuid();
    if (euid == 0) {
        // The files go to 65534 before the effective id does, so that id owns them; the id returns
        // to 0 before the permissions are restored.
        for (const std::string& nombre : {kFichero, kFichero + "-journal"})
            ASSERT_EQ(::chown((carpeta_ / nombre).c_str(), 65534, 65534), 0);
        ASSERT_EQ(::seteuid(65534), 0);
    }
    {
        CargaSupuesto d;
        d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
        // The unfinished change keeps the file from being used: the list stays empty, and the
        // message names the folder that must be writable.
        EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
        d.unload();
    }
    if (euid == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    fs::permissions(carpeta_, fs::perms::owner_all);
    EXPECT_EQ(mensajes(), std::vector<std::string>{
                              "No se ha podido leer la lista de supuestos. El fichero Prueba.nom tiene un cambio sin terminar "
                              "(Prueba.nom-journal) que hay que deshacer antes de usarlo, y para ello hace falta poder escribir "
                              "en el fichero y en su carpeta, " + carpeta_.string() + "."});
}

// Benchmark, not a timed test: the load dialog over a full file of 9,998 scenarios.
TEST_F(SupuestosTest, MedidaDelDialogoDeCargaCon9998Registros) {
    {
        // The names are written out of record order, so the dialog has to sort all 9998 of them.
        std::ofstream out(carpeta_ / kFichero, std::ios::binary);
        for (int i = 1; i <= 9998; ++i) {
            RegistroPrueba r;
            r.Estado = " ";
            r.NombreSupuesto = "Supuesto " + std::to_string((i * 7919) % 9998);
            const auto bytes = plat::packRecord(r);
            std::string registro(bytes.begin(), bytes.end());
            registro.resize(RegistroPrueba::kLongitud, '\0');
            out << registro;
        }
    }
    const auto inicio = std::chrono::steady_clock::now();
    CargaSupuesto d;
    d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
    // Only the count is checked; the time is recorded as a property and printed, never compared.
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_EQ(d.ListaSupuestos.listCount(), 9998);
    RecordProperty("ms", std::to_string(ms));
    std::printf("Carga de 9998 supuestos: %.1f ms\n", ms);
}

// ---- One file shared by several copies of the program.

// Runs accion in a child process, as another copy of the program would; the child exits 1 when
// accion throws.
pid_t Lanza(const std::function<void()>& accion) {
    // The child runs accion and leaves with _exit, which skips exit handlers and static
    // destructors, so buffered output is not flushed twice. A gtest failure inside the child is
    // not seen by the parent, so the child must throw to report one.
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            accion();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return pid;
}
void Espera(pid_t pid) {
    // Waits for that child and expects a normal exit with status 0.
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
}
void EnOtroProceso(const std::function<void()>& accion) { Espera(Lanza(accion)); }

// The record that holds the scenario nombre, live; 0 when none does.
long RegistroDe(const std::string& nombre) {
    // Headers are numbered from 1 in file order; only a live one whose trimmed name equals nombre
    // is returned.
    const plat::RecordFile f(kFichero, RegistroPrueba::kLongitud);
    long k = 0;
    for (const CabeceraSupuesto& c : Supuestos::LeeCabeceras(f)) {
        ++k;
        if (c.vivo() && General::SinBlancos(c.NombreSupuesto.str()) == nombre) return k;
    }
    return 0;
}

TEST_F(SupuestosTest, DosCopiasQueGrabanSobreescribenYBorranALaVezNoPierdenNada) {
    constexpr int kCasos = 150;
    // Every case saved new; every third overwritten by name (the payroll print flow), every fourth by its
    // number as the dialog chose it; every fifth deleted from the dialog.
    const auto copia = [](const std::string& quien) {
        for (int i = 0; i < kCasos; ++i) {
            RegistroPrueba r;
            r.NombreSupuesto = quien + " " + std::to_string(i);
            r.Dato = quien;
            r.Numero = static_cast<std::int16_t>(i);
            Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, r);
            if (i % 3 == 0) {
                r.Numero = static_cast<std::int16_t>(i + 1000);
                Supuestos::DatosGrabaRegistro(kFichero, RegistroPrueba::kLongitud, 0, r);
            }
            const auto k = static_cast<std::int16_t>(RegistroDe(quien + " " + std::to_string(i)));
            if (k == 0) throw std::runtime_error("perdido");
            if (i % 4 == 0) {
                r.Numero = static_cast<std::int16_t>(i + 2000);
                Supuestos::DatosGrabaRegistro(kFichero, RegistroPrueba::kLongitud, k, r, &r.NombreSupuesto);
            }
            if (i % 5 == 0) DialogoSupuestos::BorraRegistro(kFichero, k, RegistroPrueba::kLongitud, &r.NombreSupuesto);
        }
    };
    // Copies A and B run at the same time on one file.
    const pid_t a = Lanza([&] { copia("A"); });
    const pid_t b = Lanza([&] { copia("B"); });
    Espera(a);
    Espera(b);

    std::map<std::string, int> vivos;
    for (long k = 1; k <= Cuenta(); ++k) {
        const RegistroPrueba r = Lee(k);
        if (!r.vivo()) continue;
        // emplace fails on a name already seen, so a case left in two records is reported.
        EXPECT_TRUE(vivos.emplace(General::SinBlancos(r.NombreSupuesto.str()), r.Numero).second) << k;
    }
    // For i = 12 the number is 2012, the multiple of 4 winning over 3; for 9 it is 1009; 10 is
    // deleted; 7 keeps 7.
    std::map<std::string, int> esperados;
    for (const std::string quien : {"A", "B"})
        for (int i = 0; i < kCasos; ++i)
            if (i % 5 != 0) esperados[quien + " " + std::to_string(i)] = i % 4 == 0 ? i + 2000 : i % 3 == 0 ? i + 1000 : i;
    EXPECT_EQ(vivos, esperados);
}

TEST_F(SupuestosTest, DosCopiasQueGrabanLosMismosNombresALaVezDejanCadaNombreUnaVez) {
    constexpr int kCasos = 150;
    // Each copy saves every name as new; when the other copy got there first it is told, and overwrites
    // that record as its dialog, shown again with the name listed, would after "yes".
    const auto copia = [](const std::string& quien) {
        for (int i = 0; i < kCasos; ++i) {
            const std::string nombre = "Comun" + std::to_string(i);
            RegistroPrueba r;
            r.NombreSupuesto = nombre;
            r.Dato = quien;
            r.Numero = static_cast<std::int16_t>(i);
            try {
                // Given the name, the append refuses with SupuestoYaGrabado when a live case
                // already holds it; the copy then overwrites the record found by name, checked
                // again against that name.
                Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, r, &nombre);
            } catch (const Supuestos::SupuestoYaGrabado&) {
                const auto k = static_cast<std::int16_t>(RegistroDe(nombre));
                Supuestos::DatosGrabaRegistro(kFichero, RegistroPrueba::kLongitud, k, r, &r.NombreSupuesto);
            }
        }
    };
    const pid_t a = Lanza([&] { copia("A"); });
    const pid_t b = Lanza([&] { copia("B"); });
    Espera(a);
    Espera(b);

    // Exactly 150 records: each name was appended by one copy and overwritten by the other.
    ASSERT_EQ(Cuenta(), kCasos);
    std::map<std::string, int> vivos;
    for (long k = 1; k <= Cuenta(); ++k) {
        const RegistroPrueba r = Lee(k);
        EXPECT_TRUE(r.vivo()) << k;
        // Dato is padded to 20, so "A " or "B " shows which copy wrote the record last.
        EXPECT_TRUE(r.Dato.str().starts_with("A ") || r.Dato.str().starts_with("B ")) << k;
        vivos.emplace(General::SinBlancos(r.NombreSupuesto.str()), r.Numero);
    }
    std::map<std::string, int> esperados;
    for (int i = 0; i < kCasos; ++i) esperados["Comun" + std::to_string(i)] = i;
    // Numero is i either way, since both copies write the same number.
    EXPECT_EQ(vivos, esperados);
}

// Another copy of the program deletes X, record 2, and saves Y, which takes that record.
void OtraCopiaCambiaXPorY() {
    // In a child, X in record 2 is deleted with its name checked, and Y is then appended, taking
    // record 2, the deleted one.
    EnOtroProceso([] {
        RegistroPrueba x;
        x.NombreSupuesto = "X";
        DialogoSupuestos::BorraRegistro(kFichero, 2, RegistroPrueba::kLongitud, &x.NombreSupuesto);
        RegistroPrueba y;
        y.NombreSupuesto = "Y";
        y.Dato = "de la otra copia";
        Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, y);
    });
}

// The message shown when the chosen case is no longer where the list showed it.
const std::string kCambiado =
    "El supuesto X ya no está en el fichero Prueba.nom: otra copia del programa lo ha borrado o cambiado. "
    "Se ha actualizado la lista.";

// The list entries with blanks trimmed, for comparing names.
std::vector<std::string> Entradas(const plat::ListBox& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.listCount(); ++i) r.push_back(General::SinBlancos(l.list(i)));
    return r;
}

TEST_F(SupuestosTest, SobreescribirUnSupuestoQueOtraCopiaHaCambiadoLoDiceYVuelveALaListaActualizada) {
    Escribe({{" ", "A"}, {" ", "X"}});
    VentanaPrueba v;
    v.Nombre.setText("X");
    v.Numero.setText("5");
    // The "yes" answers the overwrite question; the first action lets the other copy swap X for Y
    // while the dialog is open, then saves over the stale entry.
    ui->queueAnswer(plat::vbYes);
    ui->modalActions.push_back([](plat::Form& f) {
        OtraCopiaCambiaXPorY();
        dynamic_cast<GrabaSupuesto&>(f).BotonGrabar.userClick();
    });
    ui->modalActions.push_back([](plat::Form& f) {
        auto& d = dynamic_cast<GrabaSupuesto&>(f);
        // The dialog comes back with the list read again, and saving X now appends it as a new
        // case without a question.
        EXPECT_EQ(Entradas(d.ListaSupuestos), (std::vector<std::string>{"A", "Y"}));
        d.BotonGrabar.userClick();  // X is now a new scenario
    });
    v.BotonGraba()->raiseClick();
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"¿Desea sobreescribir el antigüo supuesto?", kCambiado}));
    // Record 2 keeps Y as the other copy wrote it; X went to record 3 with Numero 5.
    EXPECT_EQ(Lee(2).NombreSupuesto.str(), Relleno("Y"));
    EXPECT_EQ(Lee(2).Dato.str(), Relleno("de la otra copia", 20));
    EXPECT_EQ(Lee(3).NombreSupuesto.str(), Relleno("X"));
    EXPECT_EQ(Lee(3).Numero, 5);
}

TEST_F(SupuestosTest, UnNombreNuevoQueOtraCopiaHaGrabadoEntretantoLoDiceYPreguntaSiSobreescribir) {
    const std::string yaGrabado =
        "El supuesto X ya está en el fichero Prueba.nom: otra copia del programa lo ha grabado. Se ha actualizado la lista.";
    // The same race is run answering "yes", then "no", each on a fresh file and a reset ui.
    for (const bool si : {true, false}) {
        SCOPED_TRACE(si ? "sobreescribe" : "no sobreescribe");
        ui->reset();
        std::filesystem::remove(carpeta_ / kFichero);
        Escribe({{" ", "A"}});
        VentanaPrueba v;
        v.Nombre.setText("X");
        v.Numero.setText("5");
        ui->modalActions.push_back([](plat::Form& f) {
            // Another copy appends X while the dialog is open with only A listed.
            EnOtroProceso([] {
                RegistroPrueba x;
                x.NombreSupuesto = "X";
                x.Dato = "de la otra copia";
                Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, x);
            });
            dynamic_cast<GrabaSupuesto&>(f).BotonGrabar.userClick();  // the list has no X
        });
        ui->modalActions.push_back([this, si](plat::Form& f) {
            auto& d = dynamic_cast<GrabaSupuesto&>(f);
            // The second dialog lists X and keeps the typed name; the answer to its overwrite
            // question decides whether record 2 takes Numero 5 or keeps what the other copy wrote.
            ui->queueAnswer(si ? plat::vbYes : plat::vbNo);
            EXPECT_EQ(Entradas(d.ListaSupuestos), (std::vector<std::string>{"A", "X"}));
            EXPECT_EQ(d.Nombre.text(), "X");
            d.BotonGrabar.userClick();
            // After "no" the dialog stays open, so it is cancelled.
            if (!si) d.BotonCancelar.userClick();
        });
        v.BotonGraba()->raiseClick();
        EXPECT_EQ(mensajes(), (std::vector<std::string>{yaGrabado, "¿Desea sobreescribir el antigüo supuesto?"}));
        EXPECT_EQ(Cuenta(), 2);
        EXPECT_EQ(Lee(2).NombreSupuesto.str(), Relleno("X"));
        // Record 2 is X either way: Numero 5 after "yes", and the other copy's 0 after "no".
        EXPECT_EQ(Lee(2).Numero, si ? 5 : 0);
        if (!si) {
            EXPECT_EQ(Lee(2).Dato.str(), Relleno("de la otra copia", 20));
        }
    }
}

// A record whose state byte is neither " " nor "*" (a crash's NULs, damage) is no case: its name is not
// listed and does not keep a new case from taking it, and the record is reused as a deleted one is.
TEST_F(SupuestosTest, UnRegistroDanadoNoBloqueaSuNombreYSeReutiliza) {
    // A NUL and an "x" in the state byte, each in its own round with a fresh file.
    for (const std::string& danado : {std::string(1, '\0'), std::string("x")}) {
        SCOPED_TRACE(static_cast<int>(danado[0]));
        ui->reset();
        std::filesystem::remove(carpeta_ / kFichero);
        Escribe({{" ", "Ana"}, {danado, "Juan"}, {" ", "Pepe"}});
        VentanaPrueba v;
        v.Nombre.setText("Juan");
        v.Numero.setText("7");
        Graba(v, [](GrabaSupuesto& d) {
            // Only Ana and Pepe are listed, and Juan is saved into record 2, as a deleted record
            // is reused, with no question and the count kept at 3.
            EXPECT_EQ(Entradas(d.ListaSupuestos), (std::vector<std::string>{"Ana", "Pepe"}));
            d.BotonGrabar.userClick();
        });
        EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
        EXPECT_EQ(Cuenta(), 3);
        const RegistroPrueba r = Lee(2);
        EXPECT_EQ(r.Estado.str(), " ");
        EXPECT_EQ(r.NombreSupuesto.str(), Relleno("Juan"));
        EXPECT_EQ(r.Numero, 7);
    }
}

// Where locks fail a save is refused saying what to do; a change left unfinished there keeps the file
// from being used, and is undone once the folder is copied where locks hold, as the message says.
TEST_F(SupuestosTest, SinBloqueosElRechazoDiceComoSeguir) {
    const std::string salida = "copie la carpeta del programa a un disco de este ordenador, o a una carpeta que admita "
                               "bloqueos, y ";
    Escribe({{" ", "a"}, {" ", "b"}, {" ", "c"}, {" ", "d"}});
    VentanaPrueba v;
    v.Nombre.setText("Ana");
    v.Numero.setText("1");
    {
        // SinBloqueos holds for its scope, so only this save runs where locks fail; it is refused
        // and the four records stay.
        const SinBloqueos sinBloqueos;
        Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    }
    EXPECT_EQ(mensajes(), std::vector<std::string>{
                              "No se ha podido grabar el supuesto. El fichero Prueba.nom está en una carpeta que no admite "
                              "bloqueos, y así no puede compartirse con seguridad entre varias copias del programa: no se "
                              "graba nada en él, aunque puede leerse. Para grabar, " + salida + "grabe allí."});
    EXPECT_EQ(Cuenta(), 4);

    // The fifth case cut half written, its journal beside it.
    const std::string cuatro = Contenido();
    // A half record of 'Q' bytes appended, with the fifth case's journal beside the file, stands
    // for a save cut midway.
    std::ofstream(carpeta_ / kFichero, std::ios::app | std::ios::binary) << std::string(RegistroPrueba::kLongitud / 2, 'Q');
    PonDiario(carpeta_, DiarioDelQuinto());
    ui->reset();
    {
        const SinBloqueos sinBloqueos;
        CargaSupuesto d;
        d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
        // Without locks the pending change can be neither checked nor undone, so the list stays
        // empty.
        EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
        d.unload();
    }
    EXPECT_EQ(mensajes(), std::vector<std::string>{
                              "No se ha podido leer la lista de supuestos. El fichero Prueba.nom tiene un cambio sin terminar "
                              "(Prueba.nom-journal), quizá de otra copia del programa que aún lo está grabando. Su carpeta no "
                              "admite bloqueos, y así no puede saberse ni deshacerse sin riesgo: el fichero no se usa mientras "
                              "ese cambio siga ahí. Para usarlo, " + salida + "úselo allí."});
    // Copied with its journal into a subfolder that is made current, where locks hold, the file
    // opens: the journal is undone, which takes off the half record, and it is removed, with no
    // message.
    const std::filesystem::path copia = carpeta_ / "copia";
    std::filesystem::create_directory(copia);
    for (const std::string& nombre : {kFichero, kFichero + "-journal"})
        std::filesystem::copy_file(carpeta_ / nombre, copia / nombre);
    plat::Files::setCurrentFolder(copia);
    ui->reset();
    {
        CargaSupuesto d;
        d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
        EXPECT_EQ(d.ListaSupuestos.listCount(), 4);
        d.unload();
    }
    EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
    EXPECT_EQ(Contenido("copia/" + kFichero), cuatro);
    EXPECT_FALSE(std::filesystem::exists(copia / (kFichero + "-journal")));
}

TEST_F(SupuestosTest, CargarOBorrarUnSupuestoQueOtraCopiaHaCambiadoLoDiceYNoTocaOtro) {
    // The load and the delete each run on a fresh file holding A and X.
    for (const bool borrar : {false, true}) {
        SCOPED_TRACE(borrar ? "borrar" : "cargar");
        ui->reset();
        std::filesystem::remove(carpeta_ / kFichero);
        Escribe({{" ", "A"}, {" ", "X"}});
        VentanaPrueba v;
        if (borrar) ui->queueAnswer(plat::vbYes);
        ui->modalActions.push_back([&](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            // X is chosen, and another copy then swaps it for Y before the button is pressed.
            d.ListaSupuestos.userChoose(d.ListaSupuestos.findEntry("X"));
            OtraCopiaCambiaXPorY();
            if (borrar) d.BotonBorrar.userClick();
            else d.BotonCargar.userClick();
        });
        ui->modalActions.push_back([](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            EXPECT_EQ(Entradas(d.ListaSupuestos), (std::vector<std::string>{"A", "Y"}));
            d.BotonCancelar.userClick();
        });
        v.BotonCarga()->raiseClick();
        const std::vector<std::string> esperados =
            borrar ? std::vector<std::string>{"¿Borrar el supuesto?", kCambiado} : std::vector<std::string>{kCambiado};
        EXPECT_EQ(mensajes(), esperados);
        // Nothing is loaded into the window, and record 2 stays Y and live.
        EXPECT_EQ(v.Nombre.text(), "");
        EXPECT_EQ(Lee(2).Estado.str(), " ");
        EXPECT_EQ(Lee(2).NombreSupuesto.str(), Relleno("Y"));
    }
}

TEST_F(SupuestosTest, UnFicheroQueHaDesaparecidoConElDialogoAbiertoSeDiceYNoSeCreaDeNuevo) {
    enum class Accion { Cargar, Borrar, Sobreescribir };
    const std::string ido = "El fichero Prueba.nom ya no existe.";
    // The file is removed from a child process, as another copy would remove it.
    const auto borraFichero = [this] { EnOtroProceso([this] { std::filesystem::remove(carpeta_ / kFichero); }); };
    for (const Accion accion : {Accion::Cargar, Accion::Borrar, Accion::Sobreescribir}) {
        SCOPED_TRACE(static_cast<int>(accion));
        ui->reset();
        Escribe({{" ", "A"}, {" ", "X"}});
        VentanaPrueba v;
        v.Nombre.setText("X");
        v.Numero.setText("5");
        // The "yes" answers the delete or overwrite question, which comes before the missing file
        // is found.
        if (accion != Accion::Cargar) ui->queueAnswer(plat::vbYes);
        if (accion == Accion::Sobreescribir) {
            ui->modalActions.push_back([&](plat::Form& f) {
                borraFichero();
                dynamic_cast<GrabaSupuesto&>(f).BotonGrabar.userClick();
            });
            // The list comes back empty; saving again makes the file with the case alone.
            ui->modalActions.push_back([](plat::Form& f) {
                auto& d = dynamic_cast<GrabaSupuesto&>(f);
                EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
                d.BotonGrabar.userClick();
            });
            v.BotonGraba()->raiseClick();
            EXPECT_EQ(mensajes(), (std::vector<std::string>{"¿Desea sobreescribir el antigüo supuesto?", ido}));
            ASSERT_EQ(Cuenta(), 1);
            EXPECT_EQ(Lee(1).NombreSupuesto.str(), Relleno("X"));
            EXPECT_EQ(Lee(1).Numero, 5);
            // The overwrite round ends here; the load and delete rounds follow below.
            continue;
        }
        ui->modalActions.push_back([&](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            d.ListaSupuestos.userChoose(d.ListaSupuestos.findEntry("X"));
            borraFichero();
            if (accion == Accion::Borrar) d.BotonBorrar.userClick();
            else d.BotonCargar.userClick();
        });
        ui->modalActions.push_back([](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            EXPECT_EQ(d.ListaSupuestos.listCount(), 0);
            d.BotonCancelar.userClick();
        });
        v.BotonCarga()->raiseClick();
        const std::vector<std::string> esperados =
            accion == Accion::Borrar ? std::vector<std::string>{"¿Borrar el supuesto?", ido} : std::vector<std::string>{ido};
        EXPECT_EQ(mensajes(), esperados);
        // Neither the load nor the delete recreates the file.
        EXPECT_FALSE(std::filesystem::exists(carpeta_ / kFichero));
    }
}

struct CasoCorte {
    std::size_t bytes;  // what is left of the cut record 3
    bool borrado2;      // record 2 is deleted, free before the cut one
};

void PrintTo(const CasoCorte& c, std::ostream* os) { *os << c.bytes << (c.borrado2 ? "-bytes-2-borrado" : "-bytes"); }

class CorteTest : public SupuestosTest, public ::testing::WithParamInterface<CasoCorte> {};

TEST_P(CorteTest, UnUltimoRegistroCortadoNuncaSeVuelveUnSupuestoYSeAvisaUnaVez) {
    const CasoCorte c = GetParam();
    // The file is cut to two whole records plus c.bytes of record 3, C.
    Escribe({{" ", "A"}, {c.borrado2 ? "*" : " ", "B"}, {" ", "C"}});
    std::filesystem::resize_file(carpeta_ / kFichero, 2 * RegistroPrueba::kLongitud + c.bytes);
    VentanaPrueba v;
    v.Nombre.setText("Nuevo");
    v.Numero.setText("7");
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    EXPECT_EQ(mensajes(), std::vector<std::string>{"El fichero Prueba.nom tenía al final un supuesto incompleto, que no "
                                                   "puede cargarse; se ha marcado como borrado."});
    ASSERT_EQ(std::filesystem::file_size(carpeta_ / kFichero), 3 * RegistroPrueba::kLongitud);
    // With B live the new case is record 3, where the piece was; with B deleted it takes record 2,
    // and record 3 stays deleted.
    const long nuevo = c.borrado2 ? 2 : 3;
    EXPECT_EQ(Lee(nuevo).NombreSupuesto.str(), Relleno("Nuevo"));
    EXPECT_EQ(Lee(nuevo).Numero, 7);
    // Record 3 is not live only where the new case went to record 2.
    EXPECT_EQ(!Lee(3).vivo(), c.borrado2);

    // Told once: the file is whole again.
    ui->boxes.clear();
    v.Nombre.setText("Otro");
    Graba(v, [](GrabaSupuesto& d) { d.BotonGrabar.userClick(); });
    EXPECT_TRUE(mensajes().empty());
    // The second save gives no message and lands on the next record: 3 after a deleted B, 4
    // otherwise.
    EXPECT_EQ(Lee(c.borrado2 ? 3 : 4).NombreSupuesto.str(), Relleno("Otro"));
    CargaSupuesto d;
    d.Inicia(kFichero, RegistroPrueba::kLongitud, 1);
    std::vector<std::string> esperadas{"A", "B", "Nuevo", "Otro"};
    if (c.borrado2) esperadas.erase(esperadas.begin() + 1);
    // The list never shows C, and shows B only when it was live.
    EXPECT_EQ(Entradas(d.ListaSupuestos), esperadas);
}

INSTANTIATE_TEST_SUITE_P(Cortes, CorteTest,
                         ::testing::Values(CasoCorte{50, false},    // less than half: not counted
                                           CasoCorte{150, false},   // more than half: counted and listed
                                           CasoCorte{150, true}),  // an earlier free record takes the case
                         [](const ::testing::TestParamInfo<CasoCorte>& i) {
                             // Each instance is named by the byte count and whether B is deleted.
                             return std::to_string(i.param.bytes) + (i.param.borrado2 ? "ConUnBorradoAntes" : "");
                         });

// Copies that keep listing a big file, each listing overlapping another's, never leave it free of
// readers; a save that waits goes before their next listings and is done within its wait.
TEST_F(SupuestosTest, UnaGrabacionNoEsperaSinFinMientrasOtrasCopiasListan) {
    constexpr int kCopias = 6;
    constexpr int kRegistros = 5000;
    constexpr std::size_t kLongitud = 1046;
    {
        std::ofstream out(carpeta_ / kFichero, std::ios::binary);
        std::string registro(kLongitud, '\0');
        for (int i = 1; i <= kRegistros; ++i) {
            CabeceraSupuesto c;
            c.Estado = " ";
            c.NombreSupuesto = "Supuesto " + std::to_string(i);
            const auto bytes = plat::packRecord(c);
            // The packed header is copied over the start of the NUL-filled buffer, which is reused
            // for each record.
            std::copy(bytes.begin(), bytes.end(), registro.begin());
            out << registro;
        }
    }
    int listo[2];
    ASSERT_EQ(::pipe(listo), 0);
    const auto fin = carpeta_ / "fin";
    std::vector<pid_t> copias;
    for (int i = 0; i < kCopias; ++i)
        copias.push_back(Lanza([&] {
            // Each child lists under a shared lock until the fin file appears, throwing if a
            // listing comes up short; after its first listing it writes one byte to the pipe.
            for (bool primera = true; !std::filesystem::exists(fin); primera = false) {
                const plat::RecordFile f(kFichero, kLongitud);
                const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
                if (Supuestos::LeeCabeceras(f).size() < kRegistros) throw std::runtime_error("lista corta");
                if (primera && ::write(listo[1], "x", 1) != 1) throw std::runtime_error("tubo");
            }
        }));
    // One byte per child means all six are listing before any save starts.
    for (int i = 0; i < kCopias; ++i) {
        char c = 0;
        ASSERT_EQ(::read(listo[0], &c, 1), 1);
    }
    std::vector<std::uint8_t> registro(kLongitud, 0);
    for (int i = 0; i < 5; ++i) {
        CabeceraSupuesto c;
        c.Estado = " ";
        c.NombreSupuesto = "Nuevo " + std::to_string(i);
        const auto cabecera = plat::packRecord(c);
        std::copy(cabecera.begin(), cabecera.end(), registro.begin());
        const std::string nombre = c.NombreSupuesto.str();
        // Each save must get its turn while the readers keep listing, and must not throw.
        EXPECT_NO_THROW(Supuestos::AnadeRegistro(kFichero, kLongitud, registro, &nombre)) << i;
    }
    // Creating fin stops the readers; they are then joined, and the count must hold the five
    // additions.
    std::ofstream{fin};
    for (pid_t p : copias) Espera(p);
    ::close(listo[0]);
    ::close(listo[1]);
    EXPECT_EQ(plat::RecordFile(kFichero, kLongitud).count(), kRegistros + 5);
}

TEST_F(SupuestosTest, UnFicheroEnUsoPorOtraCopiaHaceEsperarYSiNoSeLiberaSeDice) {
    Escribe({{" ", "A"}});
    int listo[2], suelta[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(suelta), 0);
    // The other copy holds the file until told to let go.
    const pid_t otra = Lanza([&] {
        const plat::RecordFile f(kFichero, RegistroPrueba::kLongitud);
        const plat::FileLock lock(f, plat::FileLock::Mode::Exclusive);
        char c = 0;
        if (::write(listo[1], "x", 1) != 1 || ::read(suelta[0], &c, 1) != 1) throw std::runtime_error("tubo");
    });
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    RegistroPrueba r;
    r.NombreSupuesto = "B";
    try {
        // The append waits for the lock, then gives up with the in-use message and writes nothing.
        Supuestos::DatosAppendRegistro(kFichero, RegistroPrueba::kLongitud, r);
        ADD_FAILURE() << "written under another copy's lock";
    } catch (const plat::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "El fichero Prueba.nom está en uso por otra copia del programa. Inténtelo de nuevo.");
    }
    EXPECT_EQ(Cuenta(), 1);
    // Once told to let go, the child releases the lock and exits cleanly.
    ASSERT_EQ(::write(suelta[1], "x", 1), 1);
    Espera(otra);
    for (int fd : {listo[0], listo[1], suelta[0], suelta[1]}) ::close(fd);
}

// The writers that replace a stored case: by its name, by the number the dialog chose, and the
// rewrite of the case as this window loaded or saved it (the payroll print flow).
enum class Escritor { PorNombre, PorNumero, Reescritura };

struct CasoUltimo {
    Escritor escritor;
    std::size_t corte;  // bytes of a record cut after the last whole one; 0: none
};

std::string NombreDe(const CasoUltimo& c) {
    // Indexed by the enum's order, so the two must list the writers the same way.
    static const char* const kEscritores[] = {"PorNombre", "PorNumero", "Reescritura"};
    return kEscritores[static_cast<int>(c.escritor)] + std::string("Corte") + std::to_string(c.corte);
}
void PrintTo(const CasoUltimo& c, std::ostream* os) { *os << NombreDe(c); }

class UltimoTest : public SupuestosTest, public ::testing::WithParamInterface<CasoUltimo> {};

// The last record of the file overwritten under its name: it holds the new case, the file keeps its
// records (nothing appended, nothing cut), every record before it stays byte for byte, and no journal
// is left. A piece of a record cut after it is counted as the file's length says and never becomes a case.
TEST_P(UltimoTest, SobreescribirElUltimoRegistroNoAnadeNiCortaNada) {
    const CasoUltimo c = GetParam();
    constexpr std::size_t kL = RegistroPrueba::kLongitud;
    constexpr long kN = 4;
    // Five rows, then the file is cut to four whole records plus c.corte bytes of the fifth;
    // record 2 is deleted, and record 4, Ultimo, is the last whole one.
    Escribe({{" ", "Ana"}, {"*", "Borrado"}, {" ", "Luis"}, {" ", "Ultimo"}, {" ", "Cortado"}});
    std::filesystem::resize_file(carpeta_ / kFichero, kN * kL + c.corte);
    const std::string antes = Contenido();
    const std::string ultimo = antes.substr((kN - 1) * kL, kL);

    RegistroPrueba nuevo;
    nuevo.Estado = " ";
    nuevo.NombreSupuesto = "Ultimo";
    nuevo.Nombre = "Ultimo";
    nuevo.Dato = "nuevo";
    nuevo.Numero = 9;
    std::vector<std::uint8_t> bytes = plat::packRecord(nuevo);
    bytes.resize(kL, 0);
    switch (c.escritor) {
        case Escritor::PorNombre:
            // By name: 0 leaves the writer to find the record, and it must return 4.
            EXPECT_EQ(Supuestos::GrabaRegistro(kFichero, kL, 0, bytes), kN);
            break;
        case Escritor::PorNumero:
            // By number: record 4, checked against the name.
            EXPECT_EQ(Supuestos::GrabaRegistro(kFichero, kL, kN, bytes, &nuevo.NombreSupuesto), kN);
            break;
        case Escritor::Reescritura: {
            // The rewrite gets record 4 with its bytes as loaded, along with the new bytes.
            Supuestos::Ubicacion cargado(kN, std::vector<std::uint8_t>(ultimo.begin(), ultimo.end()), kL);
            Supuestos::ReescribeRegistro(kFichero, kL, cargado, bytes);
            break;
        }
    }

    const std::string despues = Contenido();
    ASSERT_GE(despues.size(), kN * kL);
    // Only with no cut piece are the messages expected empty and the file length exact.
    if (c.corte == 0) {
        EXPECT_EQ(despues.size(), kN * kL);
        EXPECT_TRUE(mensajes().empty()) << ::testing::PrintToString(mensajes());
    }
    EXPECT_EQ(despues.substr(0, (kN - 1) * kL), antes.substr(0, (kN - 1) * kL));
    // Record 4 holds exactly the new bytes, and no journal is left.
    EXPECT_EQ(despues.substr((kN - 1) * kL, kL), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / (kFichero + "-journal")));

    CargaSupuesto d;
    d.Inicia(kFichero, kL, 1);
    // Only Ana, Luis and Ultimo are listed, so the cut piece never shows as a case.
    EXPECT_EQ(Entradas(d.ListaSupuestos), (std::vector<std::string>{"Ana", "Luis", "Ultimo"}));
    d.unload();
    const RegistroPrueba r = Lee(kN);
    EXPECT_EQ(r.Dato.str(), Relleno("nuevo", 20));
    EXPECT_EQ(r.Numero, 9);
}

INSTANTIATE_TEST_SUITE_P(Escritores, UltimoTest,
                         ::testing::Values(CasoUltimo{Escritor::PorNombre, 0}, CasoUltimo{Escritor::PorNumero, 0},
                                           CasoUltimo{Escritor::Reescritura, 0},
                                           // less than half a record: not counted, the last is still 4
                                           CasoUltimo{Escritor::PorNombre, 50}, CasoUltimo{Escritor::PorNumero, 50},
                                           CasoUltimo{Escritor::Reescritura, 50},
                                           // more than half: counted as a fifth record
                                           CasoUltimo{Escritor::PorNombre, 150}, CasoUltimo{Escritor::PorNumero, 150},
                                           CasoUltimo{Escritor::Reescritura, 150}),
                         [](const ::testing::TestParamInfo<CasoUltimo>& i) { return NombreDe(i.param); });

}  // namespace

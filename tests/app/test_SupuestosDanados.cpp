// Every calculator the same way: a damaged scenario record is not loaded, and a failed calculation
// shows no conclusions.
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/RegistraVentanas.h"
#include "benefits/DesempFrm.h"
#include "benefits/FamiliarFrm.h"
#include "benefits/IncapacidadTemporal.h"
#include "benefits/MaterFrm.h"
#include "benefits/NoConFrm.h"
#include "benefits/RiesgoEmbarazo.h"
#include "comun/Calculadoras.h"
#include "comun/Escenarios.h"
#include "disability/CapitFrm.h"
#include "disability/RegistroInvalidez.h"
#include "frame/CabeceraSupuesto.h"
#include "payroll/engine/RegistroNomina.h"
#include "pensions/PensionFrm.h"
#include "pensions/RegistroMuerte.h"
#include "platform/Clock.h"
#include "platform/RecordFile.h"
#include "shared/General.h"
#include "withholding/RegistroRetencion.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const plat::Date kFechaImposible(1e300);
const char* const kNoLeido = "No se ha podido leer el supuesto. ";

// Every control's value and visibility: what the user sees of the window.
std::vector<std::string> Estado(const plat::Form& f) {
    std::vector<std::string> r;
    for (const plat::Control* c : f.controls())
        r.push_back(c->name() + "(" + std::to_string(c->index()) + ")=" + c->valueText() + (c->visible() ? "" : " oculto"));
    return r;
}

std::vector<std::uint8_t> registroDe(const std::string& fichero, std::size_t longitud, long k) {
    return plat::RecordFile(fichero, longitud).read(k);
}

// A damage done to the good record 1 of `fichero`, written as record 2 "Dañado".
using Danio = std::function<void(const std::string& fichero, std::size_t longitud)>;

template <class R>
Danio Cambia(std::function<void(R&)> cambio) {
    return [cambio](const std::string& fichero, std::size_t longitud) {
        plat::RecordFile f(fichero, longitud);
        R r;
        f.get(1, r);
        cambio(r);
        r.NombreSupuesto = "Dañado";
        f.put(2, r);
    };
}

// The record cut short by the end of the file.
Danio Truncado() {
    return [](const std::string& fichero, std::size_t longitud) {
        plat::RecordFile f(fichero, longitud);
        std::vector<std::uint8_t> b = f.read(1);
        const auto nombre = plat::FixedText<80>("Dañado");
        std::copy(nombre.bytes().begin(), nombre.bytes().end(), b.begin() + 1);
        b.resize(longitud - 10);
        f.write(2, b);
        std::filesystem::resize_file(f.path(), 2 * longitud - 10);
    };
}

struct Ventana {
    const char* nombre;
    const char* fichero;
    std::size_t longitud;
    const char* campoNombre;
    std::vector<std::pair<const char*, Danio>> danios;
};

std::vector<Ventana> Ventanas() {
    using IT = RegistroIncapacidadTemporal;
    return {
        {"ILTFrm", "ILT.nom", IT::Longitud, "Nombre",
         {{"fecha", Cambia<IT>([](IT& r) { r.fAlta = kFechaImposible; })},
          {"importe", Cambia<IT>([](IT& r) { r.Bccant = kNaN; })},
          {"lista", Cambia<IT>([](IT& r) { r.Situacion = 166; })},
          {"truncado", Truncado()}}},
        {"MaterFrm", "Mater.nom", RegistroMaternidad::Longitud, "Nombre",
         {{"fecha", Cambia<RegistroMaternidad>([](auto& r) { r.f1 = kFechaImposible; })},
          {"importe", Cambia<RegistroMaternidad>([](auto& r) { r.B12 = kNaN; })},
          {"lista", Cambia<RegistroMaternidad>([](auto& r) { r.DM = 2; })},
          {"truncado", Truncado()}}},
        {"RiesgoEmbarazo", "RiesgoEm.nom", RegistroRiesgoEmbarazo::Longitud, "Nombre",
         {{"fecha", Cambia<RegistroRiesgoEmbarazo>([](auto& r) { r.f2 = plat::Date(-1e9); })},
          {"importe", Cambia<RegistroRiesgoEmbarazo>([](auto& r) { r.Bact = 1e300; })},
          {"lista", Cambia<RegistroRiesgoEmbarazo>([](auto& r) { r.Situacion = -2; })},
          {"truncado", Truncado()}}},
        {"FamiliarFrm", "Familiar.nom", RegistroProteccionFamiliar::Longitud, "Nombre",
         {{"cuenta", Cambia<RegistroProteccionFamiliar>([](auto& r) { r.Hijos = 2000000000; })},
          {"importe", Cambia<RegistroProteccionFamiliar>([](auto& r) { r.Ingresos2 = kNaN; })},
          {"nacimientos", Cambia<RegistroProteccionFamiliar>([](auto& r) { r.HijosParto = 11; })},
          {"truncado", Truncado()}}},
        {"DesempFrm", "desemp.nom", RegistroDesempleo::Longitud, "Nombre",
         {{"fecha", Cambia<RegistroDesempleo>([](auto& r) { r.fIni = kFechaImposible; })},
          {"importe", Cambia<RegistroDesempleo>([](auto& r) { r.Suma = -50; })},
          {"casilla", Cambia<RegistroDesempleo>([](auto& r) { r.Parcial = 7; })},
          {"truncado", Truncado()}}},
        {"NoConFrm", "nocont.nom", RegistroNoContributiva::Longitud, "Nombre",
         {{"fecha", Cambia<RegistroNoContributiva>([](auto& r) { r.FechaNac = plat::Date(kNaN); })},
          {"importe", Cambia<RegistroNoContributiva>([](auto& r) { r.Renta = kNaN; })},
          {"cuenta", Cambia<RegistroNoContributiva>([](auto& r) { r.NumMiembros = 100; })},
          {"truncado", Truncado()}}},
        {"InvaFrm", "invalid.nom", RegistroInvalidez::Longitud, "InvaNombre",
         {{"fecha", Cambia<RegistroInvalidez>([](auto& r) { r.FechaInv = kFechaImposible; })},
          {"importe", Cambia<RegistroInvalidez>([](auto& r) { r.UltimaBase = kNaN; })},
          {"lista", Cambia<RegistroInvalidez>([](auto& r) { r.Grado = 166; })},
          {"base", Cambia<RegistroInvalidez>([](auto& r) { r.Bases[5] = -kNaN; })},
          {"fin del periodo", Cambia<RegistroInvalidez>([](auto& r) { r.PerHasta[4] = "16-06-2005"; })},
          {"truncado", Truncado()}}},
        {"CapitFrm", "Capit.nom", RegistroCapitalizacion::Longitud, "Nombre",
         {{"fecha", Cambia<RegistroCapitalizacion>([](auto& r) { r.Edad = kFechaImposible; })},
          {"importe", Cambia<RegistroCapitalizacion>([](auto& r) { r.Capital = kNaN; })},
          {"lista", Cambia<RegistroCapitalizacion>([](auto& r) { r.Situacion = 4; })},
          {"truncado", Truncado()}}},
        {"PensionFrm", "jubila.nom", RegistroJubilacion::Longitud, "JubiNombre",
         {{"fecha", Cambia<RegistroJubilacion>([](auto& r) { r.FechaJub = kFechaImposible; })},
          {"importe", Cambia<RegistroJubilacion>([](auto& r) { r.Bases[3] = kNaN; })},
          {"lista", Cambia<RegistroJubilacion>([](auto& r) { r.Regimen = 6; })},
          {"fin del periodo", Cambia<RegistroJubilacion>([](auto& r) { r.PerDesde[0] = "01-01-1990", r.PerHasta[0] = "31-05-2025"; })},
          {"truncado", Truncado()}}},
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre",
         {{"fecha", Cambia<RegistroMuerte>([](auto& r) { r.FechaMuerte = kFechaImposible; })},
          {"importe", Cambia<RegistroMuerte>([](auto& r) { r.UltimaBase = kNaN; })},
          {"lista", Cambia<RegistroMuerte>([](auto& r) { r.Situacion = 10; })},
          {"fin del periodo", Cambia<RegistroMuerte>([](auto& r) { r.PerHasta[5] = "16-6-2005"; })},
          {"truncado", Truncado()}}},
        {"RetIrpfFrm", "RIRPF.nom", RegistroRetencion::Longitud, "Nombre",
         {{"importe", Cambia<RegistroRetencion>([](auto& r) { r.Retribuciones = kNaN; })},
          {"lista", Cambia<RegistroRetencion>([](auto& r) { r.SituacionFamiliar = 4; })},
          {"familia", Cambia<RegistroRetencion>([](auto& r) { r.Descendientes[0].Grado = 9; })},
          {"truncado", Truncado()}}},
        {"NominaFrm", "nominas.nom", RegistroNomina::Longitud, "NomiNombre",
         {{"fecha", Cambia<RegistroNomina>([](auto& r) { r.FechaAlta = "45-13-2005"; })},
          {"importe", Cambia<RegistroNomina>([](auto& r) { r.Importe[2] = kNaN; })},
          {"lista", Cambia<RegistroNomina>([](auto& r) { r.Mes = 12; })},
          {"truncado", Truncado()}}},
    };
}


TEST_F(Calculadoras, UnRegistroDanadoNoSeCargaYLaVentanaQuedaComoEstaba) {
    for (const Ventana& c : Ventanas()) {
        for (const auto& [que, danio] : c.danios) {
            std::filesystem::remove(carpeta_ / c.fichero);
            auto v = Abre(c.nombre);
            ASSERT_TRUE(v) << c.nombre;
            auto* nombre = dynamic_cast<plat::TextBox*>(v->find(c.campoNombre));
            ASSERT_NE(nombre, nullptr) << c.nombre;
            nombre->setText("Bueno");
            Graba(*ui, *v, "Bueno");
            danio(c.fichero, c.longitud);
            nombre->setText("Otro caso");
            const auto antes = Estado(*v);
            ui->boxes.clear();
            Carga(*ui, *v, "Dañado");
            ASSERT_EQ(mensajes().size(), 1u) << c.nombre << " " << que;
            EXPECT_TRUE(mensajes()[0].starts_with(kNoLeido)) << c.nombre << " " << que << ": " << mensajes()[0];
            EXPECT_GT(mensajes()[0].size(), std::string(kNoLeido).size()) << "the reason is given";
            EXPECT_EQ(Estado(*v), antes) << c.nombre << " " << que;
            // The good record still loads.
            ui->boxes.clear();
            Carga(*ui, *v, "Bueno");
            EXPECT_EQ(mensajes(), std::vector<std::string>{}) << c.nombre << " " << que;
            EXPECT_EQ(nombre->text(), "Bueno") << c.nombre << " " << que;
            v->unload();
        }
    }
}

// Only a live record is a case. A record of NULs (what a crash leaves when the file's length reached the
// disk and its data did not) or of garbage is neither listed nor loaded, and new cases take its place.
TEST_F(Calculadoras, SoloUnRegistroVivoEsUnSupuesto) {
    const auto listado = [this](VentanaCalculo& v) {
        std::vector<std::string> nombres;
        ui->modalActions.push_back([&nombres](plat::Form& f) {
            auto& d = dynamic_cast<CargaSupuesto&>(f);
            for (int i = 0; i < d.ListaSupuestos.listCount(); ++i) nombres.push_back(General::SinBlancos(d.ListaSupuestos.list(i)));
            d.BotonCancelar.userClick();
        });
        v.BotonCarga()->userClick();
        return nombres;
    };
    for (const Ventana& c : Ventanas()) {
        std::filesystem::remove(carpeta_ / c.fichero);
        auto v = Abre(c.nombre);
        ASSERT_TRUE(v) << c.nombre;
        auto& nombre = dynamic_cast<plat::TextBox&>(*v->find(c.campoNombre));
        nombre.setText("Bueno");
        Graba(*ui, *v, "Bueno");
        std::vector<std::uint8_t> basura(c.longitud);
        for (std::size_t i = 0; i < basura.size(); ++i) basura[i] = static_cast<std::uint8_t>(i * 37 + 11);
        std::vector<std::uint8_t> estadoNul = registroDe(c.fichero, c.longitud, 1);
        estadoNul[0] = '\0';  // a whole case but for its state
        {
            plat::RecordFile f(c.fichero, c.longitud);
            f.write(2, std::vector<std::uint8_t>(c.longitud, 0));
            f.write(3, basura);
            f.write(4, estadoNul);
        }
        ui->boxes.clear();
        EXPECT_EQ(listado(*v), std::vector<std::string>{"Bueno"}) << c.nombre;
        for (const char* n : {"Nuevo", "Otro", "Tercero"}) {
            nombre.setText(n);
            Graba(*ui, *v, n);
        }
        EXPECT_EQ(mensajes(), std::vector<std::string>{}) << c.nombre;
        const plat::RecordFile f(c.fichero, c.longitud);
        ASSERT_EQ(f.count(), 4) << c.nombre;
        for (long k = 1; k <= 4; ++k) {
            CabeceraSupuesto cabecera;
            f.get(k, cabecera);
            EXPECT_TRUE(cabecera.vivo()) << c.nombre << " " << k;
        }
        EXPECT_EQ(listado(*v), (std::vector<std::string>{"Bueno", "Nuevo", "Otro", "Tercero"})) << c.nombre;
        v->unload();
    }
}

// What the load rules take as it comes: the record loads and the window shows it as they say.
struct Admitido {
    const char* ventana;
    const char* fichero;
    std::size_t longitud;
    const char* campoNombre;
    Danio cambio;
    std::vector<std::pair<std::string, std::string>> muestra;  // control (name or name(i)) and its value
};

TEST_F(Calculadoras, LoQueLasReglasDeCargaAdmitenSeCarga) {
    using Jub = RegistroJubilacion;
    using Mat = RegistroMaternidad;
    using Fam = RegistroProteccionFamiliar;
    const Admitido casos[] = {
        // A period start without its end, and texts that are no dates: empty boxes.
        {"PensionFrm", "jubila.nom", Jub::Longitud, "JubiNombre",
         Cambia<Jub>([](auto& r) { r.PerDesde[2] = "01-01-1970", r.PerDesde[3] = "32-13-2005"; }),
         {{"JubiPerDesde(2)", "01-01-1970"}, {"JubiPerHasta(2)", ""}, {"JubiPerDesde(3)", ""}}},
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre",
         Cambia<RegistroMuerte>([](auto& r) { r.PerDesde[1] = "01-01-2001", r.PerHasta[1] = "31-02-2001"; }),
         {{"MuertePerDesde(1)", "01-01-2001"}, {"MuertePerHasta(1)", ""}}},
        {"InvaFrm", "invalid.nom", RegistroInvalidez::Longitud, "InvaNombre",
         Cambia<RegistroInvalidez>([](auto& r) { r.PerDesde[0] = "1-1-197"; }), {{"InvaPerHasta(0)", ""}}},
        // A period that ends on the day of the event.
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre",
         Cambia<RegistroMuerte>([](auto& r) {
             r.FechaMuerte = plat::Date::fromYmd(2005, 3, 10), r.PerDesde[0] = "01-01-2004", r.PerHasta[0] = "10-03-2005";
         }),
         {{"MuertePerHasta(0)", "10-03-2005"}}},
        // The reduced working day holding 2: unchecked, its panel hidden.
        {"MaterFrm", "Mater.nom", Mat::Longitud, "Nombre", Cambia<Mat>([](auto& r) { r.jtpcnd = 2; }),
         {{"jtpcnd", "0"}, {"jtp", "oculto"}}},
        // A benefit type outside the list: the nearest item.
        {"FamiliarFrm", "Familiar.nom", Fam::Longitud, "Nombre", Cambia<Fam>([](auto& r) { r.Ayuda = 7; }),
         {{"Ayuda", "2. Prestación por nacimiento de hijo(s)"}}},
        {"FamiliarFrm", "Familiar.nom", Fam::Longitud, "Nombre", Cambia<Fam>([](auto& r) { r.Ayuda = -3; }),
         {{"Ayuda", "1. Prestación por hijo a cargo"}}},
        // The payroll's texts load as stored.
        {"NominaFrm", "nominas.nom", RegistroNomina::Longitud, "NomiNombre",
         Cambia<RegistroNomina>([](auto& r) { r.FechaBaja = "31-02-2005", r.FechaInicioVacaciones = "01-01-1075"; }),
         {{"NomiFechaBaja", "31-02-2005"}, {"NomiFVac1", "01-01-1075"}}},
    };
    for (const Admitido& c : casos) {
        std::filesystem::remove(carpeta_ / c.fichero);
        auto v = Abre(c.ventana);
        ASSERT_TRUE(v) << c.ventana;
        dynamic_cast<plat::TextBox&>(*v->find(c.campoNombre)).setText("Bueno");
        Graba(*ui, *v, "Bueno");
        c.cambio(c.fichero, c.longitud);
        ui->boxes.clear();
        Carga(*ui, *v, "Dañado");
        EXPECT_EQ(mensajes(), std::vector<std::string>{}) << c.ventana;
        for (const auto& [control, valor] : c.muestra) {
            const auto parentesis = control.find('(');
            const plat::Control* ctl =
                parentesis == std::string::npos
                    ? v->find(control)
                    : v->find(control.substr(0, parentesis), std::stoi(control.substr(parentesis + 1)));
            ASSERT_NE(ctl, nullptr) << control;
            EXPECT_EQ(valor == "oculto" ? (ctl->visible() ? "visible" : "oculto") : ctl->valueText(), valor)
                << c.ventana << " " << control;
        }
        v->unload();
    }
}

// A load fault names its one field.
TEST_F(Calculadoras, UnFalloDeCargaNombraSuCampo) {
    struct Caso {
        const char* ventana;
        const char* fichero;
        std::size_t longitud;
        const char* campoNombre;
        Danio danio;
        const char* mensaje;
    };
    using Fam = RegistroProteccionFamiliar;
    using Cap = RegistroCapitalizacion;
    const Caso casos[] = {
        {"FamiliarFrm", "Familiar.nom", Fam::Longitud, "Nombre", Cambia<Fam>([](auto& r) { r.Ingresos = -5; }),
         "El dato \"Ingresos totales anuales\" no es un número entre 0 y 99999999."},
        {"FamiliarFrm", "Familiar.nom", Fam::Longitud, "Nombre", Cambia<Fam>([](auto& r) { r.Ingresos2 = 1e9; }),
         "El dato \"Ingresos totales anuales de la unidad familiar\" no es un número entre 0 y 99999999."},
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre",
         Cambia<RegistroMuerte>([](auto& r) { r.Familiares = 26; }),
         "El dato \"Nº familiares con derecho a pensión\" no es un número entre 0 y 25."},
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre",
         Cambia<RegistroMuerte>([](auto& r) { r.Fami2 = 26; }),
         "El dato \"Nº familiares derecho a subsidio\" no es un número entre 0 y 25."},
        {"CapitFrm", "Capit.nom", Cap::Longitud, "Nombre", Cambia<Cap>([](auto& r) { r.Dias1 = -1; }),
         "El dato \"Días casado con el/la primer/a viudo/a\" no es un número entre 0 y 99999999."},
        {"CapitFrm", "Capit.nom", Cap::Longitud, "Nombre", Cambia<Cap>([](auto& r) { r.Dias2 = -1; }),
         "El dato \"Días segundo/a\" no es un número entre 0 y 99999999."},
        // A period that ends after the event of its case: its row and both dates.
        {"PensionFrm", "jubila.nom", RegistroJubilacion::Longitud, "JubiNombre",
         Cambia<RegistroJubilacion>([](auto& r) { r.PerDesde[0] = "01-01-1990", r.PerHasta[0] = "31-05-2025"; }),
         "La fecha de fin del periodo 1 (31-05-2025) es posterior a la fecha efectiva de la jubilación (15-06-2005)."},
        {"MuerteFrm", "muerte.nom", RegistroMuerte::Longitud, "MuerteNombre", Cambia<RegistroMuerte>([](auto& r) {
             r.FechaMuerte = plat::Date::fromYmd(2005, 3, 10), r.PerDesde[1] = "01-01-2004", r.PerHasta[1] = "31-12-2025";
         }),
         "La fecha de fin del periodo 2 (31-12-2025) es posterior a la fecha de fallecimiento del causante (10-03-2005)."},
        {"InvaFrm", "invalid.nom", RegistroInvalidez::Longitud, "InvaNombre", Cambia<RegistroInvalidez>([](auto& r) {
             r.FechaInv = plat::Date::fromYmd(2005, 6, 1), r.PerDesde[0] = "01-01-1985", r.PerHasta[0] = "02-06-2005";
         }),
         "La fecha de fin del periodo 1 (02-06-2005) es posterior a la fecha del dictamen médico (01-06-2005)."},
    };
    for (const Caso& c : casos) {
        std::filesystem::remove(carpeta_ / c.fichero);
        auto v = Abre(c.ventana);
        ASSERT_TRUE(v) << c.ventana;
        dynamic_cast<plat::TextBox&>(*v->find(c.campoNombre)).setText("Bueno");
        Graba(*ui, *v, "Bueno");
        c.danio(c.fichero, c.longitud);
        ui->boxes.clear();
        Carga(*ui, *v, "Dañado");
        EXPECT_EQ(mensajes(), std::vector<std::string>{std::string(kNoLeido) + c.mensaje}) << c.ventana;
        v->unload();
    }
}

// One calculation made to fail in each window: the failing box named, no conclusions, neither picture, the
// box's screen in front (screen 0 for a box the case hides), and nothing to print: the calculators ask for
// the calculation. FamiliarFrm and NoConFrm have no row: every box they read is bounded,
// an empty one counts as 0 and they read no data file, so nothing a user enters makes them fail. PensionFrm
// and MuerteFrm have none either: a period start with no end takes the start as its end on the arrow, and
// the arrows refuse the rest.
struct Fallo {
    const char* ventana;
    std::function<void(VentanaCalculo&)> calcula;  // a failing entry, then the arrows to the conclusions
    const char* mensaje;
    int pantalla = 0;
    std::vector<const char*> imprime = {"BotonPrint"};  // the clicks that print; none where nothing prints
};

void Texto(VentanaCalculo& v, const char* campo, const char* texto, int indice = -1) {
    dynamic_cast<plat::TextBox&>(*v.find(campo, indice)).setText(texto);
}
void Flechas(VentanaCalculo& v, std::initializer_list<const char*> flechas) {
    for (const char* f : flechas) v.Navegacion(f).userClick();
}
// The screen in front: the highest of those shown.
int Delante(VentanaCalculo& v) {
    int delante = -1;
    for (int i : v.Pantallas().indexes())
        if (v.Pantallas()[i].visible() && (delante < 0 || v.Pantallas()[i].zPosition() > v.Pantallas()[delante].zPosition()))
            delante = i;
    return delante;
}

TEST_F(Calculadoras, UnCalculoFallidoTerminaIgualEnCadaVentana) {
    const Fallo fallos[] = {
        {"ILTFrm", [](auto& v) { Texto(v, "Bccant", ""), Flechas(v, {"Siguiente"}); },
         "El dato \"Base de cotización por C. Comunes, en el mes anterior al de la baja\" no es un número."},
        {"MaterFrm", [](auto& v) { Texto(v, "Bccant", ""), Flechas(v, {"Siguiente"}); },
         "El dato \"Base de cotización por Contingencias Comunes, en el mes anterior al inicio del descanso\" no es "
         "un número."},
        {"RiesgoEmbarazo", [](auto& v) { Texto(v, "Bccant", ""), Flechas(v, {"Siguiente"}); },
         "El dato \"Base de cotización en el mes anterior al de la baja\" no es un número."},
        {"DesempFrm", [](auto& v) { Texto(v, "Edad", "30"), Texto(v, "Dias", ""), Flechas(v, {"Siguiente"}); },
         "El dato \"Días cotizados en los 6 años anteriores\" no es un número."},
        // A base that is no number: refused on its box, whose refusal stops the print too.
        {"CapitFrm", [](auto& v) { Texto(v, "Capital", "abc"), Flechas(v, {"Siguiente"}); },
         "El número no es correcto. Debe introducir un número entre 0 y 99999999", 0, {}},
        // A new case's base left at 0.
        {"InvaFrm", [](auto& v) { Flechas(v, {"InvaSig0"}); },
         "El dato \"Última base reguladora DIARIA para I.T.\" no es un número entre 0,01 y 99999999."},
        {"RetIrpfFrm",
         [](auto& v) {
             Texto(v, "AñoNacimiento", "1970");
             Texto(v, "BaseA", "");
             Flechas(v, {"Siguiente0", "Siguiente1"});
         },
         "El dato \"Base retención anterior\" no es un número."},
        // An emptied settlement amount: the case cannot be collected. Its box, focused, shows its amount for
        // editing as "0,00", so the print then calculates.
        {"NominaFrm", [](auto& v) { Texto(v, "NomiFImpVac", ""), Flechas(v, {"NomiSig0"}); },
         "El dato \"Salario real\" no es un número.", 2, {}},
        // A net pay whose gross pay would overflow: past its box's limits, within which no net pay overflows.
        {"LiquidosFrm",
         [](auto& v) {
             Texto(v, "AñoNacimiento", "1970");
             Texto(v, "LiquidosLiquido", std::string(308, '9').c_str());
             v.find("LiquidosCalcular")->userClick();
         },
         "El número no es correcto. Debe introducir un número entre 0 y 99999999", 0, {}},
    };
    for (const Fallo& f : fallos) {
        auto v = Abre(f.ventana);
        ASSERT_TRUE(v) << f.ventana;
        ui->boxes.clear();
        f.calcula(*v);
        const std::vector<std::string> delCalculo = mensajes();
        EXPECT_EQ(delCalculo, std::vector<std::string>{f.mensaje}) << f.ventana;
        EXPECT_FALSE(v->Resultado) << f.ventana;
        if (v->find("Ok")) {
            EXPECT_FALSE(v->Ok().visible()) << f.ventana;
            EXPECT_FALSE(v->Mal().visible()) << f.ventana;
        }
        if (v->PantallaConclusiones() >= 0) {
            EXPECT_EQ(v->Conclusion().text(), "") << f.ventana;
        }
        EXPECT_EQ(Delante(*v), f.pantalla) << f.ventana;
        if (!f.imprime.empty()) {
            ui->boxes.clear();
            for (const char* c : f.imprime) v->find(c)->userClick();
            EXPECT_TRUE(ui->documents.empty()) << f.ventana;
            EXPECT_EQ(mensajes(), std::vector<std::string>{VentanaCalculo::SinCalcular}) << f.ventana;
            EXPECT_EQ(Delante(*v), f.pantalla) << f.ventana;
        }
        v->unload();
    }
}

}  // namespace

namespace {

// Every scenario record packs to its declared length, the shared header first.
template <class R>
void CompruebaDisposicion(const char* nombre) {
    R r;
    r.Estado = "*";
    r.NombreSupuesto = "Supuesto";
    r.Nombre = "Persona";
    const std::vector<std::uint8_t> b = plat::packRecord(r);
    EXPECT_EQ(b.size(), R::Longitud) << nombre;
    ASSERT_GE(b.size(), 161u) << nombre;
    EXPECT_EQ(std::string(b.begin(), b.begin() + 9), "*Supuesto") << nombre;
    EXPECT_EQ(std::string(b.begin() + 81, b.begin() + 88), "Persona") << nombre;
    R leido;
    plat::unpackRecord(b, leido);
    EXPECT_EQ(plat::packRecord(leido), b) << nombre;
}

TEST(Registros, CadaRegistroOcupaSuLongitudConLaCabeceraAlPrincipio) {
    CompruebaDisposicion<RegistroIncapacidadTemporal>("ILT.nom");
    CompruebaDisposicion<RegistroMaternidad>("Mater.nom");
    CompruebaDisposicion<RegistroRiesgoEmbarazo>("RiesgoEm.nom");
    CompruebaDisposicion<RegistroProteccionFamiliar>("Familiar.nom");
    CompruebaDisposicion<RegistroDesempleo>("desemp.nom");
    CompruebaDisposicion<RegistroNoContributiva>("nocont.nom");
    CompruebaDisposicion<RegistroInvalidez>("invalid.nom");
    CompruebaDisposicion<RegistroCapitalizacion>("Capit.nom");
    CompruebaDisposicion<RegistroJubilacion>("jubila.nom");
    CompruebaDisposicion<RegistroMuerte>("muerte.nom");
    CompruebaDisposicion<RegistroRetencion>("RIRPF.nom");
    CompruebaDisposicion<RegistroNomina>("nominas.nom");
}

}  // namespace

namespace {

// The examples shipped with the program pass the load rules.
template <class R>
void CompruebaEjemplos(const char* fichero) {
    const plat::RecordFile f((std::filesystem::path(CALC_DATA_DIR) / fichero).string(), R::Longitud);
    ASSERT_GT(f.count(), 0) << fichero;
    for (long k = 1; k <= f.count(); ++k) {
        R r;
        EXPECT_NO_THROW(f.getChecked(k, r)) << fichero << " " << k;
    }
}

TEST(Registros, LosEjemplosEntregadosSeCargan) {
    CompruebaEjemplos<RegistroCapitalizacion>("Capit.nom");
    CompruebaEjemplos<RegistroMuerte>("muerte.nom");
    CompruebaEjemplos<RegistroNoContributiva>("nocont.nom");
}

}  // namespace

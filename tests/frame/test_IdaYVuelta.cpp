// What the program saves it loads again: values a user can type into each window's boxes, the boxes'
// limits included, saved as they stand (the box never left) and loaded back field for field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/RegistraVentanas.h"
#include "comun/Calculadoras.h"
#include "comun/Escenarios.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/MsgBox.h"
#include "platform/RecordFile.h"
#include "platform/Regional.h"
#include "shared/General.h"

namespace {

enum class Tipo {
    Cuenta,       // digits only, a whole number
    Importe,      // an amount with up to two decimals
    Periodo,      // a period date: a text that is not a date loads as an empty box
    InicioTrasNacimiento,  // a period start, as Periodo, of a window that refuses one before the birth
    FinHastaElHecho,       // a period end, as Periodo: every window refuses one after its event
    FechaTexto,   // a date text that loads re-written when it reads as a date, as typed otherwise
    TextoComoEs,  // a date text that loads as stored
};

struct Campo {
    const char* nombre;
    int indice;  // -1: not in an array
    Tipo tipo;
    double minimo = 0;
    double maximo = 0;
};

struct Calculadora {
    const char* nombre;
    const char* campoNombre;
    std::vector<Campo> campos;
};

// Rows 0..n-1 of a period pair.
void Periodos(std::vector<Campo>& c, const char* desde, const char* hasta, int filas, bool conNacimiento) {
    for (int i = 0; i < filas; ++i) {
        c.push_back({desde, i, conNacimiento ? Tipo::InicioTrasNacimiento : Tipo::Periodo});
        c.push_back({hasta, i, Tipo::FinHastaElHecho});
    }
}

std::vector<Calculadora> Ventanas() {
    const auto C = [](const char* n, double lo, double hi, int i = -1) { return Campo{n, i, Tipo::Cuenta, lo, hi}; };
    const auto I = [](const char* n, double lo, double hi, int i = -1) { return Campo{n, i, Tipo::Importe, lo, hi}; };
    std::vector<Calculadora> v = {
        {"ILTFrm", "Nombre",
         {I("Bccant", 0, 99999999), I("Batant", 0, 99999999), C("He", 0, 99999999), C("He12", 0, 99999999),
          I("Bact", 0, 99999999), I("IExtra", 0, 99999999), C("Prev", 0, 99999999), C("D12", 0, 99999999),
          I("B12", 0, 99999999), C("HorasAno", 0, 1826), C("Extra", 0, 9)}},
        {"MaterFrm", "Nombre", {I("Bccant", 0, 999999), I("B12", 0, 999999), C("D12", 0, 1826), C("ptp", 0, 100)}},
        {"RiesgoEmbarazo", "Nombre",
         {I("Bccant", 0, 99999999), I("Bact", 0, 99999999), I("IExtra", 0, 99999999), I("B12", 0, 99999999),
          C("Extra", 0, 9), C("D12", 0, 1826)}},
        {"FamiliarFrm", "Nombre",
         {C("Hijos", 0, 20), C("HMin1", 0, 20), C("HMin2", 0, 20), C("HMin3", 0, 20), I("Ingresos", 0, 99999999),
          I("Ingresos2", 0, 99999999), C("HijosParto", 0, 10), C("TotalHijos", 0, 20)}},
        {"DesempFrm", "Nombre",
         {C("Edad", 1, 99), C("Dias", 0, 9999), C("Hijos", 0, 20), C("Horas", 1, 39), I("Suma", 0, 999999)}},
        {"NoConFrm", "Nombre",
         {C("Estancia", 0, 99), C("NumMiembros", 1, 99), C("NumBenef", 0, 99), I("Renta", 0, 99999999),
          I("RenBene", 0, 99999999), I("RGlobal", 0, 99999999)}},
        {"InvaFrm", "InvaNombre",
         {I("InvaUltimaBase", 0, 99999999), C("HorasTP", 0, 99999999), C("HorasTP10", 0, 99999999),
          I("InvaSumaBases", 0, 999999999)}},
        {"CapitFrm", "Nombre", {I("Capital", 0, 99999999), C("Dias1", 1, 99999999), C("Dias2", 1, 99999999)}},
        {"PensionFrm", "JubiNombre",
         {I("JubiBaseActual", 0, 999999), I("JubiSumaBases", 0, 99999999), C("JubiRedJor", 0, 999999999),
          C("HorasTP", 0, 99999999), C("HorasTP15", 0, 99999999), I("JubiBase", 0, 999999, 1),
          I("JubiBase", 0, 999999, 196)}},
        {"MuerteFrm", "MuerteNombre",
         {C("MuerteEdadViuda", 0, 120), C("MuerteHijos", 0, 25), C("MuerteFamiliares", 0, 25),
          C("MuerteFami2", 0, 25), I("MuerteUltimaBase", 0, 999999999)}},
        {"RetIrpfFrm", "Nombre",
         {C("AñoNacimiento", 1900, 2005), I("Retribuciones", 0, 99999999), I("Reducciones", 0, 99999999),
          I("Gastos", 0, 99999999), I("Pension", 0, 99999999), I("Anualidades", 0, 99999999),
          I("RetribucionAcumulada", 0, 99999999), I("RetencionAcumulada", 0, 99999999),
          I("RetencionInicial", 0, 99999999), I("BaseA", 0, 99999999), C("TipoA", 0, 100)}},
        {"NominaFrm", "NomiNombre",
         {{"NomiFechaBaja", -1, Tipo::TextoComoEs}, {"NomiFechaExtra1", -1, Tipo::FechaTexto},
          {"NomiFechaExtra2", -1, Tipo::FechaTexto}, {"NomiFVac1", -1, Tipo::FechaTexto},
          {"NomiFVac2", -1, Tipo::FechaTexto}, {"NomiFFec1", 0, Tipo::FechaTexto}, {"NomiFFec2", 3, Tipo::FechaTexto},
          C("NomiFechaInci1", 0, 99, 0), C("NomiFechaInci2", 0, 99, 1), I("NomiImporte", 0, 99999999, 0),
          I("NomiPagaExtra", 0, 99999999, 1), I("NomiPromedio6Meses", 0, 99999999), C("NomiFImpVac", 0, 99999),
          I("NomiFImporte", 0, 99999, 2)}},
    };
    Periodos(v[6].campos, "InvaPerDesde", "InvaPerHasta", 6, true);
    Periodos(v[8].campos, "JubiPerDesde", "JubiPerHasta", 10, true);
    Periodos(v[9].campos, "MuertePerDesde", "MuertePerHasta", 6, false);
    return v;
}

std::string Entero(double n) { return plat::Regional::numberText(n); }

// The texts a user may leave in a box: first its edges (the limit read as a 4-byte float, the limit
// with decimals the box does not read), then values drawn at random.
class Tecleo {
public:
    explicit Tecleo(unsigned semilla) : azar_(semilla) {}

    std::string Texto(const Campo& c, int vuelta) {
        switch (c.tipo) {
            case Tipo::Cuenta:
            case Tipo::Importe: return Numero(c, vuelta);
            case Tipo::InicioTrasNacimiento: {
                // Every birth a picker shows comes after 1075: such a start is refused, not saved.
                const std::string t = Fecha(vuelta);
                return t == "01-01-1075" ? "01-01-1975" : t;
            }
            case Tipo::FinHastaElHecho: {
                // The event of every case is today's date: a later end is refused, not saved; it ends on
                // the event instead, which is no fault.
                const std::string t = Fecha(vuelta);
                const auto d = plat::parseDate(t);
                const plat::Date hoy = plat::Clock::today();
                return d && d->serial() > hoy.serial() ? plat::formatDate(hoy, "dd-mm-yyyy") : t;
            }
            default: return Fecha(vuelta);
        }
    }

private:
    std::string Numero(const Campo& c, int vuelta) {
        const double simple = static_cast<float>(c.maximo);
        std::vector<std::string> bordes = {Entero(simple), Entero(c.maximo), Entero(c.minimo)};
        if (c.tipo == Tipo::Importe) bordes.insert(bordes.begin(), Entero(c.maximo) + ",99");
        if (vuelta < static_cast<int>(bordes.size())) return bordes[static_cast<std::size_t>(vuelta)];
        std::uniform_real_distribution<double> numero(c.minimo, c.maximo);
        const double n = std::floor(numero(azar_));
        if (c.tipo == Tipo::Cuenta) return Entero(n);
        const int centimos = std::uniform_int_distribution<int>(0, 99)(azar_);
        return Entero(n) + (centimos == 0 ? "" : "," + std::to_string(centimos / 10) + std::to_string(centimos % 10));
    }
    std::string Fecha(int vuelta) {
        // A digit missing, a text that is no date, a date the pickers cannot show, an empty box.
        static const char* const raras[] = {"1-1-197", "32-13-2005", "01-01-1075", "", "1-1-199", "31-02-2005"};
        if (vuelta < 6) return raras[vuelta];
        if (std::uniform_int_distribution<int>(0, 3)(azar_) == 0) return raras[std::uniform_int_distribution<int>(0, 5)(azar_)];
        const plat::Date d = plat::Date::fromYmd(std::uniform_int_distribution<int>(1950, 2010)(azar_), 1, 1)
                                 .addDays(std::uniform_int_distribution<int>(0, 364)(azar_));
        return plat::formatDate(d, std::uniform_int_distribution<int>(0, 1)(azar_) ? "dd-mm-yyyy" : "d-m-yyyy");
    }
    std::mt19937 azar_;
};

// What the box shows after the load, from what was typed.
std::string Esperado(const Campo& c, const std::string& tecleado) {
    const auto fecha = plat::parseDate(tecleado);
    switch (c.tipo) {
        case Tipo::Periodo:
        case Tipo::InicioTrasNacimiento:
        case Tipo::FinHastaElHecho: return fecha ? plat::formatDate(*fecha, "dd-mm-yyyy") : "";
        case Tipo::FechaTexto: return fecha ? plat::formatDate(*fecha, "dd-mm-yyyy") : tecleado;
        case Tipo::TextoComoEs: return tecleado;
        default: return tecleado;
    }
}

// Numbers are compared as the rules read them, to single precision (some boxes store 4-byte floats).
bool Iguales(const Campo& c, const std::string& esperado, const std::string& cargado) {
    if (c.tipo == Tipo::Cuenta || c.tipo == Tipo::Importe)
        return static_cast<float>(General::ADoble(esperado)) == static_cast<float>(General::ADoble(cargado));
    return General::SinBlancos(cargado) == esperado;
}

class IdaYVuelta : public Calculadoras {
protected:
    // Saves a good case, types `texto` into `campo` and saves again as another case: the file's size
    // after the good one, which the refused save must leave.
    std::uintmax_t GrabaBuenoYMalo(VentanaCalculo& v, const char* campoNombre, const char* campo, const char* texto,
                                   const char* fichero, int indice = -1) {
        dynamic_cast<plat::TextBox&>(*v.find(campoNombre)).setText("Bueno");
        Graba(*ui, v, "Bueno");
        const auto tamano = std::filesystem::file_size(carpeta_ / fichero);
        dynamic_cast<plat::TextBox&>(*v.find(campo, indice)).setText(texto);
        ui->boxes.clear();
        Graba(*ui, v, "Malo");
        return tamano;
    }
};

TEST_F(IdaYVuelta, LoQueSeGrabaSeCargaCampoACampo) {
    constexpr int kVueltas = 24;
    for (const Calculadora& p : Ventanas()) {
        auto v = Abre(p.nombre);
        ASSERT_TRUE(v) << p.nombre;
        Tecleo tecleo(20050615);
        for (int vuelta = 0; vuelta < kVueltas; ++vuelta) {
            const std::string caso = "Caso " + std::to_string(vuelta);
            dynamic_cast<plat::TextBox&>(*v->find(p.campoNombre)).setText(caso);
            std::vector<std::string> tecleados;
            for (const Campo& c : p.campos) {
                auto* caja = dynamic_cast<plat::TextBox*>(v->find(c.nombre, c.indice));
                ASSERT_NE(caja, nullptr) << p.nombre << " " << c.nombre;
                std::string t = tecleo.Texto(c, vuelta);
                if (caja->maxLength() > 0 && static_cast<int>(t.size()) > caja->maxLength()) t = Entero(c.maximo);
                caja->setText(t);
                tecleados.push_back(t);
            }
            ui->boxes.clear();
            Graba(*ui, *v, caso);
            v->BotonNuevo()->userClick();
            Carga(*ui, *v, caso);
            if (!mensajes().empty()) {
                ADD_FAILURE() << p.nombre << " vuelta " << vuelta << ": " << mensajes()[0];
                continue;
            }
            for (std::size_t i = 0; i < p.campos.size(); ++i) {
                const Campo& c = p.campos[i];
                const std::string cargado = v->find(c.nombre, c.indice)->valueText();
                EXPECT_TRUE(Iguales(c, Esperado(c, tecleados[i]), cargado))
                    << p.nombre << " vuelta " << vuelta << " " << c.nombre << "(" << c.indice << "): tecleado \""
                    << tecleados[i] << "\", cargado \"" << cargado << "\"";
            }
        }
        v->unload();
    }
}

}  // namespace

namespace {

// What the load would still refuse is refused before the save, with the field's message, and nothing is
// written: the file keeps its one good case.
TEST_F(IdaYVuelta, LoQueNoSeCargariaNoSeGraba) {
    struct Caso {
        const char* ventana;
        const char* campoNombre;
        const char* campo;
        const char* texto;
        const char* fichero;
        const char* mensaje;
        int indice = -1;
    };
    // Named as their boxes are.
    constexpr const char* hijos =
        "El dato \"Número de hijos menores de 18 años o inválidos permanentes\" no es un número entre 0 y 25.";
    constexpr const char* pagas = "El dato \"Nº Pagas Extra\" no es un número entre 0 y 9.";
    const Caso casos[] = {
        {"RetIrpfFrm", "Nombre", "AñoNacimiento", "19700", "RIRPF.nom",
         "El dato \"Año de Nacimiento\" no es un número entre 0 y 9999."},
        {"ILTFrm", "Nombre", "Bccant", "100000009", "ILT.nom",
         "El dato \"Base de cotización por C. Comunes, en el mes anterior al de la baja\" no es un número entre 0 y "
         "99999999."},
        {"DesempFrm", "Nombre", "Suma", "1000000", "desemp.nom",
         "El dato \"Suma de cotizaciones de los últimos 180 días\" no es un número entre 0 y 999999."},
        {"MuerteFrm", "MuerteNombre", "MuerteUltimaBase", "1000000100", "muerte.nom",
         "El dato \"Suma de cotizaciones de 24 meses elegidos dentro de 15 años anteriores\" no es un número entre 0 "
         "y 999999999."},
        // Past what the stored field holds: the field is named as for a value it could hold.
        {"MuerteFrm", "MuerteNombre", "MuerteHijos", "255", "muerte.nom", hijos},
        {"MuerteFrm", "MuerteNombre", "MuerteHijos", "256", "muerte.nom", hijos},
        {"MuerteFrm", "MuerteNombre", "MuerteHijos", "32768", "muerte.nom", hijos},
        {"MuerteFrm", "MuerteNombre", "MuerteHijos", "", "muerte.nom",
         "El dato \"Número de hijos menores de 18 años o inválidos permanentes\" no es un número."},
        {"MuerteFrm", "MuerteNombre", "MuerteFamiliares", "1000", "muerte.nom",
         "El dato \"Nº familiares con derecho a pensión\" no es un número entre 0 y 25."},
        {"MuerteFrm", "MuerteNombre", "MuerteFami2", "32767", "muerte.nom",
         "El dato \"Nº familiares derecho a subsidio\" no es un número entre 0 y 25."},
        {"MuerteFrm", "MuerteNombre", "MuerteEdadViuda", "256", "muerte.nom",
         "El dato \"Edad del viudo(a)\" no es un número entre 0 y 120."},
        {"ILTFrm", "Nombre", "Extra", "2147483647", "ILT.nom", pagas},
        {"ILTFrm", "Nombre", "Extra", "2147483648", "ILT.nom", pagas},
        {"ILTFrm", "Nombre", "Extra", "9999999999", "ILT.nom", pagas},
        {"ILTFrm", "Nombre", "Extra", "99999999,99", "ILT.nom", pagas},
        // A period that ends after the event of the case (today's date, the default): named by its row.
        {"PensionFrm", "JubiNombre", "JubiPerHasta", "16-06-2005", "jubila.nom",
         "La fecha de fin del periodo 3 (16-06-2005) es posterior a la fecha efectiva de la jubilación (15-06-2005).", 2},
        {"MuerteFrm", "MuerteNombre", "MuertePerHasta", "31-12-2025", "muerte.nom",
         "La fecha de fin del periodo 1 (31-12-2025) es posterior a la fecha de fallecimiento del causante "
         "(15-06-2005).", 0},
        {"InvaFrm", "InvaNombre", "InvaPerHasta", "31-05-2025", "invalid.nom",
         "La fecha de fin del periodo 6 (31-05-2025) es posterior a la fecha del dictamen médico (15-06-2005).", 5},
    };
    for (const Caso& c : casos) {
        auto v = Abre(c.ventana);
        ASSERT_TRUE(v) << c.ventana;
        auto& caja = dynamic_cast<plat::TextBox&>(*v->find(c.campo, c.indice));
        const auto tamano = GrabaBuenoYMalo(*v, c.campoNombre, c.campo, c.texto, c.fichero, c.indice);
        EXPECT_EQ(mensajes(), std::vector<std::string>{std::string(VentanaCalculo::NoGrabado) + c.mensaje})
            << c.ventana << " " << c.campo << " \"" << c.texto << "\"";
        EXPECT_EQ(std::filesystem::file_size(carpeta_ / c.fichero), tamano) << c.ventana;
        // The focus goes into the box, where the case shows it.
        if (caja.shown()) {
            EXPECT_EQ(v->activeControl(), &caja) << c.ventana << " " << c.campo;
        }
        // Over the good case too, refused before the user is asked to overwrite it. The focus leaves the
        // box first, its own check silenced by the latch as after another box's refusal.
        v->hayError = true;
        v->find(c.campoNombre)->setFocus();
        v->hayError = false;
        ui->boxes.clear();
        Graba(*ui, *v, "Bueno");
        EXPECT_EQ(mensajes(), std::vector<std::string>{std::string(VentanaCalculo::NoGrabado) + c.mensaje}) << c.ventana;
        ui->boxes.clear();
        Carga(*ui, *v, "Bueno");
        EXPECT_EQ(mensajes(), std::vector<std::string>{}) << c.ventana;
        EXPECT_NE(v->find(c.campo, c.indice)->valueText(), c.texto) << c.ventana;
        v->unload();
    }
}

// A number no rule of the record bounds, past what its field holds: the box named, with its own limits
// within what its field holds, and nothing written.
TEST_F(IdaYVuelta, UnNumeroQueElCampoNoCabeYNingunaReglaNombra) {
    auto v = Abre("MuerteFrm");
    ASSERT_TRUE(v);
    const auto tamano = GrabaBuenoYMalo(*v, "MuerteNombre", "HorasTP", "99999999999", "muerte.nom");
    EXPECT_EQ(mensajes(), std::vector<std::string>{std::string(VentanaCalculo::NoGrabado) +
                                                   "El dato \"Horas trabajadas al año en contrato a tiempo parcial\" "
                                                   "no es un número entre 0 y 1826."});
    EXPECT_EQ(std::filesystem::file_size(carpeta_ / "muerte.nom"), tamano);
    v->unload();
}

}  // namespace

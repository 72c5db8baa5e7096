// A case is only looked at when it is calculated, loaded and walked: typed with distinct values in every
// calculator that saves, saved, calculated, loaded after a new case, walked forward through every
// screen, back to the first and forward again. Every box keeps what was typed or loaded, the record
// collected after the walks is the one saved, and the conclusions are those of the saved case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "comun/Calculadoras.h"
#include "comun/Escenarios.h"
#include "frame/CabeceraSupuesto.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Regional.h"

namespace {

struct Caso {
    const char* ventana;
    // The user's steps, one a line as a script writes them (type, set, choose, click, focus); they end
    // on the first screen.
    std::vector<std::string> pasos;
    std::vector<std::string> adelante;  // the forward arrows from the first screen to the conclusions
    std::vector<std::string> atras;     // the back arrows from the conclusions to the first screen
};

// "Name" or "Name(i)".
plat::Control* Busca(VentanaCalculo& v, const std::string& ref) {
    const auto paren = ref.find('(');
    if (paren == std::string::npos) return v.find(ref);
    return v.find(ref.substr(0, paren), std::stoi(ref.substr(paren + 1)));
}

// One step as the driver runs it; a user reaches only what the window shows.
void Paso(VentanaCalculo& v, const std::string& linea) {
    const auto blanco1 = linea.find(' ');
    const auto blanco2 = linea.find(' ', blanco1 + 1);
    const std::string orden = linea.substr(0, blanco1);
    const std::string ref = linea.substr(blanco1 + 1, blanco2 == std::string::npos ? std::string::npos : blanco2 - blanco1 - 1);
    const std::string valor = blanco2 == std::string::npos ? std::string() : linea.substr(blanco2 + 1);
    plat::Control* c = Busca(v, ref);
    ASSERT_NE(c, nullptr) << v.name() << ": " << linea;
    if (orden != "set") {
        ASSERT_TRUE(c->shown() && !c->covered()) << v.name() << ": " << linea;
    }
    if (orden == "type") {
        TecleaSobre(dynamic_cast<plat::TextBox&>(*c), valor);
    } else if (orden == "set") {
        if (auto* fecha = dynamic_cast<plat::DTPicker*>(c)) fecha->setValue(*plat::parseDate(valor));
        else dynamic_cast<plat::TextBox&>(*c).setText(valor);
    } else if (orden == "choose") {
        auto& lista = dynamic_cast<plat::ListControl&>(*c);
        const int entrada = valor.starts_with("#") ? std::stoi(valor.substr(1)) : lista.findEntry(valor);
        ASSERT_GE(entrada, 0) << v.name() << ": " << linea;
        lista.userChoose(entrada);
    } else if (orden == "click") {
        c->userClick();
    } else {
        ASSERT_EQ(orden, "focus") << v.name() << ": " << linea;
        c->setFocus();
    }
}

// What the user can change: boxes, dates, lists, checks and options, each by its value.
using Valores = std::map<std::string, std::string>;
Valores Cajas(VentanaCalculo& v) {
    Valores r;
    for (plat::Control* c : v.controls()) {
        const auto k = c->kind();
        const bool dato = k == plat::Kind::TextBox || k == plat::Kind::MaskEdBox || k == plat::Kind::DTPicker ||
                          k == plat::Kind::CheckBox || k == plat::Kind::OptionButton || k == plat::Kind::ComboBox ||
                          k == plat::Kind::ListBox;
        if (dato && !(k == plat::Kind::TextBox && static_cast<plat::TextBox*>(c)->locked()))
            r[c->name() + "(" + std::to_string(c->index()) + ")"] = c->valueText();
    }
    return r;
}

// What the calculation shows: every label and every box the user cannot type into (the conclusions).
Valores Resultados(VentanaCalculo& v) {
    Valores r;
    for (plat::Control* c : v.controls()) {
        const bool leida = c->kind() == plat::Kind::TextBox && static_cast<plat::TextBox*>(c)->locked();
        if (c->kind() == plat::Kind::Label || leida) r[c->name() + "(" + std::to_string(c->index()) + ")"] = c->valueText();
    }
    return r;
}

// The values that differ, one a line; empty when none does. A box that shows its own number in its
// display form ("905" left as "905,00") holds the same value.
std::string Diferencias(const Valores& antes, const Valores& despues, bool comoNumeros) {
    std::ostringstream s;
    for (const auto& [nombre, valor] : antes) {
        const auto d = despues.find(nombre);
        const std::string otro = d == despues.end() ? "(ninguno)" : d->second;
        const auto a = plat::Regional::parseNumber(valor), b = plat::Regional::parseNumber(otro);
        if (otro != valor && !(comoNumeros && a && b && *a == *b))
            s << nombre << ": \"" << valor << "\" -> \"" << otro << "\"\n";
    }
    return s.str();
}

std::string Contenido(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Ficheros(const std::filesystem::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        if (e.is_regular_file()) r[e.path().filename().string()] = Contenido(e.path());
    return r;
}

// A period row with an end and a company but no start: the rules count no such row.
std::vector<std::string> FilaSinInicio(const std::string& prefijo, const char* fin, const char* empresa) {
    return {"type " + prefijo + "PerHasta(1) " + fin, "type " + prefijo + "PerEmpresa(1) " + empresa};
}

std::string Base(int k) { return std::to_string(600 + 7 * k) + "," + std::to_string(k % 9 + 1) + "1"; }

std::vector<Caso> Casos() {
    std::vector<Caso> casos = {
        {"ILTFrm",
         {"type Nombre Ana Pérez", "choose DM Mensual", "focus fAlta", "set fAlta 01-01-2005", "focus f1",
          "set f1 10-06-2005", "focus f2", "set f2 09-07-2005", "type Bccant 1234,56", "type Prev 10",
          "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"MaterFrm",
         {"type Nombre Ana Pérez", "choose Situacion R.General (contrato tiempo parcial)", "set fAlta 10-01-2004",
          "set f1 01-03-2005", "set f2 20-06-2005", "type B12 10000,5", "type D12 913", "click jtpcnd",
          "set ftp 12-04-2005", "type ptp 50", "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"RiesgoEmbarazo",
         {"type Nombre Lucía Gómez", "choose Situacion R. general (contrato tiempo parcial)", "set fAlta 27-03-2004",
          "set f1 01-05-2005", "set f2 30-05-2005", "type D12 913", "type B12 2700", "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"FamiliarFrm",
         {"type Nombre Marta Gómez Ruiz", "choose Ayuda 2. Prestación por nacimiento de hijo(s)",
          "type HijosParto 2", "type TotalHijos 4", "type Ingresos2 16000", "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"DesempFrm",
         {"type Nombre Pedro Sánchez", "type Edad 41", "set fIni 06-06-2005", "set Fecha 01-07-2005",
          "type Suma 9000,5", "type Dias 2160", "type Hijos 2", "click Parcial", "type Horas 30", "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"NoConFrm",
         {"type Nombre Pedro Gómez", "set FechaNac 15-06-1965", "type Estancia 6", "type NumMiembros 2",
          "type NumBenef 1", "click Minusvalia", "click Convive", "type Renta 1200,5", "type RenBene 1100,25",
          "type RGlobal 15000", "focus Nombre"},
         {"JubiSig0"},
         {"NconAnt4"}},
        {"CapitFrm",
         {"type Nombre Rosa Gil", "type Capital 25000,5", "choose Situacion Muerte", "choose Papel Dos Viudos/as",
          "set fConce 10-01-2005", "set Edad 15-07-1960", "set EdadB 02-02-1955", "type Dias1 3000",
          "type Dias2 1000", "focus Nombre"},
         {"Siguiente"},
         {"Anterior"}},
        {"MuerteFrm",
         {"type MuerteNombre Luis Martín Ortega", "set MuerteFechaMuerte 10-05-2005", "click MuerteDejaViuda",
          "type MuerteEdadViuda 45", "type MuerteHijos 2", "type MuerteUltimaBase 24000",
          "type MuertePerDesde(0) 01-01-1990", "type MuertePerHasta(0) 31-12-2004",
          "type MuertePerEmpresa(0) Obras del Sur", "type MuertePerHasta(1) 31-12-1989",
          "type MuertePerEmpresa(1) Sin inicio", "focus MuerteNombre"},
         {"MuerteSig0"},
         {"MuerteAnt1"}},
        {"RetIrpfFrm",
         {"type Nombre Ana Pérez", "type AñoNacimiento 1964", "click SituacionFamiliar(3)",
          "type Retribuciones 20000", "type Gastos 1270", "click Siguiente0", "type NacimientoAscen 1930",
          "type ConvAscen 3", "click Ascen(0)", "click Regularizacion(1)", "choose Causa Otras causas",
          "type RetribucionAcumulada 10000", "type RetencionAcumulada 1000", "click Anterior1"},
         {"Siguiente0", "Siguiente1"},
         {"Anterior2", "Anterior1"}},
    };

    // Disability: the bases of 2001 typed newest first, each over the copy of the one before.
    Caso inva{"InvaFrm",
              {"type InvaNombre Bases de 2001", "set InvaFechaNac 01-01-1950", "set InvaFechaInv 01-05-2005",
               "choose InvaInvalidez Incapacidad Permanente absoluta para todo trabajo",
               "choose InvaCausa Enfermedad Común", "type InvaPerDesde(0) 01-01-1975",
               "type InvaPerHasta(0) 01-05-2005", "type InvaPerEmpresa(0) Talleres Norte"},
              {"InvaSig0", "InvaSig1", "InvaSig2"},
              {"InvaAnt3", "InvaAnt2", "InvaAnt1"}};
    for (const std::string& p : FilaSinInicio("Inva", "31-12-1974", "Sin inicio")) inva.pasos.push_back(p);
    inva.pasos.push_back("click InvaSig0");
    for (int k = 1; k <= 96; ++k) {
        if (k == 49) inva.pasos.push_back("click InvaSig1");
        inva.pasos.push_back("type InvaBase(" + std::to_string(k) + ") " + Base(k));
    }
    for (const char* atras : {"InvaAnt2", "InvaAnt1"}) inva.pasos.push_back(std::string("click ") + atras);
    casos.push_back(inva);

    // Retirement: 180 distinct monthly bases.
    Caso jubi{"PensionFrm",
              {"type JubiNombre Bases distintas", "set JubiFechaNac 10-01-1940", "type JubiPerDesde(0) 01-01-1965",
               "type JubiPerHasta(0) 31-05-2005", "type JubiPerEmpresa(0) Hierros del Norte"},
              {"JubiSig0", "JubiSig1", "JubiSig2", "JubiSig3", "JubiSig4"},
              {"JubiAnt6", "JubiAnt4", "JubiAnt3", "JubiAnt2", "JubiAnt1"}};
    for (const std::string& p : FilaSinInicio("Jubi", "31-12-1964", "Sin inicio")) jubi.pasos.push_back(p);
    jubi.pasos.push_back("click JubiSig0");
    const std::map<int, std::string> pantallas{{49, "JubiSig1"}, {97, "JubiSig2"}, {145, "JubiSig3"}};
    for (int k = 1; k <= 180; ++k) {
        if (pantallas.count(k)) jubi.pasos.push_back("click " + pantallas.at(k));
        jubi.pasos.push_back("type JubiBase(" + std::to_string(k) + ") " + Base(k));
    }
    for (const char* atras : {"JubiAnt4", "JubiAnt3", "JubiAnt2", "JubiAnt1"}) jubi.pasos.push_back(std::string("click ") + atras);
    casos.push_back(jubi);

    // Payroll: concepts (one paid per day contributed), an incidence, the additional data and the
    // settlement typed; the receipt and the contribution forms are its conclusions.
    casos.push_back(
        {"NominaFrm",
         {"type NomiNombre Rosa Completa", "choose NomiMes  6. Junio", "choose NomiTipoPaga 2. Paga extraordinaria",
          "choose NomiCategoria #4", "choose TipoContrato 200 Indefinido ordinario a tiempo parcial",
          "type NomiFechaBaja 30-06-2005", "type NomiNumPagas(0) 1", "type NomiPagaExtra(0) 900",
          "type NomiNumPagas(1) 1", "type NomiPagaExtra(1) 950", "type NomiDesempleo 0,5",
          "type NomiConcepto(0) 01", "type NomiImporte(0) 905", "type NomiConcepto(1) 02", "type NomiImporte(1) 61",
          "type NomiConcepto(2) 80", "type NomiImporte(2) 23", "type NomiIncidencia(0) 3",
          "type NomiFechaInci1(0) 10", "type NomiFechaInci2(0) 20", "type NomiConcepto(3) SP",
          "type NomiImporte(3) 40", "type NomiPeriod(3) X", "focus NomiNombre", "click NomiSig0",
          "type NomiFechaExtra1 01-01-2005", "type NomiFechaExtra2 30-06-2005", "type NomiParcialHoras 80",
          "type NomiPromedio6Meses 910", "type NomiBaseCCAnt 2700", "type NomiBaseATEPAnt 2710",
          "type NomiDiasAnt 90", "type NomiHorasDiarias 4", "type NomiBase12 10800", "type NomiDias12 365",
          "focus NomiParcialHoras", "click NomiSig1", "type NomiFVac1 01-01-2005", "type NomiFVac2 31-12-2005",
          "type NomiFImpVac 920", "type NomiFDiasVac 10", "type NomiFConcepto(0) Paga de verano",
          "type NomiFImporte(0) 930", "click NomiFExtincion",
          "choose NomiFTipoDes 7. Terminación de contrato temporal de fomento de empleo", "focus NomiFVac1",
          "click NomiAnt2", "click NomiAnt1"},
         {"NomiSig0", "NomiSig1", "NomiSig2", "NomiSig3", "NomiSig4", "NomiSig5"},
         {"NomiAnt6", "NomiAnt5", "NomiAnt4", "NomiAnt3", "NomiAnt2", "NomiAnt1"}});
    return casos;
}

class CasoCargado : public Calculadoras {
protected:
    static void Camina(VentanaCalculo& v, const std::vector<std::string>& flechas) {
        for (const std::string& f : flechas) Paso(v, "click " + f);
    }
};

TEST_F(CasoCargado, SeCargaYSeRecorreSinCambiarNada) {
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.ventana);
        auto v = Abre(caso.ventana);
        ASSERT_TRUE(v);
        for (const std::string& p : caso.pasos) {
            Paso(*v, p);
            ASSERT_TRUE(mensajes().empty()) << p << ": " << mensajes()[0];
        }

        // Saved as typed, under the person's name, the first step's (the payroll keeps that name whatever
        // is typed); then calculated, which changes no box either.
        const Valores tecleado = Cajas(*v);
        const std::string nombre = caso.pasos.front().substr(caso.pasos.front().find(' ', 5) + 1);
        const auto antes = Ficheros(carpeta_);
        Graba(*ui, *v, nombre);
        const auto grabado = Ficheros(carpeta_);
        std::string fichero;
        for (const auto& [n, bytes] : grabado)
            if (!antes.count(n) || antes.at(n) != bytes) fichero = n;
        ASSERT_FALSE(fichero.empty());
        const std::size_t inicio = antes.count(fichero) ? antes.at(fichero).size() : 0;
        Camina(*v, caso.adelante);
        ASSERT_TRUE(mensajes().empty()) << mensajes()[0];
        EXPECT_EQ(Diferencias(tecleado, Cajas(*v), true), "");
        const Valores calculado = Resultados(*v);

        v->BotonNuevo()->userClick();
        Carga(*ui, *v, nombre);
        const Valores cargado = Cajas(*v);
        Camina(*v, caso.adelante);
        EXPECT_EQ(Diferencias(cargado, Cajas(*v), true), "");
        EXPECT_EQ(Diferencias(calculado, Resultados(*v), false), "");
        Camina(*v, caso.atras);
        EXPECT_EQ(Diferencias(cargado, Cajas(*v), true), "");
        Camina(*v, caso.adelante);
        EXPECT_EQ(Diferencias(cargado, Cajas(*v), true), "");
        EXPECT_EQ(Diferencias(calculado, Resultados(*v), false), "");
        EXPECT_TRUE(mensajes().empty()) << mensajes()[0];

        // The case as the walks left it, saved as another: the same record past its header.
        Graba(*ui, *v, "Dos");
        const std::string bytes = Contenido(carpeta_ / fichero);
        const std::size_t longitud = grabado.at(fichero).size() - inicio;
        ASSERT_EQ(bytes.size(), inicio + 2 * longitud);
        EXPECT_TRUE(bytes.compare(inicio + CabeceraSupuesto::kLongitud, longitud - CabeceraSupuesto::kLongitud, bytes,
                                  inicio + longitud + CabeceraSupuesto::kLongitud,
                                  longitud - CabeceraSupuesto::kLongitud) == 0);
        v->unload();
    }
}

}  // namespace

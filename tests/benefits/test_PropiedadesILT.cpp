#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Propiedades.h"
#include "benefits/IncapacidadTemporal.h"
#include "test_ILT.h"

// Bounds and directions every sound temporary-incapacity benefit keeps, checked on leaves drawn at random
// and run through the window, its rules and its scenario file.
namespace {

using namespace IncapacidadTemporal;

// A cent a day: the daily amounts are rounded to cents, the base the conclusions show too.
constexpr double CentimoDiario = 0.01;

// One leave of one worker.
struct Baja {
    int situacion = Ordinario, causa = Enfermedad, dm = 1;
    plat::Date alta, desde;
    int dias = 30;        // of the leave, both ends included
    double base = 1200;   // the month before: common and accident bases, or the joining month's salary
    int pagas = 0;
    double paga = 0;
    int he = 0, he12 = 0;  // overtime contributed, the month before and the last twelve months
    int diasTrimestre = 90, horasAnio = 913;
    std::string semana = "LMXJV";
    int prev = 0;

    std::string describe() const {
        std::ostringstream o;
        o << "régimen " << situacion << ", causa " << causa << ", dm " << dm << ", alta "
          << plat::formatDate(alta, "dd-mm-yyyy") << ", baja " << plat::formatDate(desde, "dd-mm-yyyy") << " "
          << dias << " días, base " << base << ", pagas " << pagas << " de " << paga << ", he " << he << "/" << he12
          << ", parcial " << diasTrimestre << " días " << horasAnio << " h " << semana << ", prev " << prev;
        return o.str();
    }
};

Baja Genera(Azar& entre) {
    Baja b;
    b.situacion = entre(Ordinario, Formacion);
    b.causa = entre(0, RegistroIncapacidadTemporal::Causas(b.situacion) - 1);
    b.dm = entre(0, 1);
    b.desde = entre.dia();
    b.alta = entre.alta(b.desde);
    b.dias = entre(1, 90);
    b.base = entre.importe(600, 2800);
    b.pagas = entre(0, 3);
    b.paga = PagaExtra(b.base, b.pagas);
    b.he = entre(0, 60);
    b.he12 = b.he * entre(0, 12);
    b.diasTrimestre = entre(89, 92);
    b.horasAnio = entre(0, 1826);
    b.semana.clear();
    for (char letra : std::string("LMXJVSD"))
        if (entre.unoDe(2)) b.semana += letra;
    b.prev = entre.unoDe(3) ? entre(1, 40) : 0;
    return b;
}

// An amount line: "Indemnización de 60% (a cargo empresa):12 días, 288,00 €".
struct Linea {
    int porcentaje, dias;
    double importe;
};

// What the conclusions state.
struct Prestacion {
    std::string texto;
    double base = 0;
    int dias = 0;
    double total = 0;
    std::vector<Linea> lineas;
};

std::vector<Linea> Lineas(const std::string& texto) {
    const std::string inicio = "\r\nIndemnización de ";
    std::vector<Linea> r;
    for (std::size_t i = texto.find(inicio); i != std::string::npos; i = texto.find(inicio, i + 1)) {
        const std::size_t dias = texto.find("):", i) + 2, importe = texto.find("días, ", dias) + 7;
        const auto euros = plat::Regional::parseNumber(texto.substr(importe, texto.find(" €", importe) - importe));
        r.push_back({std::stoi(texto.substr(i + inicio.size())), std::stoi(texto.substr(dias)), euros.value_or(-1)});
    }
    return r;
}

// The last amount the conclusions state: the total, or the one amount of an accident or a household case.
double UltimoImporte(const std::string& texto) {
    const std::size_t desde = texto.rfind(" es de ") + 7;
    return plat::Regional::parseNumber(texto.substr(desde, texto.find(" €", desde) - desde)).value_or(-1);
}

class PropiedadesILT : public VentanaILT {
protected:
    // The leave typed as the user would in a new case, then the conclusions screen.
    Prestacion Calcula(const Baja& b) {
        v->BotonNuevo()->userClick();
        v->Situacion.userChoose(b.situacion);
        v->TBaja.userChoose(b.causa);
        v->DM.userChoose(b.dm);
        Fecha(v->fAlta, plat::formatDate(b.alta, "dd-mm-yyyy").c_str());
        Fecha(v->f1, plat::formatDate(b.desde, "dd-mm-yyyy").c_str());
        Fecha(v->f2, plat::formatDate(b.desde.addDays(b.dias - 1), "dd-mm-yyyy").c_str());
        for (plat::MaskEdBox* base : {&v->Bccant, &v->Batant, &v->Bact}) base->setText(Tecleado(b.base));
        v->Extra.setText(std::to_string(b.pagas));
        v->IExtra.setText(Tecleado(b.paga));
        v->He.setText(std::to_string(b.he));
        v->He12.setText(std::to_string(b.he12));
        // Three months of the same base.
        v->B12.setText(Tecleado(3 * b.base));
        v->D12.setText(std::to_string(b.diasTrimestre));
        v->HorasAno.setText(std::to_string(b.horasAnio));
        v->DSem.setText(b.semana);
        v->Prev.setText(std::to_string(b.prev));
        VentanaILT::Calcula();
        return Lee();
    }
    Prestacion Lee() const {
        Prestacion p;
        p.texto = v->Conclusion().text();
        p.base = Cifra(p.texto, "Base Reguladora para la prestación:").value_or(-1);
        p.dias = static_cast<int>(Cifra(p.texto, "El número de días a subsidiar es de ").value_or(-1));
        p.total = UltimoImporte(p.texto);
        p.lineas = Lineas(p.texto);
        return p;
    }
    // The earlier leave counts only where its panel is shown.
    bool CuentaBajaAnterior() const { return v->Sup2.visible(); }
};

}  // namespace

TEST_F(PropiedadesILT, EveryLeaveKeepsTheBoundsAndDirectionsOfTheBenefit) {
    Azar entre;
    for (int n = 0; n < 150; ++n) {
        const Baja b = Genera(entre);
        SCOPED_TRACE(b.describe());
        const Prestacion p = Calcula(b);
        const bool prev = CuentaBajaAnterior() && b.prev > 0;
        const bool accidenteTrabajo = b.causa == AccidenteTrabajo;
        const bool especial = b.situacion == Autonomos || b.situacion == Agrario;
        const bool comun = !accidenteTrabajo && !(b.causa == Accidente && especial);

        // 1. The daily base stays within the year's maximum base over the shortest month a daily contribution
        // divides by; an accident at work adds the overtime of the year to it.
        EXPECT_GE(p.base, 0);
        EXPECT_LE(p.base, BaseMaxima2005 / MesMasCorto + (accidenteTrabajo ? b.he12 / 360.0 : 0) + CentimoDiario);

        // 2. The days paid are days of this leave: common contingencies pay nothing for the first three days of
        // an incapacity, household employees nothing for the first 28, an accident at work nothing for the
        // first day (the employer pays it in full); an earlier leave has used those days up already.
        EXPECT_GE(p.dias, 0);
        EXPECT_LE(p.dias, b.dias);
        if (!prev) {
            const int sinPrestacion = b.situacion == Hogar ? DiasSinPrestacionHogar
                                      : accidenteTrabajo ? 1
                                      : comun            ? DiasTramo1
                                                         : 0;
            EXPECT_LE(p.dias, std::max(b.dias - sinPrestacion, 0));
        }

        // 3. The amount pays each day counted at 60 % to 75 % of the base; a part-time worker is paid only the
        // days of the week he works, so his may come to less. Each amount line pays its days at the
        // percentage it names (60 % up to the 20th day, 75 % from the 21st), and the lines make the total.
        EXPECT_GE(p.total, 0);
        EXPECT_LE(p.total, (Porcentaje75 * p.base + CentimoDiario) * p.dias);
        if (b.situacion != TiempoParcial) {
            EXPECT_GE(p.total, (Porcentaje60 * p.base - CentimoDiario) * p.dias);
        }
        if (!p.lineas.empty()) {
            double suma = 0;
            for (const Linea& l : p.lineas) {
                EXPECT_NEAR(l.importe, (l.porcentaje == 75 ? Porcentaje75 : Porcentaje60) * p.base * l.dias,
                            CentimoDiario * l.dias);
                suma += l.importe;
            }
            EXPECT_NEAR(suma, p.total, 0.005);
        }

        // 4. A case saved and loaded gives the same conclusions (every third case: a save is
        // a durable write, flushed to disk).
        if (n % 3 == 0) {
            EXPECT_EQ(ConclusionTrasCargar(*ui, *v, "caso " + std::to_string(n), [this] { VentanaILT::Calcula(); }),
                      p.texto);
        }

        // 5. A higher base never pays less: every base of the case raised (the overtime, which the accident
        // base takes off the month's base, kept).
        Baja mayor = b;
        mayor.base += entre.importe(0, 400) + 0.01;
        mayor.paga += entre.importe(0, 200);
        EXPECT_LE(p.total, Calcula(mayor).total) << "base " << mayor.base << ", paga " << mayor.paga;

        // 6. A longer leave never pays less in total.
        Baja larga = b;
        larga.dias += entre(1, 40);
        EXPECT_LE(p.total, Calcula(larga).total) << larga.dias << " días";
        if (HasFailure()) return;
    }
}

#include "benefits/Maternidad.h"

#include <string>

#include "benefits/MaterFrm.h"
#include "pensions/Pensiones.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"

namespace Maternidad {

namespace {

using plat::Regional::format;

constexpr const char* kFinParrafo = "\r\n";

// Format of a field's text: a number is written with the pattern, anything else as it stands.
std::string FormatoCampo(const std::string& texto, const char* patron) {
    const auto n = plat::Regional::parseNumber(texto);
    return n ? format(*n, patron) : texto;
}

// The contribution requirement; false when it is not met.
bool Requisito(MaterFrm& frm, const RegistroMaternidad& r, double P) {
    const auto parrafo = [&frm](const std::string& t) { frm.AddConc(t + kFinParrafo); };
    if (r.Situacion != RegimenTiempoParcial) {
        // Stated, not tested.
        parrafo("La trabajadora debe justificar un mínimo de 180 días de cotización,");
        parrafo("dentro de los últimos 5 años.");
        return true;
    }
    std::int32_t d = r.fAlta.daysUntil(r.f1);
    if (d > P) d = plat::Regional::toLong(P);
    const std::int32_t c = DiasCotizados(r.D12, d);
    parrafo("La trabajadora justifica " + std::to_string(General::ParteEntera(r.D12 / HorasPorDiaCotizado)) +
            " días de cotización al año, es decir " + format(c, "#0") + " días desde la fecha de alta");
    const std::string periodo = " días de cotización dentro de los últimos " + plat::Regional::numberText(P) + " días.";
    if (c >= DiasMinimosCotizacion) {
        parrafo("cumpliendo el mínimo de 180" + periodo);
        return true;
    }
    parrafo("y no cumple el mínimo de 180" + periodo);
    return false;
}

// The days and amounts of a rest taken whole.
void PrestacionCompleta(MaterFrm& frm, double B, std::int32_t n) {
    frm.AddConc("El número de días a subsidiar es de " + std::to_string(n) + kFinParrafo);
    frm.AddConc("El importe de la prestación es de " + format(n * B, "##,###,##0.00") + " €" + kFinParrafo);
}

// A rest taken partly while working a reduced day from ftp on: the days before it at the whole
// base, then a reduced base over days stretched in proportion to the part of the day not worked.
void PrestacionJornadaReducida(MaterFrm& frm, const RegistroMaternidad& r, double B, std::int32_t n) {
    const std::int32_t d1 = r.f1.daysUntil(r.ftp);
    frm.AddConc("El número de días a subsidiar antes del inicio del contrato a T.P. es de " + std::to_string(d1) +
                kFinParrafo);
    frm.AddConc("El importe de la prestación para este período es de " + format(d1 * B, "##,###,##0.00") + " €" +
                kFinParrafo);
    // Working the whole day leaves nothing of the rest to be paid.
    const bool sinDescanso = r.ptp >= JornadaCompleta;
    const double B2 = sinDescanso ? 0 : General::Redondea((JornadaCompleta - r.ptp) * B / JornadaCompleta, 2);
    frm.AddConc("Base Reguladora reducida para la segunda prestación:" + format(B2, "###,##0.00") + " €" + kFinParrafo);
    const std::int32_t d2 =
        sinDescanso ? 0
                    : plat::Regional::toLong(General::Redondea(JornadaCompleta / (JornadaCompleta - r.ptp) * (n - d1), 0));
    frm.AddConc("Días durante los cuales recibirá esta prestación:" + format(d2, "###,##0") + kFinParrafo);
    frm.AddConc("El importe de la prestación para este segundo período es de " + format(d2 * B2, "##,###,##0.00") +
                " €" + kFinParrafo);
}

}  // namespace

double PeriodoReferencia(std::int32_t h) {
    return Pensiones::RedondeaArriba(((1 - h / HorasAnualesCompletas) + 1) * DiasPeriodoCompleto);
}

double DivisorBase(std::int32_t S, std::int32_t DM, const plat::Date& f1) {
    if (DM != CotizacionDiaria || S != RegimenGeneral) return DiasMesCotizacion;
    const plat::Date mesAnterior = plat::Date::fromYmd(f1.year(), f1.month() - 1, 1);
    return plat::Date::daysInMonth(mesAnterior.year(), mesAnterior.month());
}

std::int32_t DiasCotizados(std::int32_t h, std::int32_t d) {
    return plat::Regional::toLong(h / HorasPorDiaCotizado / DiasAnio * d);
}

void Conclusiones(MaterFrm& frm, const RegistroMaternidad& registro) {
    const RegistroMaternidad& r = registro;
    const bool parcial = r.Situacion == RegimenTiempoParcial;
    const double P = parcial ? PeriodoReferencia(r.D12) : 0;
    frm.Resultado = false;
    frm.Conclusion().setText("");
    frm.AddConc(std::string("La interesada desea solicitar una prestación por maternidad.") + kFinParrafo);
    const double B =
        General::Redondea(parcial ? r.B12 / DiasAnio : r.Bccant / DivisorBase(r.Situacion, r.DM, r.f1), 2);
    frm.Resultado = Requisito(frm, r, P);
    if (!frm.Resultado) return;
    const std::int32_t n = r.f1.daysUntil(r.f2) + 1;
    frm.AddConc("Base Reguladora para la prestación:" + format(B, "###,##0.00") + " €" + kFinParrafo);
    if (frm.jtpcnd.value() == 1) PrestacionJornadaReducida(frm, r, B, n);
    else PrestacionCompleta(frm, B, n);
}

void ImprimeInforme(MaterFrm& frm) {
    namespace RI = RutinasImpresion;
    const auto linea = [](const std::string& t) { RI::ImprimeParrafo(t, 1, 0.5f); };
    const auto fecha = [](const plat::DTPicker& f) { return plat::formatDate(f.value(), "dd-mmm-yyyy"); };

    RI::CabeceraPagina(1, std::string("DESCANSO POR MATERNIDAD"));
    RI::PosicionaXY(1, 2);
    RI::Fuente(std::string("Arial"), 12.0, std::string());
    RI::PosicionaXY(1, 6);
    linea("Nombre:$N" + frm.Nombre.text() + "$n");
    linea("Régimen de la Seguridad Social: " + frm.Situacion.valueText());
    linea("Fecha de alta en la Seguridad Social: " + fecha(frm.fAlta));
    linea("Fecha de inicio del descanso: " + fecha(frm.f1));
    linea("Fecha de final del descanso: " + fecha(frm.f2));
    if (frm.Bccant.visible()) {
        linea("Base de cotización por Contingencias Comunes, en el mes anterior");
        linea("al inicio del descanso: " + FormatoCampo(frm.Bccant.text(), "###,###,##0.00") + " €");
    }
    if (frm.DM.visible()) linea("Tipo de cotización: " + frm.DM.valueText());
    if (frm.Situacion.listIndex() == RegimenTiempoParcial) {
        linea("Suma de cotización de los 12 últimos meses: " + FormatoCampo(frm.B12.text(), "##,###,##0.00") + " €");
        linea("Horas cotizadas en el último año: " + FormatoCampo(frm.D12.text(), "####0"));
    }
    RI::ImprimeParrafo(" ", 1, 1);

    const std::string& texto = frm.Conclusion().text();
    for (std::size_t desde = 0; desde < texto.size();) {
        std::size_t fin = texto.find(kFinParrafo, desde);
        if (fin == std::string::npos) fin = texto.size();
        RI::ImprimeParrafo(texto.substr(desde, fin - desde), 1, 0.6f);
        desde = fin + 2;
    }
}

void AjustaCampos(MaterFrm& frm) {
    const int S = frm.Situacion.listIndex();
    frm.DM.setVisible(S == RegimenGeneral);
    frm.Etiq[4].setVisible(S == RegimenGeneral);
    frm.tp.setVisible(S == RegimenTiempoParcial);
    frm.Bccant.setVisible(S != RegimenTiempoParcial);
    frm.Etiq[3].setVisible(S != RegimenTiempoParcial);
}

}  // namespace Maternidad

#include "benefits/RiesgoEmb.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "benefits/RiesgoEmbarazo.h"
#include "pensions/Pensiones.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"

namespace RiesgoEmb {

namespace {

constexpr std::array<std::int32_t, 12> kDiasMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool MismoMes(const plat::Date& a, const plat::Date& b) { return a.year() == b.year() && a.month() == b.month(); }

// The days of a leave, both ends included; a leave that ends before it starts has none.
std::int32_t DiasBaja(const RegistroRiesgoEmbarazo& r) { return std::max(r.f1.daysUntil(r.f2) + 1, 0); }

double Prestacion(double base, std::int32_t dias) { return General::Redondea(base * PorcentajePrestacion, 2) * dias; }

// Format of a field's text: a number is formatted, any other text stays as it is.
std::string FormatoTexto(const std::string& texto, std::string_view patron) {
    const auto n = plat::Regional::parseNumber(texto);
    return n ? plat::Regional::format(*n, patron) : texto;
}

std::string Fecha(const plat::DTPicker& f) { return plat::formatDate(f.value(), "dd-mmm-yyyy"); }

}  // namespace

std::int32_t DiasMes(int mes) { return kDiasMes[static_cast<std::size_t>(mes - 1)]; }

double DiasMesAnterior(int mes) { return DiasMes(mes == 1 ? 12 : mes - 1); }

std::int32_t PeriodoReferencia(std::int32_t horas) {
    return plat::Regional::toLong(
        Pensiones::RedondeaArriba(((1 - horas / HorasAnualesCompletas) + 1) * DiasPeriodoReferencia));
}

double BaseReguladora(const RegistroRiesgoEmbarazo& r) {
    switch (r.Situacion) {
        case TiempoParcial:
            return General::Divide(r.B12, DiasTrimestre);
        case Autonomos:
        case Agrario:
            return r.Bccant / DiasMesCotizacion;
        case RegimenGeneral:
            break;
        default:
            return 0;
    }
    const bool diaria = r.DM == 0;
    if (MismoMes(r.fAlta, r.f1)) {
        // Leave in the month of joining: the pay of that month with its share of the extra payments.
        const double m = DiasMes(r.fAlta.month());
        const double f = diaria ? DiasAnio / m : MesesAnio;
        const double g = diaria ? m : DiasMesCotizacion;
        return General::Redondea((r.Bact + r.Extra * r.IExtra / f) / g, 2);
    }
    const double d = diaria ? DiasMesAnterior(r.f1.month()) : DiasMesCotizacion;
    return General::Redondea(r.Bccant / d, 2);
}

std::int32_t DiasCotizadosTiempoParcial(const RegistroRiesgoEmbarazo& r) {
    const std::int32_t dias = std::min(r.fAlta.daysUntil(r.f1) + 1, PeriodoReferencia(r.D12));
    return plat::Regional::toLong(General::Redondea((r.D12 / HorasPorDiaCotizado) / DiasAnio * dias, 0));
}

void AjustaCampos(RiesgoEmbarazo& frm) {
    const int s = frm.Situacion.listIndex();
    frm.Sup1.setVisible(false);
    frm.Sup3.setVisible(false);
    frm.Bccant.setVisible(s != TiempoParcial);
    frm.Etiq[15].setVisible(s != TiempoParcial);
    if (s == TiempoParcial) {
        frm.Sup3.setVisible(true);
        frm.DM.setVisible(true);
        frm.Etiq[4].setVisible(true);
        return;
    }
    frm.DM.setVisible(s == RegimenGeneral);
    frm.Etiq[4].setVisible(s == RegimenGeneral);
    if (s == RegimenGeneral && MismoMes(frm.fAlta.value(), frm.f1.value())) frm.Sup1.setVisible(true);
}

void Conclusiones(RiesgoEmbarazo& frm, const RegistroRiesgoEmbarazo& r) {
    const auto parrafo = [&frm](const std::string& texto) { frm.AddConc(texto + "\r\n"); };
    using plat::Regional::format;
    const bool parcial = r.Situacion == TiempoParcial;

    frm.Resultado = false;
    frm.Conclusion().setText("");
    parrafo("El interesado/a desea solicitar una prestación por Riesgo durante el Embarazo.");
    const double b = BaseReguladora(r);

    bool cumple = true;
    if (parcial) {
        const std::int32_t p = PeriodoReferencia(r.D12);
        const std::int32_t c = DiasCotizadosTiempoParcial(r);
        parrafo("La trabajadora justifica " + std::to_string(General::ParteEntera(r.D12 / HorasPorDiaCotizado)) +
                " días de cotización al año, es decir " + format(c, "#0") + " días desde la fecha de alta");
        cumple = c >= DiasCotizacionMinimos;
        parrafo(std::string(cumple ? "cumpliendo" : "y no cumple") +
                " el mínimo de 180 días de cotización dentro de los últimos " + std::to_string(p) + " días.");
    } else if (r.fAlta.daysUntil(r.f1) < DiasCotizacionMinimos) {
        parrafo("El trabajador debe justificar un mínimo de 180 días de cotización,");
        parrafo("dentro de los últimos 5 años.");
    } else {
        parrafo("El trabajador cumple el requisito de afiliación y alta en la Seguridad Social,");
        parrafo("en el momento de producirse el hecho causante, habiendo cotizado, asimismo,");
        parrafo("un mínimo de 180 días, dentro de los últimos 5 años.");
    }

    const std::int32_t n = DiasBaja(r);
    const double t = Prestacion(b, n);
    parrafo("Base Reguladora para la prestación:" + format(b, "###,##0.00") + " €/diarios");
    if (parcial) {
        parrafo("El número de días de prestación es de " + format(n, "#0"));
        parrafo("El importe total de la prestación de 75% de base reguladora es de " + format(t, "###,##0.00") + " €");
    } else {
        parrafo("El número de días de prestación es de " + format(n, "##0"));
        parrafo("La indemnización de 75% es de " + format(t, "######0.00") + " €");
    }
    parrafo("El pago de esta indemnización corre a cargo de la Seguridad Social.");
    frm.Resultado = cumple && n > 0;
}

void ImprimeInforme(RiesgoEmbarazo& frm) {
    namespace RI = RutinasImpresion;
    const auto linea = [](const std::string& texto, float dy) { RI::ImprimeParrafo(texto, 1, dy); };
    const auto dato = [&linea](const std::string& texto) { linea(texto, 0.5f); };

    RI::CabeceraPagina(1, std::string("RIESGO DURANTE EL EMBARAZO"));
    RI::PosicionaXY(1, 2);
    RI::Fuente(std::string("Arial"), 12.0, std::string());
    RI::PosicionaXY(1, 6);

    dato("Nombre:$N" + frm.Nombre.text() + "$n");
    dato("Régimen de la Seguridad Social: " + frm.Situacion.text());
    dato("Fecha de alta en la Seguridad Social: " + Fecha(frm.fAlta));
    dato("Tipo de cotización: " + frm.DM.text());
    dato("Periodo de baja: " + Fecha(frm.f1) + " AL " + Fecha(frm.f2));
    dato("Base de cotización por C.Comunes en el mes anterior al de la baja: " +
         FormatoTexto(frm.Bccant.text(), "##,###,##0.00") + " €");
    if (frm.Sup3.visible()) {
        dato("Suma Bases Cot. 3 últimos meses: " + FormatoTexto(frm.B12.text(), "##,###,##0.00") + " €");
        dato("Horas anuales pactadas en contrato: " + FormatoTexto(frm.D12.text(), "##0"));
    }
    if (frm.Sup1.visible()) {
        dato("Datos adicionales por ser la baja en el mes de alta en la empresa:");
        dato("Salario Base mensual: " + FormatoTexto(frm.Bact.text(), "###,##0.00") + " €");
        dato("Nº de Pagas extra: " + FormatoTexto(frm.Extra.text(), "##0") + " de " +
             FormatoTexto(frm.IExtra.text(), "###,##0.00") + " €");
    }
    linea(" ", 1);
    linea("$N$SCONCLUSIONES$n$s", 0.6f);

    // One printed line per line of the conclusions; the break after the last one starts nothing.
    const std::string texto = frm.Conclusion().text();
    for (std::size_t desde = 0; desde < texto.size();) {
        const std::size_t fin = std::min(texto.find("\r\n", desde), texto.size());
        linea(texto.substr(desde, fin - desde), 0.6f);
        desde = fin + 2;
    }
}

}  // namespace RiesgoEmb

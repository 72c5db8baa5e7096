/*
 * Prints two documents on a plat::Printer in centimetres: the pay slip for a RegistroNomina and
 * its CalculoNomina, and the abbreviated TC2 contribution form. Both forms draw their frames with
 * DibujaLinea and place each text at a fixed position through ImprimeTexto. ImprimeTextoHasta
 * narrows the font when text would cross a right limit, and restores it afterwards. ImprimeImporte
 * right-aligns amounts on an x and prints nothing for zero. Guia pads captions with dots towards
 * the amounts. The font lives on the printer, so each section sets its own face and boldness
 * before it prints.
 */
#include "payroll/workbench/NominasImpresion.h"

#include <algorithm>
#include <cmath>

#include "payroll/engine/Nominas.h"
#include "payroll/engine/NominasTiposDeContrato.h"
#include "payroll/workbench/NominasRecibo.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "shared/General.h"

namespace NominasImpresion {

namespace {

using General::SinBlancos;
using plat::Regional::format;
using plat::Regional::numberText;

// Sets face, size and boldness together, so a section starts from a known font whatever the one
// before it left.
void Fuente(plat::Printer& p, const char* nombre, double tamano, bool negrita) {
    p.setFontName(nombre);
    p.setFontSize(tamano);
    p.setFontBold(negrita);
}

// Works on a copy, because RellenaHastaAncho rewrites the text it is given.
std::string Guia(plat::Printer& p, const std::string& texto, double ancho, const char* relleno = ".") {
    std::string t = texto;
    return RellenaHastaAncho(p, t, relleno, ancho);
}

// The rate with two decimals and its percent sign, as a percentage pattern wrote it.
std::string Tasa(double tipo) { return format(tipo / 100, "##0.00%"); }
// Same figure as Tasa, wrapped in a space, parentheses and a space, so it can sit between a
// caption's dots and the dots after it.
std::string Pct(double tipo) { return format(tipo / 100, " (##0.00%) "); }

// True only for a readable, non-empty date in 2005 whose month is mes; only then is its day
// written to dia. For example, 15-03-2005 with mes 3 sets dia to 15, while the same date with mes
// 4 leaves dia as it was.
bool EnMes(const std::string& fecha, int mes, int& dia) {
    if (General::EstaVacio(fecha)) return false;
    const auto d = plat::parseDate(SinBlancos(fecha));
    if (!d || d->year() != 2005 || d->month() != mes) return false;
    dia = d->day();
    return true;
}

// What a text keeps clear of the frame it stands in, or of the frame on its right.
constexpr double Holgura = 0.1;

// The pay slip's rows of the worker's contributions, one under another, and their total.
constexpr double FilaAportacion = 0.35;
// The y of the TOTAL APORTACIONES row when no extra rows push it down; ImprimeRecibo measures its
// shift, baja, from here.
constexpr double TotalAportaciones = 15.2;

// A caption and the value in its little frame, for the two boxes at the top. The value stays inside
// its frame, the caption short of the frame on its right or, above it, of the frame's right end.
void Dato(plat::Printer& p, double x, double y, const std::string& rotulo, double x1, double y1, double x2, double y2,
          double xv, double yv, const std::string& valor) {
    // When the frame's top is below the caption (y1 > y), the caption stands above the frame and
    // may run to the frame's right end; otherwise it stands to the frame's left and stops before
    // it. Empresa at y 2.2 with its frame top at 2.1 stops at 3.6 - 0.1 = 3.5. The social security
    // caption at 3.9, over a frame at 4.2, may reach 9.3 - 0.1 = 9.2.
    ImprimeTextoHasta(p, x, {{y, rotulo}}, (y1 > y ? x2 : x1) - Holgura);
    DibujaLinea(p, x1, y1, x2, y2);
    ImprimeTextoHasta(p, xv, {{yv, valor}}, x2 - Holgura);
}

}  // namespace

// Moves the printer's current position to (x, y) and prints the trimmed text there.
void ImprimeTexto(plat::Printer& salida, double x, double y, const std::string& texto) {
    salida.currentX = x;
    salida.currentY = y;
    salida.print(SinBlancos(texto));
}

// Measures the widest of the lines. If it overflows the room from x to hasta, the method switches
// to Arial Narrow. If that still overflows and there is room, it scales the size by room over
// width, floored to a tenth. For example, size 8, room 5 and width 6 give 8 * 5 / 6 = 6.67,
// floored to 6.6. Every line prints in that one font; then the saved name and size come back. With
// no room at all, only the narrow face is applied.
void ImprimeTextoHasta(plat::Printer& salida, double x, const Lineas& lineas, double hasta) {
    const plat::Font letra = salida.font();
    const auto ancho = [&] {
        double a = 0;
        for (const auto& l : lineas) a = std::max(a, salida.textWidth(SinBlancos(l.second)));
        return a;
    };
    const double sitio = hasta - x;
    if (ancho() > sitio) {
        salida.setFontName("Arial Narrow");
        if (const double a = ancho(); a > sitio && sitio > 0)
            salida.setFontSize(std::floor(letra.size * sitio / a * 10) / 10);
    }
    for (const auto& [y, texto] : lineas) ImprimeTexto(salida, x, y, texto);
    salida.setFontName(letra.name);
    salida.setFontSize(letra.size);
}

// The amount's right edge falls on x, so amounts printed on the same x line up on their last
// digit. A zero amount leaves the place blank.
void ImprimeImporte(plat::Printer& salida, double x, double y, double importe) {
    if (importe == 0) return;
    const std::string texto = SinBlancos(format(importe, "#,###,###.##"));
    ImprimeTexto(salida, x - salida.textWidth(texto), y, texto);
}

// A segment with equal x or equal y is drawn as a line; any other pair of corners draws a
// rectangle.
void DibujaLinea(plat::Printer& salida, double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) salida.line(x1, y1, x2, y2);
    else salida.box(x1, y1, x2, y2);
}

void TrazaLinea(plat::Printer& salida, double x1, double y1, double x2, double y2) {
    DibujaLinea(salida, x1, y1, x2, y2);
}

// Trims the text, then appends the filler until the printed width reaches ancho. The result is
// also left in texto. A text already that wide comes back trimmed and otherwise unchanged.
std::string RellenaHastaAncho(plat::Printer& salida, std::string& texto, const std::string& relleno, double ancho) {
    texto = SinBlancos(texto);
    // An empty filler would never reach the width.
    if (relleno.empty()) return texto;
    while (salida.textWidth(texto) < ancho) texto += relleno;
    return texto;
}

// Lays the slip out at fixed centimetre positions: header boxes, pay period, earnings from
// NominasRecibo::Compon, deductions, then contribution bases. The contribution block can grow;
// baja then moves the total and every deduction row after it down by the same amount.
void ImprimeRecibo(const RegistroNomina& Supuesto, const CalculoNomina& Calculo, plat::Printer& p) {
    const CalculoNomina& c = Calculo;
    const OpcionesNomina& e = Nominas::Empresa;
    p.setScaleMode(plat::vbCentimeters);
    // Two header frames side by side, the body frame, and below it the frame of the contribution
    // bases.
    DibujaLinea(p, 2, 2, 9.5, 4.8);
    DibujaLinea(p, 10, 2, 17.6, 4.8);
    DibujaLinea(p, 2, 5, 17.6, 20);
    DibujaLinea(p, 2, 20.2, 17.6, 24.5);
    TrazaLinea(p, 2, 5.7, 17.6, 5.7);

    Fuente(p, "SmallFonts", 6, false);
    Dato(p, 2.2, 2.2, "Empresa", 3.6, 2.1, 9.3, 2.5, 3.7, 2.2, e.Empresa.str());
    Dato(p, 2.2, 2.8, "Domicilio", 3.6, 2.7, 9.3, 3.1, 3.7, 2.8, e.Domicilio.str());
    Dato(p, 2.2, 3.3, "CIF", 3.6, 3.2, 9.3, 3.6, 3.7, 3.3, e.Cif.str());
    Dato(p, 2.2, 3.9, "Código de cuenta de cotización a la Seguridad Social", 3.6, 4.2, 9.3, 4.6, 3.7, 4.3,
         e.CuentaSS.str());
    Dato(p, 10.2, 2.2, "Trabajador:", 11.3, 2.1, 17.3, 2.5, 11.4, 2.2, Supuesto.Nombre.str());
    Dato(p, 10.2, 2.75, "NIF:", 10.9, 2.65, 12.2, 3.1, 11, 2.75, Supuesto.NIF.str());
    Dato(p, 12.8, 2.75, "Nº libro de matrícula:", 15.4, 2.65, 17.3, 3.1, 15.5, 2.75, Supuesto.NumMatricula.str());
    Dato(p, 10.2, 3.3, "Nº de afiliación a la Seguridad Social:", 14.5, 3.2, 17.3, 3.6, 14.7, 3.3,
         Supuesto.CuentaSS.str());
    Dato(p, 10.2, 3.85, "Categoría o grupo profesional:", 13.8, 3.75, 17.3, 4.15, 14, 3.85,
         Supuesto.GrupoProfesional.str());
    Dato(p, 10.2, 4.4, "Grupo de cotización:", 13.8, 4.3, 17.3, 4.7, 14, 4.4, numberText(double(c.Grupo)));
    DibujaLinea(p, 16.4, 5.1, 17.2, 5.6);

    Fuente(p, "Arial", 8, false);
    ImprimeTexto(p, 2.5, 5.2, "Período de liquidación:");
    // TipoPaga 1 is the second item of the pay-type list, an extraordinary payment, which has no
    // period in days.
    if (Supuesto.TipoPaga == 1) {
        ImprimeTexto(p, 8, 5.2, "Paga Extraordinaria");
    } else {
        // The month is always named within 2005, the only year EnMes accepts for the start and end
        // dates.
        const std::string mes = plat::formatDate(plat::Date::fromYmd(2005, c.Mes, 1), "mmmm");
        int d1 = 1, d2 = c.DiasMes;
        // The period starts on the start date's day when that date falls in this month, else on
        // day 1. It ends on the end date's day when that falls in this month, else on the month's
        // last day. A start of 10-03-2005 with Mes 3 prints from the 10th to the DiasMes-th.
        if (!EnMes(Supuesto.FechaAlta.str(), c.Mes, d1)) d1 = 1;
        if (!EnMes(Supuesto.FechaBaja.str(), c.Mes, d2)) d2 = c.DiasMes;
        ImprimeTexto(p, 5.8, 5.2,
                     "del " + std::to_string(d1) + " de " + mes + " al " + std::to_string(d2) + " de " + mes +
                         " de 2005");
        // Hourly work shows its total hours; any other kind of day shows the days contributed.
        const bool horas = c.TipoJornada.str() == "H";
        ImprimeTexto(p, 14.5, 5.2, horas ? "Total horas" : "Total días");
        ImprimeTexto(p, 16.6, 5.2,
                     std::to_string(horas ? c.ParcialHoras : c.DiasCotizados));
    }

    Fuente(p, "Arial", 8, true);
    ImprimeTexto(p, 2.5, 6.0, "I. DEVENGOS");
    ImprimeTexto(p, 2.5, 12.3, "II. DEDUCCIONES");
    ImprimeTexto(p, 15.3, 6.0, "TOTALES");
    p.setFontBold(false);
    ImprimeTexto(p, 2.9, 6.4, "1. Percepciones salariales");
    if (c.CoefDesempleo > 0)
        ImprimeTexto(p, 7, 6.4, "(Coeficiente de Desempleo Parcial: " + numberText(c.CoefDesempleo) + ")");
    ImprimeTexto(p, 2.9, 9.4, "2. Percepciones no salariales");
    const NominasRecibo::Recibo r = NominasRecibo::Compon(Supuesto, c);
    for (const auto& [lineas, y0] : {std::pair{&r.salariales, 6.4}, std::pair{&r.noSalariales, 9.4}}) {
        double y = y0;
        for (const NominasRecibo::Linea& l : *lineas) {
            y += 0.35;
            ImprimeTexto(p, 3.4, y, Guia(p, l.texto, 7.5));
            ImprimeImporte(p, 13.0, y, l.importe);
        }
    }
    ImprimeTexto(p, 6, 12, Guia(p, "A. TOTAL DEVENGADO", 8.2));
    p.setFontBold(true);
    ImprimeImporte(p, 16.5, 12, r.totalDevengado);
    p.setFontBold(false);

    ImprimeTexto(p, 2.9, 12.6,
                 "1. Aportación del trabajador a las cotizaciones de la Seguridad Social y conceptos de recaudación "
                 "conjunta");
    // Contracts 087 and 421A print amounts without rates; 087 alone also prints only the total
    // contingency base further down.
    const bool es087 = NominasTiposDeContrato::EsContrato087(c.IndiceContrato);
    // A contract of fixed monthly contributions has no rates to print beside its amounts.
    const bool importeFijo = es087 || NominasTiposDeContrato::EsContrato421A(c.IndiceContrato);
    // A rate row: the caption with its rate when there is one, else the caption alone and no amount.
    const auto fila = [&](double x, double y, const char* rotulo, double corto, double largo, bool conTipo, double tipo,
                          double cuota) {
        if (conTipo) {
            ImprimeTexto(p, x, y, Guia(p, rotulo, corto) + Pct(tipo) + Guia(p, "", 1));
            ImprimeImporte(p, 13, y, cuota);
        } else {
            ImprimeTexto(p, x, y, Guia(p, rotulo, largo));
        }
    };
    // A row of a fixed amount: the caption and the amount, no rate.
    const auto filaFija = [&](double x, double y, const char* rotulo, double ancho, double cuota) {
        ImprimeTexto(p, x, y, Guia(p, rotulo, ancho));
        ImprimeImporte(p, 13, y, cuota);
    };
    // The overtime rows under their heading at y; what the worker pays on overtime is part of the total.
    const auto horasExtra = [&](double y) {
        ImprimeTexto(p, 3.4, y, "Horas extraordinarias:");
        if (importeFijo) {
            filaFija(3.6, y + FilaAportacion, "Fuerza mayor", 7.3, c.CuotaTrabajadorHEFuerzaMayor);
            filaFija(3.6, y + 2 * FilaAportacion, "Estructurales/No estructurales", 7.3, c.CuotaTrabajadorHEOtras);
        } else {
            fila(3.6, y + FilaAportacion, "Fuerza mayor", 5.8, 7.3, c.CuotaTrabajadorHEFuerzaMayor > 0, 2,
                 c.CuotaTrabajadorHEFuerzaMayor);
            fila(3.6, y + 2 * FilaAportacion, "Estructurales/No estructurales", 5.8, 7.3, c.CuotaTrabajadorHEOtras > 0,
                 c.TipoTrabajadorCC, c.CuotaTrabajadorHEOtras);
        }
    };
    // How far the total of the contributions and the rows under it come down to make room for more rows.
    double baja = 0;
    // With a partial-unemployment contribution there are six rows, each normal row followed by its
    // D.Parcial row. A D.Parcial row is indented to 4.4 and padded with spaces instead of dots.
    if (c.CuotaTrabajadorCCDP > 0) {
        struct Fila {
            double y;
            const char* rotulo;
            bool parcial;
            double base, tipo, cuota;
        };
        const Fila filas[] = {
            {12.95, "Contingencias comunes", false, c.BaseTrabajadorCC, c.TipoTrabajadorCC, c.CuotaTrabajadorCC},
            {13.3, "D.Parcial", true, c.BaseTrabajadorCCDP, c.TipoTrabajadorCCDP, c.CuotaTrabajadorCCDP},
            {13.65, "Desempleo", false, c.BaseTrabajadorDesempleo, c.TipoTrabajadorDesempleo, c.CuotaTrabajadorDesempleo},
            {14.0, "D.Parcial", true, c.BaseTrabajadorDesempleoDP, c.TipoTrabajadorDesempleoDP,
             c.CuotaTrabajadorDesempleoDP},
            {14.35, "Formación Profesional", false, c.BaseTrabajadorFormacion, c.TipoTrabajadorFormacion,
             c.CuotaTrabajadorFormacion},
            {14.7, "D.Parcial", true, c.BaseTrabajadorFormacionDP, c.TipoTrabajadorFormacionDP,
             c.CuotaTrabajadorFormacionDP}};
        for (const Fila& f : filas) {
            ImprimeTexto(p, f.parcial ? 4.4 : 3.4, f.y, Guia(p, f.rotulo, f.parcial ? 2.5 : 3.5, f.parcial ? " " : "."));
            ImprimeImporte(p, 8, f.y, f.base);
            ImprimeTexto(p, 8.3, f.y, Tasa(f.tipo));
            ImprimeTexto(p, 9.1, f.y, Guia(p, "", 1.9));
            ImprimeImporte(p, 13, f.y, f.cuota);
        }
        // Overtime follows the six rows, and the total stands a row below it.
        if (c.CuotaTrabajadorHEFuerzaMayor > 0 || c.CuotaTrabajadorHEOtras > 0) {
            // The heading goes at 14.7 + 0.35 = 15.05, the two overtime rows at 15.4 and 15.75.
            // That gives baja = 15.05 + 1.05 - 15.2 = 0.9, so the total prints at 16.1.
            const double y = filas[5].y + FilaAportacion;
            horasExtra(y);
            baja = y + 3 * FilaAportacion - TotalAportaciones;
        }
    } else if (importeFijo || c.TipoPaga == 0) {
        if (importeFijo) {
            filaFija(3.4, 12.95, "Contingencias comunes", 7.5, c.CuotaTrabajadorCC);
            filaFija(3.4, 13.3, "Desempleo", 7.5, c.CuotaTrabajadorDesempleo);
            filaFija(3.4, 13.65, "Formación profesional", 7.5, c.CuotaTrabajadorFormacion);
        } else {
            // Common contingencies always show their rate. Unemployment and training show a rate
            // and amount only when the rate is not zero; otherwise the caption is dotted out to
            // 7.5.
            fila(3.4, 12.95, "Contingencias comunes", 6, 6, true, c.TipoTrabajadorCC, c.CuotaTrabajadorCC);
            fila(3.4, 13.3, "Desempleo", 6, 7.5, c.TipoTrabajadorDesempleo != 0, c.TipoTrabajadorDesempleo,
                 c.CuotaTrabajadorDesempleo);
            fila(3.4, 13.65, "Formación profesional", 6, 7.5, c.TipoTrabajadorFormacion != 0,
                 c.TipoTrabajadorFormacion, c.CuotaTrabajadorFormacion);
        }
        // Overtime rows at 14.35 and 14.7 end just above the unshifted total at 15.2, so baja
        // stays 0.
        horasExtra(14.0);
    }
    p.setFontBold(true);
    ImprimeTexto(p, 6, TotalAportaciones + baja, Guia(p, "TOTAL APORTACIONES", 4.9));
    ImprimeImporte(p, 13, TotalAportaciones + baja, c.TotalSS);
    p.setFontBold(false);

    const char* const irpf = "2. Impuesto sobre la Renta de las Personas Físicas";
    // With an income-tax rate the caption is shortened to leave room for the rate; without one,
    // its dots run the full 8 cm.
    ImprimeTexto(p, 2.9, 15.8 + baja, c.TipoIRPF > 0 ? Guia(p, irpf, 6.6) + Pct(c.TipoIRPF) + Guia(p, "", 1) : Guia(p, irpf, 8));
    ImprimeImporte(p, 13, 15.8 + baja, r.retencionIRPF);
    ImprimeTexto(p, 2.9, 16.2 + baja,
                 Guia(p, r.conVacaciones ? "3. Vacaciones cobradas en exceso" : "3. Anticipos", 8));
    ImprimeImporte(p, 13, 16.15 + baja, r.anticipos);
    ImprimeTexto(p, 2.9, 16.6 + baja, Guia(p, "4. Valor de los productos en especie", 8));
    ImprimeImporte(p, 13, 16.5 + baja, c.Especie);
    ImprimeTexto(p, 2.9, 17.0 + baja, Guia(p, "5. Retención a cuenta por pagos en especie", 8));
    ImprimeImporte(p, 13, 16.85 + baja, c.IRPFEspecie);
    ImprimeTexto(p, 6, 17.3 + baja, Guia(p, "B. TOTAL A DEDUCIR", 8.2));
    ImprimeTexto(p, 4.6, 17.7 + baja, Guia(p, "LÍQUIDO TOTAL A PERCIBIR (A-B)", 9.6));
    p.setFontBold(true);
    ImprimeImporte(p, 16.5, 17.3 + baja, r.totalADeducir);
    ImprimeImporte(p, 16.5, 17.7 + baja, r.liquido);
    p.setFontBold(false);

    // The slip is dated on the day it is printed, not on the payroll month.
    const plat::Date hoy = plat::Clock::today();
    ImprimeTexto(p, 12, 18.1 + baja,
                 plat::formatDate(hoy, "dddd") + ", a " + plat::formatDate(hoy, "dd") + " de " +
                     plat::formatDate(hoy, "mmmm") + " de " + plat::formatDate(hoy, "yyyy"));
    Fuente(p, "SmallFonts", 6, false);
    ImprimeTexto(p, 13.3, 19.4, "RECIBÍ");
    ImprimeTexto(p, 3.4, 19.4, "Firma y sello de la empresa");

    Fuente(p, "Arial", 8, false);
    ImprimeTexto(p, 2.5, 20.4,
                 "DETERMINACIÓN DE LAS BASES DE COTIZACIÓN A LA SEGURIDAD SOCIAL Y CONCEPTOS DE RECAUDACIÓN");
    ImprimeTexto(p, 2.5, 20.75, "CONJUNTA Y DE LA BASE SUJETA A RETENCIÓN DEL IRPF");
    ImprimeTexto(p, 2.9, 21.1, "1. Base de cotización por contingencias comunes");
    ImprimeTexto(p, 3.4, 21.45, Guia(p, "Remuneración mensual", 7.5));
    ImprimeTexto(p, 3.4, 21.8, Guia(p, "Prorrata pagas extraordinarias", 7.5));
    ImprimeTexto(p, 6.9, 22.15, Guia(p, "TOTAL", 4));
    // Each row prints what the base counts, so that the rows add up to the TOTAL beside the base: the leave
    // on the heading's row, the incidence there too or, beside leave, on the row above it.
    const DiasPorEstado& dias = c.Cuenta.dias;
    if (dias.permiso != 0) {
        ImprimeImporte(p, 13, 21.1, c.BasePermiso);
        ImprimeTexto(p, 13.1, 21.1, "( " + std::to_string(dias.permiso) + " días de permiso)");
    }
    if (dias.incidencia() != 0) {
        // The slip prints the incidence days at the unrounded daily base (a daily group's bound keeps its
        // thousandths); the contribution base uses the rounded one.
        const double y = dias.permiso != 0 ? 20.75 : 21.1;
        ImprimeImporte(p, 13, y, c.BaseCCIncidenciasSinRedondeo);
        ImprimeTexto(p, 13.1, y,
                     "( " + std::to_string(dias.incidencia()) +
                         (dias.maternidad == dias.incidencia() ? " días de descanso)" : " días en IT)"));
        ImprimeTexto(p, 13.1, 21.45, "( " + std::to_string(dias.trabajados) + " días en activo)");
    }
    if (es087) {
        ImprimeImporte(p, 13, 22.15, c.BaseCCTotal);
    } else {
        if (c.CuotaTrabajadorCCDP > 0) {
            // The remuneration is split by the partial-unemployment coefficient, each part rounded
            // to units. For example, 1000 with coefficient 0.4 prints 600 and, marked D.P., 400.
            ImprimeImporte(p, 13, 21.45, General::Redondea((1 - c.CoefDesempleo) * c.RemuneracionCC, 0));
            ImprimeImporte(p, 15, 21.45, General::Redondea(c.RemuneracionCC * c.CoefDesempleo, 0));
            ImprimeTexto(p, 15.1, 21.45, "(D.P.)");
        } else {
            ImprimeImporte(p, 13, 21.45, c.RemuneracionCC);
        }
        // The prorated extras the base counts: those of the days it counts.
        const double prorrata = General::Redondea(c.RemuneracionCCProrrata - c.RemuneracionCC, 2);
        ImprimeImporte(p, 13, 21.8, prorrata);
        ImprimeImporte(p, 13, 22.15, c.RemuneracionCC + prorrata + c.BaseCCIncidenciasSinRedondeo + c.BasePermiso);
        // A positive total contingency base adds the normalised figure, partial base plus total
        // base, with no decimals.
        if (c.BaseCCTotal > 0)
            ImprimeTexto(p, 14, 22.15, "(" + SinBlancos(format(c.BaseCCDP + c.BaseCCTotal, "###,###,###")) +
                                           " normalizadas)");
    }
    ImprimeTexto(p, 2.9, 22.5, "2. Base de cotización por contingencias profesionales (AT y EP) y con-");
    ImprimeTexto(p, 3.4, 22.85, "ceptos de recaudación conjunta (desempleo, formación profesional,");
    // Same contracts as importeFijo: their AT/EP caption leaves out the epigraph.
    const bool sinEpigrafe = es087 || NominasTiposDeContrato::EsContrato421A(c.IndiceContrato);
    ImprimeTexto(p, 3.4, 23.2,
                 Guia(p, sinEpigrafe ? "Fondo de Garantía Salarial)"
                                     : "Fondo de Garantía Salarial)  (Epígrafe " + c.Epigrafe.str() + ")",
                      7.5));
    ImprimeImporte(p, 13, 23.2, c.BaseATEP);
    if (c.BaseATEPDP != 0) {
        ImprimeImporte(p, 15, 23.2, c.BaseATEPDP);
        ImprimeTexto(p, 15.1, 23.2, "(D.P.)");
    }
    ImprimeTexto(p, 2.9, 23.55, Guia(p, "3. Base de cotización adicional por horas extraordinarias", 8));
    // Only when both overtime bases are non-zero do they print apart with their labels; otherwise
    // their sum goes in the first column.
    if (c.BaseHEFuerzaMayor != 0 && c.BaseHEOtras != 0) {
        ImprimeImporte(p, 13, 23.55, c.BaseHEFuerzaMayor);
        ImprimeTexto(p, 13.1, 23.55, " (HEE)");
        ImprimeImporte(p, 16, 23.55, c.BaseHEOtras);
        ImprimeTexto(p, 16.1, 23.55, " (HNE)");
    } else {
        ImprimeImporte(p, 13, 23.55, c.BaseHEFuerzaMayor + c.BaseHEOtras);
    }
    ImprimeTexto(p, 2.9, 23.9, Guia(p, "4. Base sujeta a retención del IRPF", 8));
    // Without an income-tax rate the base is replaced by a blank mark.
    if (c.TipoIRPF > 0) ImprimeImporte(p, 13, 23.9, c.BaseIRPF);
    else ImprimeTexto(p, 12.5, 23.9, "__");
}

// Draws the TC2 form's frames, then prints every caption and value against one right limit. A zero
// count or base leaves its box blank rather than printing 0.
void ImprimeTC2(const RegistroNomina& Supuesto, const CalculoNomina& Calculo, plat::Printer& p) {
    const CalculoNomina& c = Calculo;
    p.setScaleMode(plat::vbCentimeters);
    const double marcos[][4] = {{4, 8, 15.5, 23},       {7, 8.5, 14.2, 9.3},     {7, 9.9, 14.2, 10.8},
                                {4.4, 11.3, 5.9, 12},   {6.8, 11.3, 8.3, 12},    {9.2, 11.3, 11.3, 12},
                                {12, 11.3, 14.2, 12},   {4.4, 12.8, 6.6, 13.7},  {7.5, 12.8, 9, 13.7},
                                {9.9, 12.8, 11.4, 13.7}, {12, 12.8, 14.2, 13.7}, {9.5, 14.3, 14.2, 15.2},
                                {9.5, 15.8, 14.2, 16.8}, {4.4, 17.4, 5.3, 18.1}, {6.2, 17.4, 7, 18.1},
                                {7.9, 17.4, 9.3, 18.1},  {9.7, 17.4, 10.5, 18.1}, {11.4, 17.4, 12.2, 18.1},
                                {13.2, 17.4, 14, 18.1},  {4.4, 18.6, 7, 19.5},   {7.9, 18.6, 9.4, 19.5}};
    // marcos[0] is the outer frame, from x 4 to 15.5 and y 8 to 23; the others are the input boxes
    // inside it.
    for (const auto& m : marcos) DibujaLinea(p, m[0], m[1], m[2], m[3]);
    // Every text keeps as clear of the form's right side as the texts stand from its left; the title
    // stands inside the form, clear of the top line that its given top would put it on.
    const double hasta = marcos[0][2] - (4.5 - marcos[0][0]);
    Fuente(p, "SmallFonts", 6, true);
    ImprimeTextoHasta(p, 7.5, {{marcos[0][1] + Holgura, "TC2-TC2/1 ABREVIADO"}}, hasta);
    ImprimeTextoHasta(
        p, 4.5, {{22.6, "SOLO VALIDO PARA CCC CON UN SOLO TRABAJADOR EN ALTA DURANTE EL PERIODO DE LIQUIDACION"}}, hasta);
    Fuente(p, "Arial", 8, false);
    const auto numero = [](double v) { return SinBlancos(numberText(v)); };
    const std::string dias = c.DiasIncidencia > 0 ? numero(c.DiasIncidencia) : "";
    const std::string maternidad = c.Cuenta.dias.maternidad > 0 ? numero(c.Cuenta.dias.maternidad) : "";
    const std::string epigrafe126 = c.DiasIncidencia > 0 ? "126" : "";
    const std::string baseIncidencias = c.BaseATEPIncidencias != 0 ? numero(c.BaseATEPIncidencias) : "";
    // Hourly work prints its hours; every other kind prints 8.
    const std::string horas = c.TipoJornada.str() == "H" ? numero(c.ParcialHoras) : "8";
    std::string situaciones;
    // Each special situation that applies adds its digit, in this order. Strike days together with
    // leave, for example, give 14.
    if (c.DiasHuelga != 0) situaciones += "1";
    if (c.CoefPluriempleo != 1) situaciones += "2";
    if (c.CoefDesempleo != 0) situaciones += "3";
    if (c.DiasPermiso != 0) situaciones += "4";
    // Categoria above 7 means list index 8 or later, from the ninth professional group on.
    if (Supuesto.Periodo[0].str() == "M" && Supuesto.Categoria > 7) situaciones += "7";
    // Six trailing spaces keep the string at least six characters long, so each of the six boxes
    // below reads one character, a blank when no situation fills it.
    situaciones += "      ";
    // The lines of a caption share one face.
    const std::pair<double, Lineas> textos[] = {
        {4.5, {{21, "NOMBRE Y APELLIDOS:" + SinBlancos(Supuesto.Nombre.str())}}},
        {4.5, {{8.6, "Nº AFILIACION"}, {8.9, "SEG.SOCIAL"}, {9.2, "(12 dígitos)"}}},
        {7.5, {{8.8, Supuesto.CuentaSS.str()}}},
        {4.5, {{10.2, "NIF:"}}},
        {7.5, {{10.2, Supuesto.NIF.str()}}},
        {4.5, {{11, "DIAS ALTA"}}},
        {6.8, {{11, "GRUPO COT."}}},
        {9.2, {{11, "CL CONTRATO"}}},
        {12.3, {{11, "Nº HORAS"}}},
        {5.2, {{11.5, numero(c.DiasCotizados)}}},
        {7.2, {{11.5, numero(c.Grupo)}}},
        {10, {{11.5, c.Contrato.str()}}},
        {12.3, {{11.5, horas}}},
        {4.5, {{12.4, "EPIGRAFE AT/EP"}}},
        {7.5, {{12.4, "NºDIAS IT"}}},
        {9.9, {{12.4, "Nº DIAS MAT"}}},
        {11.7, {{12.1, "EPIGRAFE DE AT Y EP EN"}, {12.4, "SITUACION DE I.T. MAT"}}},
        {5.2, {{13.2, c.Epigrafe.str()}}},
        {8, {{13.2, dias}}},
        {10.5, {{13.2, maternidad}}},
        {12.3, {{13.2, epigrafe126}}},
        {4.5, {{14.6, "BASES DE AT y EP DURANTE LA"}, {15, "SITUACION DE I.T/MATERNIDAD"}}},
        {10, {{14.6, baseIncidencias}}},
        {4.5, {{15.9, "FECHA DE CONCESION"}, {16.2, "DE LA BONIFICACION/REDUCCION"}, {16.5, "(DDMMAAAA)"}}},
        {4.5, {{17, "SITUACIONES ESPECIALES DEL TRABAJADOR"}}},
        {4.5, {{18.2, "CATEGORIA PROF."}}},
        {7.9, {{18.2, "DIAS PENOSOS"}}}};
    // ImprimeTextoHasta sizes a caption by its widest line, so a caption's lines share one font.
    for (const auto& [x, lineas] : textos) ImprimeTextoHasta(p, x, lineas, hasta);
    // x positions of the six special-situation boxes, left to right.
    const double xs[] = {4.7, 6.5, 8.2, 10, 11.7, 13.5};
    for (int i = 0; i < 6; ++i) ImprimeTexto(p, xs[i], 17.6, situaciones.substr(static_cast<std::size_t>(i), 1));
}

}  // namespace NominasImpresion

#include <string>

#include "benefits/ILTFrm.h"
#include "benefits/IncapacidadTemporal.h"
#include "benefits/PrestacionesMaternidad.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "shared/RutinasImpresion.h"

namespace IncapacidadTemporal {

namespace {

// A field's text formatted as the window shows it.
std::string Formato(const plat::TextBox& campo, const char* patron) {
    return PrestacionesMaternidad::FormatoCampo(campo.text(), patron);
}

std::string Euros(const plat::TextBox& campo) { return Formato(campo, "##,###,##0.00") + " €"; }

std::string Fecha(const plat::DTPicker& f) { return plat::formatDate(f.value(), "dd-MM-yyyy"); }

}  // namespace

void ImprimeInforme(ILTFrm& frm) {
    namespace RI = RutinasImpresion;
    const auto linea = [](const std::string& texto) { RI::ImprimeParrafo(texto, 1, 0.5f); };

    PrestacionesMaternidad::CabeceraInforme("INCAPACIDAD TEMPORAL");

    linea("Nombre:$N" + frm.Nombre.text() + "$n");
    linea("Régimen de la Seguridad Social: " + frm.Situacion.valueText());
    if (frm.TBaja.visible()) linea("Causa de la baja: " + frm.TBaja.valueText());
    linea("Fecha de alta en la Seguridad Social: " + Fecha(frm.fAlta));
    linea("Tipo de cotización: " + frm.DM.valueText());
    linea("Periodo de baja por IT: " + Fecha(frm.f1) + " AL " + Fecha(frm.f2));
    if (frm.Bccant.visible())
        linea("Base de cotización por C.Comunes en el mes anterior al de la baja: " + Euros(frm.Bccant));
    if (frm.Batant.visible())
        linea("Base de cotización por A.T. y E.P. en el mes anterior al de la baja: " + Euros(frm.Batant));
    if (frm.He.visible()) linea("Base de cotización por Horas Extraordinarias: " + Euros(frm.He));
    if (frm.He12.visible())
        linea("Cotización por Horas Extra durante los 12 últimos meses: " + Formato(frm.He12, "##,###,##0.00"));
    if (frm.Sup1.visible()) {
        linea("Salario Base Mensual: " + Euros(frm.Bact));
        linea("Número de pagas extra: " + Formato(frm.Extra, "##0"));
        linea("Importe de las pagas: " + Euros(frm.IExtra));
    }
    if (frm.Sup3.visible()) {
        linea("Suma Bases Cot. 3 últimos meses: " + Euros(frm.B12));
        linea("Días efectivamente cotizados: " + Formato(frm.D12, "##0"));
        linea("Total de horas trabajadas al año: " + Formato(frm.HorasAno, "###0"));
        linea("Días de la semana que trabaja: " + frm.DSem.text());
    }
    if (frm.Sup2.visible()) linea("Días pasados en IT en los 6 meses anteriores: " + Formato(frm.Prev, "##0"));

    RI::ImprimeParrafo(" ", 1, 1);
    RI::ImprimeParrafo("$N$SCONCLUSIONES$n$s", 1, 0.6f);
    RI::ImprimeLineas(frm.Conclusion().text(), 1, 0.6f);
}

}  // namespace IncapacidadTemporal

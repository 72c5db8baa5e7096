#include "withholding/RetencionesConclusiones.h"

#include <array>
#include <initializer_list>

#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"
#include "withholding/RetIrpfFrm.h"
#include "withholding/Retenciones.h"

namespace Retenciones {

namespace {

constexpr std::size_t kLineas = 33;
constexpr std::size_t kLineaTitulo = 31;

// The labels of the conclusions; every line is the label, its value and a line break.
const std::array<const char*, kLineas> Etiquetas = {
    "- Situación Familiar ................................ ",
    "- Situación Laboral ................................ ",
    "- Tipo de contrato .................................. ",
    "- Rendimientos obtenidos en Ceuta y Melilla ......... ",
    "- Discapacidad ...................................... ",
    "- Ingresos Anuales .................................. ",
    "- Reducciones Art. 17.2 ............................. ",
    "- Gastos Anuales <<art. 17.3 a), b) y c)>> .......... ",
    "- Pensión compensatoria en favor del cónyuge......... ",
    "- Anualidades a favor de los hijos .................. ",
    "- Descendientes menores de 3 años ................... ",
    "- Descendientes entre 3 y 25 años ................... ",
    "- Descendientes discapacitados (>=33% y <65%)........ ",
    "- Descendientes discapacitados (>=65%) .............. ",
    "- Descendientes discapacitados movilidad reducida.... ",
    "- Descendientes adoptados en los últimos 3 años ..... ",
    "- Descendientes totales ............................. ",
    "- Descendientes totales computados por entero ....... ",
    "- Ascendientes discapacitados (>=33% y <65%)........ ",
    "- Ascendientes discapacitados (>=65%) .............. ",
    "- Ascendientes discapacitados movilidad reducida.... ",
    "- Ascendientes totales ............................. ",
    "- Ascendientes totales computados por entero ....... ",
    "- Reducciones por personas mayores de 65 años ...... ",
    "- Reducciones por personas mayores de 75 años ...... ",
    "- Reducciones por personas con discapacidad ........ ",
    "- Reducciones por otros conceptos .................. ",
    "- RENDIMIENTOS NETOS TOTALES ....................... ",
    "- REDUCCIONES TOTALES DE LA BASE ................... ",
    "- BASE PARA LA RETENCIÓN ........................... ",
    " LE CORRESPONDEN EL TIPO E IMPORTE ANUAL DE RETENCIÓN SIGUIENTES:",
    "- Tipo de Retención ................................. ",
    "- Importe anual de la retención ..................... ",
};

// The report's data block: lines 1 to 10 again, two of them with labels of their own.
const std::array<const char*, 10> EtiquetasInforme = {
    "- Situación Familiar ................................ ",
    "- Situación Laboral ................................. ",
    "- Tipo de contrato .................................. ",
    "- Rendimientos obtenidos en Ceuta y Melilla ......... ",
    "- Discapacidad ...................................... ",
    "- Retribuciones Anuales ............................. ",
    "- Reducciones Art. 17.2 ............................. ",
    "- Gastos Anuales <<art. 17.3 a), b) y c)>> .......... ",
    "- Pensión compensatoria en favor del cónyuge......... ",
    "- Anualidades a favor de los hijos .................. ",
};

std::string N(std::int32_t x) { return plat::Regional::format(x, "#0"); }
std::string M(double x) { return plat::Regional::format(x, "##,###,##0.00"); }
std::string P(double x) { return plat::Regional::format(x, "##0.00"); }

// The value of each line (1-based numbers as the lines are numbered), from the last calculation.
std::array<std::string, kLineas + 1> Valores(const RetIrpfFrm& frm, const RegistroRetencion& reg, const Calculo& c) {
    const double otras = c.ReduccionesTotales - c.ReduccionMayores65 - c.ReduccionMayores75 - c.ReduccionDiscapacidad;
    return {"",
            TextoSituacionFamiliar(frm),
            TextoSituacionLaboral(frm),
            TextoTipoContrato(frm),
            TextoCeutaMelilla(frm),
            TextoDiscapacidadPerceptor(frm),
            FormatoEuros(reg.Retribuciones),
            FormatoEuros(reg.Reducciones),
            FormatoEuros(reg.Gastos),
            FormatoEuros(reg.Pension),
            FormatoEuros(reg.Anualidades),
            N(c.NumMenores3),
            N(c.NumEntre3y25),
            N(c.NumDescDiscapacidad),
            N(c.NumDescDiscapacidad65),
            N(c.NumDescMovilidad),
            N(c.NumAdoptados),
            N(c.NumDescendientes),
            N(c.NumDescendientesEntero),
            N(c.NumAscDiscapacidad),
            N(c.NumAscDiscapacidad65),
            N(c.NumAscMovilidad),
            N(c.NumAscendientes),
            N(c.NumAscendientesEntero),
            M(c.ReduccionMayores65),
            M(c.ReduccionMayores75),
            M(c.ReduccionDiscapacidad),
            M(otras),
            M(c.RendimientoNeto),
            M(c.ReduccionesTotales),
            M(c.BaseRetencion),
            "",
            P(c.TipoRetencion),
            FormatoEuros(c.ImporteRetencion)};
}

std::string Linea(std::size_t n, const std::array<std::string, kLineas + 1>& valores) {
    return Etiquetas[n - 1] + valores[n];
}

}  // namespace

std::string FormatoEuros(const plat::Variant& valor) {
    const double x = General::ADoble(valor);
    if (x == 0) return std::string();
    return plat::Regional::format(x, "###,###,##0.00") + " €";
}

std::string TextoSituacionFamiliar(const RetIrpfFrm& frm) {
    if (frm.SituacionFamiliar[1].value()) return "1";
    if (frm.SituacionFamiliar[2].value()) return "2";
    return "3";
}

std::string TextoSituacionLaboral(const RetIrpfFrm& frm) { return frm.SituacionLaboral.valueText(); }

std::string TextoTipoContrato(const RetIrpfFrm& frm) {
    switch (frm.TipoContrato.listIndex()) {
        case 0: return "Régimen General";
        case 1: return "Contratos de Duración inferior al año y peonadas o jornales diarios";
        case 2: return "Relación laboral especial de caracter dependiente";
        default: return std::string();
    }
}

std::string TextoCeutaMelilla(const RetIrpfFrm& frm) {
    if (frm.CeutaMelilla[0].value()) return "No";
    if (frm.CeutaMelilla[1].value()) return "Sí";
    return std::string();
}

std::string TextoDiscapacidadPerceptor(const RetIrpfFrm& frm) {
    if (frm.Discapacidad[0].value()) return "Sin discapacidad";
    if (frm.GradoDiscapacidad[0].value()) return ">= 33% Y <65%";
    if (frm.GradoDiscapacidad[1].value()) return ">= 33% Y <65%, necesita ayuda";
    if (frm.GradoDiscapacidad[2].value()) return ">= 65%";
    return std::string();
}

void Conclusiones(RetIrpfFrm& frm, RegistroRetencion& reg) {
    CalculaRetencion(reg);
    frm.Resultado = false;
    frm.Conclusion().setText("");
    const auto valores = Valores(frm, reg, Ultimo());
    for (std::size_t n = 1; n <= kLineas; ++n) frm.AddConc(Linea(n, valores) + "\r\n");
    frm.Resultado = true;
}

void ImprimeInforme(RetIrpfFrm& frm, RegistroRetencion& reg) {
    namespace RI = RutinasImpresion;
    CalculaRetencion(reg);
    const auto valores = Valores(frm, reg, Ultimo());
    const auto parrafo = [](const std::string& texto) { RI::ImprimeParrafo(texto, 1, 0.5f); };

    RI::CabeceraPagina(1, std::string("RETENCIONES - RENTA 2003"));
    RI::Fuente(std::string("Courier New"), 10.0, std::string());
    RI::PosicionaXY(1, 4);
    parrafo("Fecha: " + plat::formatDate(plat::Clock::today(), "dd-mm-yyyy"));
    RI::PosicionaXY(1, 6);
    parrafo("- Nombre: $N" + frm.Nombre.text() + "$n");
    parrafo("- NIF ............................................... " + frm.NIF.text());
    parrafo("- Año Nacimiento .................................... " + frm.AñoNacimiento.text());
    for (std::size_t n = 1; n <= EtiquetasInforme.size(); ++n) parrafo(EtiquetasInforme[n - 1] + valores[n]);
    for (std::size_t n : {1, 3, 4, 5, 6, 7, 8, 9, 10}) parrafo(Linea(n, valores));
    for (std::size_t n = 11; n <= 30; ++n) parrafo(Linea(n, valores));
    parrafo(Etiquetas[kLineaTitulo - 1]);
    parrafo(Linea(32, valores));
    parrafo(Linea(33, valores));
    parrafo("Régimen Normal");
}

}  // namespace Retenciones

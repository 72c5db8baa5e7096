#pragma once
#include <string>
#include <utility>
#include <vector>

#include "payroll/engine/CalculoNomina.h"
#include "payroll/engine/RegistroNomina.h"
#include "platform/Printer.h"

// The payroll's own printing: the pay slip and the abbreviated TC2, and the drawing primitives they
// share. Positions are in the printer's current scale; the routines set centimetres and only draw:
// the caller ends or discards the job.
namespace NominasImpresion {

void ImprimeTexto(plat::Printer& salida, double x, double y, const std::string& texto);
// The lines of one text, each at its y from x, printed within their place, which ends at hasta: lines
// too wide for it are all set in the narrow face of the same size and, when still too wide, as small as
// the widest fits; the font is then restored.
using Lineas = std::vector<std::pair<double, std::string>>;
void ImprimeTextoHasta(plat::Printer& salida, double x, const Lineas& lineas, double hasta);
// Right-aligned so that it ends at x; nothing for 0.
void ImprimeImporte(plat::Printer& salida, double x, double y, double importe);
// The outline of the rectangle between two corners; a rule when they share x or y.
void DibujaLinea(plat::Printer& salida, double x1, double y1, double x2, double y2);
void TrazaLinea(plat::Printer& salida, double x1, double y1, double x2, double y2);
// texto trimmed, then whole copies of relleno until its width reaches ancho; texto holds the result.
std::string RellenaHastaAncho(plat::Printer& salida, std::string& texto, const std::string& relleno, double ancho);

void ImprimeRecibo(const RegistroNomina& Supuesto, const CalculoNomina& Calculo, plat::Printer& salida);
void ImprimeTC2(const RegistroNomina& Supuesto, const CalculoNomina& Calculo, plat::Printer& salida);

}  // namespace NominasImpresion

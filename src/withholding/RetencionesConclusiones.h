#pragma once
#include <string>

#include "platform/Variant.h"
#include "withholding/RegistroRetencion.h"

class RetIrpfFrm;

// The withholding calculation explained: the 33 lines of the conclusions box and the printed report.
namespace Retenciones {

// Calculates the record and writes the conclusions into the window's box through AddConc.
void Conclusiones(RetIrpfFrm& frm, RegistroRetencion& reg);
// Calculates the record and prints the report on the current print job (the caller ends it).
void ImprimeInforme(RetIrpfFrm& frm, RegistroRetencion& reg);

// "" for 0, otherwise "###,###,##0.00" and " €".
std::string FormatoEuros(const plat::Variant& valor);

// The window's choices as the conclusions write them.
std::string TextoSituacionFamiliar(const RetIrpfFrm& frm);
std::string TextoSituacionLaboral(const RetIrpfFrm& frm);
std::string TextoTipoContrato(const RetIrpfFrm& frm);
std::string TextoCeutaMelilla(const RetIrpfFrm& frm);
std::string TextoDiscapacidadPerceptor(const RetIrpfFrm& frm);

}  // namespace Retenciones

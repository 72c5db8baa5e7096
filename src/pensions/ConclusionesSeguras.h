#pragma once
#include <string>

#include "frame/VentanaCalculo.h"
#include "platform/RuntimeError.h"

// Runs a pension window's rules. An amount too large for the roundings raises a run-time error half-way:
// the conclusions then end with the data message on a line of their own and the case has no right.
template <class Reglas>
void ConclusionesSeguras(VentanaCalculo& ventana, Reglas&& reglas) {
    try {
        reglas();
    } catch (const plat::RuntimeError&) {
        const std::string crlf = "\r\n";
        if (const std::string t = ventana.Conclusion().text(); !t.empty() && !t.ends_with(crlf)) ventana.AddConc(crlf);
        ventana.AddConc("Algún dato no es correcto. Revise el supuesto" + crlf);
        ventana.Resultado = false;
    }
}

#include "pensions/PeriodosCotizacion.h"

#include <algorithm>

#include "pensions/Pensiones.h"
#include "platform/Clock.h"
#include "platform/Control.h"
#include "platform/Date.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"
#include "shared/VARIOS.h"

namespace PeriodosCotizacion {

std::string FechaPeriodo(const std::string& texto) {
    const auto d = plat::parseDate(General::SinBlancos(texto));
    return d ? plat::formatDate(*d, "dd-mm-yyyy") : std::string();
}

void ValidaInicioPeriodo(plat::TextBox& desde, plat::TextBox& hasta, plat::TextBox& empresa, bool& hayError,
                         Relleno relleno) {
    // Read first: the date check rewrites the start from code.
    const bool tecleado = desde.userChanged();
    if (General::SinBlancos(desde.text()).empty()) {
        if (tecleado) {
            hasta.setText("");
            empresa.setText("");
        }
        return;
    }
    VARIOS::ValidaFecha(desde, hayError);
    const bool sinFin = relleno == Relleno::FinVacio ? General::SinBlancos(hasta.text()).empty()
                                                     : !plat::parseDate(hasta.text());
    if (tecleado && !hayError && sinFin) hasta.setText(desde.text());
}

bool ValidaFinPeriodo(plat::TextBox& desde, plat::TextBox& hasta, bool& hayError) {
    if (hayError) return true;
    if (!General::SinBlancos(hasta.text()).empty()) {
        VARIOS::ValidaFecha(hasta, hayError);
        if (hayError) return false;
        const auto inicio = plat::parseDate(General::SinBlancos(desde.text()));
        if (inicio && General::AFecha(hasta.text()).serial() < inicio->serial()) {
            General::MuestraError("La fecha de finalización del periodo no puede ser anterior a la inicial.");
            hasta.setText(desde.text());
            hasta.setFocus();
            return false;
        }
    } else if (!General::SinBlancos(desde.text()).empty()) {
        General::MuestraError("La fecha no puede quedar en blanco.");
        hasta.setText(plat::formatDate(plat::Clock::today(), "dd-mm-yyyy"));
        hasta.setFocus();
        hayError = true;
        return false;
    }
    return true;
}

std::function<void(bool&)> CompruebaInicio(plat::TextBox& desde, plat::TextBox& hasta, plat::TextBox& empresa,
                                           Relleno relleno) {
    return [&desde, &hasta, &empresa, relleno](bool& fuera) { ValidaInicioPeriodo(desde, hasta, empresa, fuera, relleno); };
}

std::function<void(bool&)> CompruebaFin(plat::TextBox& desde, plat::TextBox& hasta) {
    return [&desde, &hasta](bool& fuera) {
        if (!ValidaFinPeriodo(desde, hasta, fuera)) fuera = true;
    };
}

std::pair<plat::Date, plat::Date> Periodo(const plat::TextBox& desde, const plat::TextBox& hasta) {
    const auto inicio = plat::parseDate(General::SinBlancos(desde.text()));
    const auto fin = plat::parseDate(General::SinBlancos(hasta.text()));
    if (!inicio || !fin) throw plat::RuntimeError(plat::ErrorCode::TypeMismatch, "Periodo de cotización");
    return {*inicio, *fin};
}

void CopiaBaseAlAnio(plat::ControlArray<plat::MaskEdBox>& bases, int i, int ultima, const plat::Date& fecha) {
    if (!bases[i].userChanged()) return;
    const int anio = Pensiones::AnioMesesAntes(fecha, i);
    for (int j = i + 1; j <= std::min(i + 12, ultima); ++j)
        if (Pensiones::AnioMesesAntes(fecha, j) == anio && bases[j].text() != bases[j - 1].text())
            bases[j].setText(bases[j - 1].text());
}

}  // namespace PeriodosCotizacion

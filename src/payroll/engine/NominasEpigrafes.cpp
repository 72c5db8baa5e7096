#include "payroll/engine/NominasEpigrafes.h"

#include <algorithm>
#include <array>

#include "platform/CodePage.h"
#include "platform/Control.h"
#include "platform/Files.h"
#include "shared/General.h"

namespace NominasEpigrafes {

std::vector<Epigrafe> Epigrafes;

namespace {

// Rates of 2005 for the days in incapacity or maternity (epigraph 126).
constexpr double TipoITIncapacidad = 0.27;
constexpr double TipoIMSIncapacidad = 0.54;

// A numeric code is written as the list shows it, with at least three digits ("1" -> "001"), and kept
// so in the table: the lookups are asked with the list's first three characters.
std::string codigoTresCifras(const std::string& campo) {
    std::string cifras = General::SinBlancos(campo);
    const bool numerico =
        !cifras.empty() && std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!numerico) return campo;
    cifras.erase(0, std::min(cifras.find_first_not_of('0'), cifras.size()));
    return cifras.size() < 3 ? std::string(3 - cifras.size(), '0') + cifras : cifras;
}

const Epigrafe* busca(const std::string& codigo) {
    for (const auto& e : Epigrafes)
        if (e.Codigo.str() == codigo) return &e;
    return nullptr;
}

double cuota(double base, double tipo) { return General::Redondea(base * tipo / 100, 2); }

}  // namespace

std::int16_t NumEpigrafes() { return static_cast<std::int16_t>(Epigrafes.size()); }

bool CargaEpigrafes(plat::ListControl& lista) {
    Epigrafes.clear();
    const auto lineas = plat::Files::readLines(Fichero);
    if (!lineas) {
        General::MuestraError("No se encuentra el fichero " + Fichero +
                              " de epígrafes de accidentes de trabajo. No se podrá elegir el epígrafe.");
        return false;
    }
    for (std::string resto : *lineas) {
        if (resto.find_first_not_of(' ') == std::string::npos) continue;
        std::array<std::string, 4> campo;
        for (auto& c : campo) c = General::ExtraeCampo(resto, '#');
        Epigrafe e;
        const std::string codigo = codigoTresCifras(campo[0]);
        e.Codigo = codigo;
        e.TipoIT = General::ValorDecimal(campo[1]);
        e.TipoIMS = General::ValorDecimal(campo[2]);
        e.Descripcion = campo[3];
        lista.addItem(codigo + "-" + campo[3]);
        Epigrafes.push_back(e);
    }
    return true;
}

int BuscaEpigrafeLista(const plat::ListControl& lista, const std::string& codigo) {
    for (int i = 0; i < lista.listCount(); ++i)
        if (plat::CodePage::leftChars(lista.list(i), 3) == codigo) return i;
    return -1;
}

double TipoITEpigrafe(const std::string& codigo) {
    const Epigrafe* e = busca(codigo);
    return e ? e->TipoIT : 0;
}

double TipoIMSEpigrafe(const std::string& codigo) {
    const Epigrafe* e = busca(codigo);
    return e ? e->TipoIMS : 0;
}

double TipoITSituacionIT() { return TipoITIncapacidad; }
double TipoIMSSituacionIT() { return TipoIMSIncapacidad; }

double CuotaEpigrafeIT(double base, const std::string& codigo) { return cuota(base, TipoITEpigrafe(codigo)); }
double CuotaEpigrafeIMS(double base, const std::string& codigo) { return cuota(base, TipoIMSEpigrafe(codigo)); }
double CuotaEpigrafeITSituacionIT(double base) { return cuota(base, TipoITIncapacidad); }
double CuotaEpigrafeIMSSituacionIT(double base) { return cuota(base, TipoIMSIncapacidad); }

}  // namespace NominasEpigrafes

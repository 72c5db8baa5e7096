// The printed report of the death-and-survivors window: the case as screen 0 shows it, then the conclusions.
#include <string>

#include "pensions/MuerteFrm.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"

namespace {

using namespace RutinasImpresion;

constexpr float Linea = 0.5f;
constexpr float LineaConclusion = 0.6f;

void Parrafo(const std::string& texto, float dy = Linea) { ImprimeParrafo(texto, 1, dy); }
std::string Fecha(const plat::Date& d) { return plat::formatDate(d, "dd-mm-yyyy"); }

}  // namespace

void MuerteFrm::ImprimeInforme() {
    CabeceraPagina(1, "MUERTE Y SUPERVIVENCIA");
    PosicionaXY(1, 2);
    Fuente("Arial", 12, "");
    PosicionaXY(1, 6);
    Parrafo("Nombre:$N" + MuerteNombre.text() + "$n");
    Parrafo("Fecha de fallecimiento del causante: " + Fecha(MuerteFechaMuerte.value()));
    Parrafo("Causa de la muerte: " + MuerteCausa.valueText());
    Parrafo("Situacion del causante: " + MuerteSituacion.valueText());
    if (MuerteDejaViuda.value() == 1) Parrafo("Deja viuda/o de " + MuerteEdadViuda.text() + " años");
    if (MuerteVariosConyuges.value() == 1) Parrafo("Hay viudas/os adicionales de matrimonios anteriores");
    if (MuerteHayCargas.value() == 1)
        for (const char* l : {"Se cumplen los requisitos (que elevan de 45% a 70% el porcentaje a aplicar):",
                              "- Que la pensión de viudedad constituye la principal o única fuente de ingresos ",
                              "del pensionista.", "- Que los rendimientos anuales del pensionista por todos los conceptos",
                              "no superen el importe máximo anual de la pensión que por edad le corresponde.",
                              "- Que el pensionista tenga cargas familiares."})
            Parrafo(l);
    Parrafo("Fecha de concesión de la pensión: " + Fecha(MuerteFechaPension.value()));
    Parrafo(MuerteLblHijos.caption() + " " + MuerteHijos.text());
    Parrafo(MuerteLblFamiliares.caption() + " " + MuerteFamiliares.text());
    Parrafo(MuerteLblFamiliares2.caption() + " " + MuerteFami2.text());
    if (MuerteLblSalario.visible())
        Parrafo(MuerteLblSalario.caption() + " " +
                plat::Regional::format(General::NumeroOCero(MuerteUltimaBase.text()), "###,###,##0") + " €");
    if (MuerteFrmPer.visible()) {
        Parrafo("$SPeriodos cotizados:$s");
        for (int i = 0; i < RegistroMuerte::FilasPeriodo; ++i) {
            const auto desde = plat::parseDate(General::SinBlancos(MuertePerDesde[i].text()));
            if (!desde) continue;
            Parrafo("Del " + Fecha(*desde) + " al " + Fecha(General::AFecha(MuertePerHasta[i].text())) + " en " +
                    MuertePerEmpresa[i].text());
        }
    }
    Parrafo(" ", 1);
    Parrafo("$N$SCONCLUSIONES$n$s", LineaConclusion);
    ImprimeLineas(MuerteConclusion().text(), 1, LineaConclusion);
}

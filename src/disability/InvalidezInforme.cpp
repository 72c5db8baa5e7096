// The printed report of the disability window: the case as the screens show it, then the conclusions.
#include <string>

#include "disability/InvaFrm.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/RutinasImpresion.h"

namespace {

using namespace RutinasImpresion;

const char* const Titulo = "INCAPACIDAD PERMANENTE";
const std::string CRLF = "\r\n";
constexpr float Linea = 0.5f;

void Parrafo(const std::string& texto, float dy = Linea) { ImprimeParrafo(texto, 1, dy); }

std::string Importe(const std::string& texto, const char* patron) {
    return plat::Regional::format(General::NumeroOCero(texto), patron);
}

}  // namespace

void InvaFrm::ImprimeInforme() {
    CabeceraPagina(1, Titulo);
    Fuente("Arial", 12, "");
    PosicionaXY(1, 6);
    Parrafo("Nombre:$N" + InvaNombre.text() + "$n");
    Parrafo("Fecha de nacimiento del solicitante: " + plat::formatDate(InvaFechaNac.value(), "dd-mm-yyyy"));
    Parrafo("Fecha del dictamen médico (o de solicitud de pensión, si es baja): " +
            plat::formatDate(InvaFechaInv.value(), "dd-mm-yyyy"));
    Parrafo("Grado de la incapacidad: " + InvaInvalidez.valueText());
    Parrafo("Causa de la incapacidad: " + InvaCausa.valueText());
    Parrafo("Régimen de la Seguridad Social: " + InvaRegimen.valueText());
    if (InvaAltaSS.visible())
        Parrafo(InvaAltaSS.value() == 1 ? "Está en alta o asimilado a alta en la Seguridad Social"
                                        : "$SNo$s está en alta o asimilado a alta en la Seguridad Social");
    if (InvaConyuge.visible())
        Parrafo(InvaConyuge.value() == 1 ? "$STiene$s cónyuge que mantener" : "$SNo$s tiene cónyuge que mantener");
    if (InvaUltimaBase.visible())
        Parrafo(InvaLblUltimaBase.caption() + " " + Importe(InvaUltimaBase.text(), "###,###,##0.00"));
    if (InvaRecargo.visible() && InvaRecargo.value() == 1) {
        Parrafo("La lesión fué producida por maquinaria, artefactos, etc... que carecían de los dispositivos");
        Parrafo("de precaución reglamentarios");
    }
    if (InvaPersona.visible() && InvaPersona.value() == 1) Parrafo("Tiene que remunerar a una persona para atenderle");
    if (InvaFrmPer.visible()) ImprimeBases();
    Parrafo(" ", 1);
    Parrafo("$N$SCONCLUSIONES$n$s", 0.6f);

    std::string resto = InvaConclusion().text();
    while (!resto.empty()) {
        if (FinDePagina()) CabeceraPagina(std::nullopt, Titulo);
        const auto corte = resto.find(CRLF);
        if (corte == std::string::npos) {
            Parrafo(resto);
            break;
        }
        Parrafo(resto.substr(0, corte));
        resto.erase(0, corte + CRLF.size());
    }
}

void InvaFrm::ImprimeBases() {
    Parrafo("$SPeriodos cotizados:$s");
    for (int i = 0; i < RegistroInvalidez::FilasPeriodo; ++i) {
        const auto desde = plat::parseDate(InvaPerDesde[i].text());
        if (!desde) continue;
        Parrafo("Del " + plat::formatDate(*desde, "dd-mm-yyyy") + " al " +
                plat::formatDate(General::AFecha(InvaPerHasta[i].text()), "dd-mm-yyyy") + " en " +
                InvaPerEmpresa[i].text());
    }
    // The bases screens keep what an earlier visit left in them: a degree that uses none lists none.
    if (!NecesitaBases()) return;
    if (InvaBasesDesglosadas.value() != 1) {
        Parrafo(InvaLblSumaBases.caption() + ":" + Importe(InvaSumaBases.text(), "###,###,##0.00"));
        return;
    }
    const int n = MesesBases;
    Parrafo("$SBases de cotización de los últimos " + std::to_string(n) + " meses:$s");
    const int filas = (n + 2) / 3;
    for (int r = 1; r <= filas; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int k = col * filas + r;
            if (k > n) continue;
            const float x = 1 + 6.0f * col;
            ImprimeParrafo(InvaLblBase[k].caption(), x, 0);
            ImprimeParrafo(Importe(InvaBase[k].text(), "###,##0.00"), x + 3, 0);
        }
        NuevaLinea(Linea);
        if (FinDePagina()) CabeceraPagina(std::nullopt, Titulo);
    }
}

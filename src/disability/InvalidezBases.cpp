// The bases screens of the disability window: how many months a case needs, their labels, the copying
// of a base into the older months of its year, and the regulatory base of the monthly boxes.
#include <cmath>
#include <algorithm>
#include <string>

#include "disability/InvaFrm.h"
#include "pensions/Pensiones.h"
#include "pensions/PeriodosCotizacion.h"
#include "platform/Regional.h"
#include "shared/General.h"
#include "shared/VARIOS.h"

namespace {

constexpr int TotalBases = 96;
constexpr int BasesPorPantalla = 48;
constexpr int MesesRecientes = 24;
constexpr int MesesSinAlta = 180;
constexpr int EdadJoven = 26;
constexpr double DiasMinimosComun = 1825;
constexpr double DivisorBases96Meses = 112;
constexpr double FactorDivisorMeses = 1.1666;

plat::Date PrimeroDelMes(const plat::Date& fecha, int k) {
    return Pensiones::PrimeroDeMes(Pensiones::AnioMesesAntes(fecha, k), Pensiones::MesMesesAntes(fecha, k));
}

std::string TituloBases(int meses, int pantalla) {
    return "Bases de cotización de los últimos " + std::to_string(meses) + " meses (" + std::to_string(pantalla) + ")";
}

}  // namespace

void InvaFrm::PreparaPantalla(int n) {
    if (n < 3) UltimaPantallaDatos = static_cast<std::uint8_t>(n);
    switch (n) {
        case 0: PreparaPantallaDatos(); break;
        case 1:
        case 2:
            TitulosPantalla[n] = TituloBases(MesesBases, n);
            Subtitulo().setCaption(TitulosPantalla[n]);
            if (n == 1) PreparaPantallaBases1();
            else PreparaPantallaBases2();
            break;
        default: PreparaPantallaConclusiones(); break;
    }
}

bool InvaFrm::NecesitaBases() const {
    const int grado = InvaInvalidez.listIndex();
    const int causa = InvaCausa.listIndex();
    return !(grado == 0 || causa == 0 || (causa == 1 && (grado < 2 || InvaAltaSS.value() == 1)));
}

void InvaFrm::InvaSig0_Click() {
    if (!NecesitaBases()) {
        MuestraPantalla(3);
        return;
    }
    MesesBases = static_cast<std::uint8_t>(InvaMinimoBases());
    InvaLblSumaBases.setCaption("Suma ponderada de las bases de cotización de los últimos " +
                                std::to_string(MesesBases) + " meses");
    MuestraPantalla(1);
}

void InvaFrm::InvaSig1_Click() {
    MuestraPantalla(InvaBasesDesglosadas.value() == 1 && MesesBases > BasesPorPantalla ? 2 : 3);
}

void InvaFrm::PreparaPantallaBases1() {
    InvaBasesDesglosadas.setTabIndex(0);
    InvaSumaBases.setTabIndex(1);
    for (int k = 1; k <= BasesPorPantalla; ++k) InvaBase[k].setTabIndex(k + 1);
    InvaBasesDesglosadas_Click();
    InvaBasesDesglosadas.setFocus();
}

void InvaFrm::PreparaPantallaBases2() {
    for (int k = 1; k <= BasesPorPantalla; ++k) InvaBase[BasesPorPantalla + k].setTabIndex(k - 1);
    InvaBase[BasesPorPantalla + 1].setFocus();
}

void InvaFrm::InvaBasesDesglosadas_Click() {
    if (Iniciando) return;
    const bool desglosadas = InvaBasesDesglosadas.value() == 1;
    InvaSumaBases.setVisible(!desglosadas);
    InvaLblSumaBases.setVisible(!desglosadas);
    InvaFrmBases[0].setVisible(desglosadas);
    InvaFrmBases[1].setVisible(desglosadas);
}

plat::Date InvaFrm::Cumpleanios(const plat::Date& nacimiento, int edad) {
    return plat::Date::fromYmd(nacimiento.year() + edad, nacimiento.month(), nacimiento.day());
}

int InvaFrm::InvaMinimoBases() {
    const plat::Date fInv = InvaFechaInv.value();
    const plat::Date fNac = InvaFechaNac.value();
    const int edad = General::AniosCompletos(fNac, fInv);
    const bool alta = InvaAltaSS.value() == 1;
    const int causa = InvaCausa.listIndex();
    int n = 0;
    if ((causa == 1 || causa == 2) && !alta) {
        n = MesesSinAlta;
    } else if (causa == 2 && edad < EdadJoven) {
        const plat::Date fecha16 = Cumpleanios(fNac, 16);
        n = static_cast<int>(std::floor(Pensiones::MesesEntre(fInv, fecha16) / 6.0)) * 6 / 2;
    } else if (causa == 2) {
        const plat::Date fecha20 = Cumpleanios(fNac, 20);
        const double d = General::ParteEntera((fInv.serial() - fecha20.serial()) / 4);
        n = General::ParteEntera(General::Maximo(d, DiasMinimosComun) / 30);
    }
    // Before the 16th birthday the count would be negative: no months.
    n = std::clamp(n, 0, TotalBases);
    for (int k = 1; k <= TotalBases; ++k) {
        const bool usada = k <= n;
        InvaLblBase[k].setCaption(usada ? plat::formatDate(PrimeroDelMes(fInv, k), "mmm/yyyy") : "");
        InvaLblBase[k].setVisible(usada);
        InvaBase[k].setVisible(usada);
    }
    return n;
}

// The typing aid of the bases: a base the user changed, once its box takes it, goes into the older months
// of its year, the months the labels show, counted from the medical report date.
void InvaFrm::InvaBase_LostFocus(int k) {
    if (Iniciando) return;
    VARIOS::ValidaNumero(InvaBase[k], 0, RegistroInvalidez::MaximoBase, hayError, VARIOS::Tope::Entera);
    if (!hayError) PeriodosCotizacion::CopiaBaseAlAnio(InvaBase, k, TotalBases, InvaFechaInv.value());
}

std::optional<double> InvaFrm::InvaBaseReguladora(bool& Integrar, const plat::Date& xFecha, int xMaxM) {
    Integrar = InvaRegimen.listIndex() == 0;
    if (xMaxM < 1) return std::nullopt;
    const int meses = std::min(xMaxM, TotalBases);
    // Month k's base: the box, or the month's minimum for a gap of the general regime.
    const auto base = [&](int k) -> std::optional<double> {
        const auto valor = plat::Regional::parseNumber(InvaBase[k].text());
        if (!valor) return std::nullopt;
        if (*valor != 0 || !Integrar) return *valor;
        return Pensiones::BaseMinimaEnFecha(Pensiones::AnioMesesAntes(xFecha, k), Pensiones::MesMesesAntes(xFecha, k),
                                            "M");
    };
    double suma = 0;
    for (int k = 1; k <= std::min(MesesRecientes, meses); ++k) {
        const auto b = base(k);
        if (!b) return std::nullopt;
        suma += General::Redondea(*b, 2);
    }
    if (meses > MesesRecientes) {
        const int m25 = MesesRecientes + 1;
        const double indice = Pensiones::IPCMes(Pensiones::AnioMesesAntes(xFecha, m25),
                                                Pensiones::MesMesesAntes(xFecha, m25));
        for (int k = m25; k <= meses; ++k) {
            const double indiceK =
                Pensiones::IPCMes(Pensiones::AnioMesesAntes(xFecha, k), Pensiones::MesMesesAntes(xFecha, k));
            const auto b = base(k);
            // A month without its price index cannot be brought up to date.
            if (!b || indice == 0 || indiceK == 0) return std::nullopt;
            suma += General::Redondea(*b * indice / indiceK, 2);
        }
    }
    return General::Redondea(suma / (meses < TotalBases ? meses * FactorDivisorMeses : DivisorBases96Meses), 2);
}

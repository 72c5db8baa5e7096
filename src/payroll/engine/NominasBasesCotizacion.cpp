#include "payroll/engine/NominasBasesCotizacion.h"

#include <algorithm>

#include "payroll/engine/NominasBasesCot.h"
#include "payroll/engine/NominasDiasNomina.h"
#include "payroll/engine/NominasTiposDeContrato.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace NominasBasesCot {
namespace {

using NominasDiasNomina::DiasMesComercial;

// Fixed monthly base of the contracts "087 " and "421A", reckoned by the day.
constexpr double BaseFijaMensual2005 = 448.875;

double R2(double x) { return General::Redondea(x, 2); }

bool CasoTPH(const CalculoNomina& c) { return c.ContratoTPH && c.LaborablesIT + c.LaborablesAccidente > 0; }

struct DiasCotizables {
    double trabajados;
    double permiso;
};

// The days worked and of unpaid leave that the bases count. A monthly group's worker employed the whole
// month, on unpaid leave and with no incidence, counts a month of 30 days: the days worked take the
// difference, the leave what the days worked cannot.
DiasCotizables CuentaDiasCotizables(const CalculoNomina& c) {
    if (!NominasDiasNomina::GrupoMensual(c) || c.DiasSinAlta != 0 || c.DiasIncidencia != 0 || c.DiasPermiso == 0)
        return {double(c.DiasTrabajados), double(c.DiasPermiso)};
    const double trabajados = std::max(c.DiasTrabajados + DiasMesComercial - c.DiasMes, 0.0);
    return {trabajados, DiasMesComercial - trabajados - c.DiasHuelga};
}

// A part-time month's incidence days have no daily bound: with the days worked they stop at the month's
// maximum, and the days worked take what the incidence days leave of it.
double HastaMaximoMes(const CalculoNomina& c, double base, double maximoMes) {
    return c.ContratoTPH && c.DiasIncidencia > 0 ? std::min(base, maximoMes) : base;
}

struct Limites {
    double minimo;
    double maximo;
};

// Strict bounds: a value equal to a bound is rounded like one in between.
double Acota(double x, Limites l) {
    if (x < l.minimo) return l.minimo;
    if (x > l.maximo) return l.maximo;
    return R2(x);
}

// Base of the days worked: the monthly remuneration bounded for the TPH case and the monthly groups,
// the daily remuneration bounded day by day for the daily groups.
double BaseTrabajados(const CalculoNomina& c, double remuneracionProrrata, double remuneracion, Limites tph,
                      Limites mes, Limites dia) {
    if (CasoTPH(c)) return Acota(remuneracionProrrata, tph);
    if (NominasDiasNomina::GrupoMensual(c)) {
        if (c.DiasTrabajados != c.DiasMes) {
            const double dias = CuentaDiasCotizables(c).trabajados;
            mes.minimo = R2(dias * mes.minimo / DiasMesComercial);
            mes.maximo = R2(dias * mes.maximo / DiasMesComercial);
        }
        return Acota(remuneracionProrrata, mes);
    }
    // The prorated extras of a month counted on the pattern are the month's amount, spread over its days.
    const double diaria = NominasDiasNomina::MesPorPatron(c)
                              ? General::Divide(remuneracionProrrata, c.DiasTrabajados)
                              : General::Divide(remuneracion, c.DiasTrabajados) + c.ProrrataExtras;
    if (diaria < dia.minimo) return c.DiasTrabajados * dia.minimo;
    if (diaria > dia.maximo) return c.DiasTrabajados * dia.maximo;
    return R2(diaria) * c.DiasTrabajados;
}

// The base of the days worked within what the incidence days leave of the month's maximum.
double BaseTrabajadosDelMes(const CalculoNomina& c, double trabajados, double incidencias, double maximoMes) {
    return HastaMaximoMes(c, trabajados, std::max(R2(maximoMes - incidencias), 0.0));
}

struct DiasIncidencias {
    double todos;            // t: every incidence day
    double sinMaternidad;    // m: the IT and accident days
};

DiasIncidencias CuentaDiasIncidencias(const CalculoNomina& c) {
    if (c.ContratoTPH)
        return {double(c.LaborablesIT + c.LaborablesAccidente + c.LaborablesMaternidad),
                double(c.LaborablesIT + c.LaborablesAccidente)};
    if (NominasDiasNomina::GrupoMensual(c) && c.DiasTrabajados + c.DiasPermiso + c.DiasIncidencia == c.DiasMes) {
        // The incidence reaches the end of the month: the month counts 30 days, of which the IT and accident
        // days never pass those of the month (a maternity of the whole month is all rest).
        const double t = DiasMesComercial - c.DiasTrabajados - c.DiasPermiso;
        const double m = std::min(t - c.DiasMaternidad, double(c.DiasIT + c.DiasAccidente));
        return {t, std::max(m, 0.0)};
    }
    return {double(c.DiasIncidencia), double(c.DiasIncidencia - c.DiasMaternidad)};
}

// The daily regulatory base kept within the daily floor and cap (not for the TPH contracts).
void AcotaBaseDiaria(const CalculoNomina& c, double& baseDiaria, Limites l) {
    if (c.ContratoTPH) return;
    if (baseDiaria < l.minimo)
        baseDiaria = l.minimo;
    else if (baseDiaria > l.maximo)
        baseDiaria = l.maximo;
}

}  // namespace

void BaseDiariaIT(CalculoNomina& Calculo) {
    Calculo.BaseDiariaIT = 0;
    Calculo.BaseDiariaAT = 0;
    if (Calculo.DiasIncidencia == 0) return;
    const double baseATEP = Calculo.BaseATEPAnt - Calculo.HEAnt;
    if (Calculo.ContratoTPH) {
        // The previous days are divided directly: no days is a failed calculation.
        if (Calculo.DiasAnt == 0) throw plat::RuntimeError(plat::ErrorCode::DivisionByZero, "División por cero");
        Calculo.BaseDiariaIT = R2(Calculo.BaseCCAnt / Calculo.DiasAnt);
        Calculo.BaseDiariaAT = R2(General::Divide(baseATEP, Calculo.DiasAnt)) + R2(Calculo.HEAñoAnt / 365);
    } else if (NominasDiasNomina::GrupoMensual(Calculo)) {
        Calculo.BaseDiariaIT = R2(Calculo.BaseCCAnt / DiasMesComercial);
        Calculo.BaseDiariaAT = R2(baseATEP / DiasMesComercial) + R2(Calculo.HEAñoAnt / 360);
    } else {
        Calculo.BaseDiariaIT = R2(General::Divide(Calculo.BaseCCAnt, Calculo.DiasAnt));
        Calculo.BaseDiariaAT = R2(General::Divide(baseATEP, Calculo.DiasAnt)) + R2(Calculo.HEAñoAnt / 365);
    }
}

void BaseContingenciasComunes(CalculoNomina& Calculo) {
    const double coef = Calculo.CoefPluriempleo;
    const double minimo = BaseMinimaGrupo(Calculo.Grupo, Calculo) * coef;
    const double maximo = BaseMaximaGrupo(Calculo.Grupo, Calculo.Mes) * coef;
    const double base = BaseTrabajados(
        Calculo, Calculo.RemuneracionCCProrrata, Calculo.RemuneracionCC,
        {BaseMinimaHora(Calculo.Grupo) * Calculo.HorasDiarias * Calculo.DiasTrabajados, maximo}, {minimo, maximo},
        {minimo / DiasMesComercial, maximo / DiasMesComercial});
    Calculo.BaseCCTrabajados = BaseTrabajadosDelMes(Calculo, base, Calculo.BaseCCIncidencias, maximo);
}

void BaseContingenciasProfesionales(CalculoNomina& Calculo) {
    const double coef = Calculo.CoefPluriempleo;
    const double minimo = BaseMinimaParcial(Calculo);
    const double maximo = BaseMaxima(Calculo.Edad);
    const double base = BaseTrabajados(
        Calculo, Calculo.RemuneracionATEPProrrata, Calculo.RemuneracionATEP,
        {Calculo.HorasDiarias * BaseMinimaHoraParcial2005 * Calculo.DiasTrabajados, maximo * coef},
        {minimo * coef, maximo * coef},
        {R2(minimo / DiasMesComercial) * coef, R2(maximo / DiasMesComercial) * coef});
    Calculo.BaseATEPTrabajados = BaseTrabajadosDelMes(Calculo, base, Calculo.BaseATEPIncidencias, maximo * coef);
}

void BasePermisoContingenciasComunes(CalculoNomina& Calculo) {
    const double diaria = BaseMinimaGrupo(Calculo.Grupo, Calculo) / DiasMesComercial;
    const double importe = NominasDiasNomina::GrupoMensual(Calculo) ? R2(diaria) : diaria;
    Calculo.BaseCCPermiso = CuentaDiasCotizables(Calculo).permiso * importe * Calculo.CoefPluriempleo;
    Calculo.BasePermiso = Calculo.BaseCCPermiso;
}

void BasePermisoNoRetribuido(CalculoNomina& Calculo) {
    // Part time takes the daily share of its own minimum, full time the general daily minimum.
    const bool parcial = NominasTiposDeContrato::EsContratoPorHoras(Calculo.IndiceContrato) ||
                         NominasTiposDeContrato::EsContratoPorDias(Calculo.IndiceContrato);
    const double diaria = parcial ? R2(BaseMinimaParcial(Calculo) / DiasMesComercial) : BaseMinimaDiaria(Calculo.Edad);
    Calculo.BaseATEPPermiso = CuentaDiasCotizables(Calculo).permiso * diaria * Calculo.CoefPluriempleo;
}

void BasesIncidenciasComunes(CalculoNomina& Calculo) {
    if (Calculo.DiasIncidencia == 0) {
        Calculo.BaseCCIncidencias = 0;
        Calculo.BaseCCIncidenciasSinRedondeo = 0;
        Calculo.BaseCCITAccidente = 0;
        return;
    }
    const DiasIncidencias dias = CuentaDiasIncidencias(Calculo);
    const double coef = Calculo.CoefPluriempleo;
    const double maximoMes = BaseMaximaGrupo(Calculo.Grupo, Calculo.Mes) * coef;
    const double minimo = BaseMinimaGrupo(Calculo.Grupo, Calculo) * coef / DiasMesComercial;
    const double maximo = maximoMes / DiasMesComercial;
    if (NominasDiasNomina::GrupoMensual(Calculo))
        AcotaBaseDiaria(Calculo, Calculo.BaseDiariaIT, {R2(minimo), R2(maximo)});
    else
        AcotaBaseDiaria(Calculo, Calculo.BaseDiariaIT, {minimo, maximo});
    const double diaria = R2(Calculo.BaseDiariaIT);
    Calculo.BaseCCIncidenciasSinRedondeo = HastaMaximoMes(Calculo, dias.todos * Calculo.BaseDiariaIT, maximoMes);
    Calculo.BaseCCIncidencias = HastaMaximoMes(Calculo, diaria * dias.todos, maximoMes);
    Calculo.BaseCCITAccidente = HastaMaximoMes(Calculo, diaria * dias.sinMaternidad, maximoMes);
    Calculo.BaseCCMaternidad = Calculo.BaseCCIncidencias - Calculo.BaseCCITAccidente;
}

void BasesIncidenciasProfesionales(CalculoNomina& Calculo) {
    if (Calculo.DiasIncidencia == 0) {
        Calculo.BaseATEPIncidencias = 0;
        Calculo.BaseATEPITAccidente = 0;
        return;
    }
    const DiasIncidencias dias = CuentaDiasIncidencias(Calculo);
    const double coef = Calculo.CoefPluriempleo;
    const double minimo = BaseMinimaParcial(Calculo);
    const double maximo = BaseMaxima(Calculo.Edad);
    if (NominasDiasNomina::GrupoMensual(Calculo))
        AcotaBaseDiaria(Calculo, Calculo.BaseDiariaAT,
                        {R2(minimo * coef / DiasMesComercial), R2(maximo * coef / DiasMesComercial)});
    else
        AcotaBaseDiaria(Calculo, Calculo.BaseDiariaAT,
                        {R2(minimo / DiasMesComercial) * coef, R2(maximo / DiasMesComercial) * coef});
    const double diaria = R2(Calculo.BaseDiariaAT);
    Calculo.BaseATEPIncidencias = HastaMaximoMes(Calculo, diaria * dias.todos, maximo * coef);
    Calculo.BaseATEPITAccidente = HastaMaximoMes(Calculo, diaria * dias.sinMaternidad, maximo * coef);
}

double DiasBaseIncidencias(const CalculoNomina& Calculo) { return CuentaDiasIncidencias(Calculo).todos; }

void CalculaBasesCotizacion(CalculoNomina& Calculo) {
    for (double* base : {&Calculo.BaseCCTrabajados, &Calculo.BaseCCPermiso, &Calculo.BaseCCIncidencias,
                         &Calculo.BaseCCITAccidente, &Calculo.BaseCCMaternidad, &Calculo.BaseCCIncidenciasSinRedondeo,
                         &Calculo.BaseATEPTrabajados, &Calculo.BaseATEPPermiso, &Calculo.BaseATEPIncidencias,
                         &Calculo.BaseATEPITAccidente, &Calculo.BaseATEP, &Calculo.BaseDesempleo,
                         &Calculo.BaseConjunta, &Calculo.RemuneracionCCProrrata, &Calculo.RemuneracionATEPProrrata,
                         &Calculo.BaseCCTotal})
        *base = 0;
    if (Calculo.TipoPaga == 1) return;

    if (NominasTiposDeContrato::EsContrato421A(Calculo.IndiceContrato) ||
        NominasTiposDeContrato::EsContrato087(Calculo.IndiceContrato)) {
        const double diaria = R2(BaseFijaMensual2005 / DiasMesComercial);
        Calculo.RemuneracionCC = 0;
        Calculo.RemuneracionATEP = 0;
        Calculo.BasePermiso = 0;
        const double base = Calculo.DiasTrabajados * diaria;
        for (double* b : {&Calculo.BaseCCTotal, &Calculo.BaseCCTrabajados, &Calculo.BaseATEP,
                          &Calculo.BaseATEPTrabajados, &Calculo.BaseDesempleo, &Calculo.BaseConjunta})
            *b = base;
        return;
    }

    double prorrata;
    if (NominasDiasNomina::MesPorPatron(Calculo))
        prorrata = Calculo.ProrrataExtras;
    else if (NominasDiasNomina::GrupoMensual(Calculo) && Calculo.DiasTrabajados == Calculo.DiasMes &&
             Calculo.DiasIncidencia == 0)
        prorrata = Calculo.ProrrataExtras;
    else if (NominasDiasNomina::GrupoMensual(Calculo))
        prorrata = Calculo.ProrrataExtras / DiasMesComercial * CuentaDiasCotizables(Calculo).trabajados;
    else
        prorrata = Calculo.DiasTrabajados * Calculo.ProrrataExtras;
    Calculo.RemuneracionCCProrrata = Calculo.RemuneracionCC + prorrata;
    Calculo.RemuneracionATEPProrrata = Calculo.RemuneracionATEP + prorrata;

    // The incidence days first: a part-time month's days worked take what they leave of the maximum.
    BasesIncidenciasComunes(Calculo);
    BasesIncidenciasProfesionales(Calculo);
    BaseContingenciasComunes(Calculo);
    BaseContingenciasProfesionales(Calculo);
    BasePermisoContingenciasComunes(Calculo);
    BasePermisoNoRetribuido(Calculo);

    Calculo.BaseCCTotal = Calculo.BaseCCPermiso + Calculo.BaseCCTrabajados + Calculo.BaseCCIncidencias;
    // With partial unemployment the company's bases go in whole euros.
    const int decimales = Calculo.CoefDesempleo == 0 ? 2 : 0;
    const double empresa = 1 - Calculo.CoefDesempleo;
    const double comun = Calculo.BaseATEPPermiso + Calculo.BaseATEPTrabajados;
    Calculo.BaseATEP = General::Redondea(empresa * (comun + Calculo.BaseATEPIncidencias), decimales);
    Calculo.BaseDesempleo = Calculo.BaseATEP;
    Calculo.BaseConjunta = Calculo.BaseATEP;
    Calculo.BaseConjuntaSinMaternidad =
        General::Redondea(empresa * (comun + Calculo.BaseATEPITAccidente), decimales);
    Calculo.BaseATEPDP = General::Redondea(Calculo.Promedio6Meses * Calculo.CoefDesempleo, 0);
    Calculo.BaseDesempleoDP = Calculo.BaseATEPDP;
    Calculo.BaseConjuntaDP = Calculo.BaseATEPDP;
}

}  // namespace NominasBasesCot

#include <gtest/gtest.h>

#include "PruebaNomina.h"
#include "payroll/engine/NominasDiasNomina.h"
#include "payroll/engine/NominasProceso.h"
#include "platform/RuntimeError.h"

using namespace NominasDiasNomina;
using namespace PruebaNomina;

namespace {

CalculoNomina Dias(CalculoNomina c, const RegistroNomina& s) {
    CalculaDiasNomina(c, s);
    return c;
}

}  // namespace

TEST(DiasNomina, DaysOfTheMonthAndWorkedAndContributedDays) {
    struct Caso {
        const char* nombre;
        int mes, grupo;
        const char* alta;
        const char* baja;
        int diasMes, sinAlta, trabajados, cotizados;
    };
    const Caso casos[] = {
        {"February, daily group", 2, 9, "01-01-2004", "", 28, 0, 28, 28},
        // A monthly group employed the whole month reckons 30 days; begun within it, calendar days.
        {"February, monthly group", 2, 3, "01-01-2004", "", 28, 0, 30, 30},
        {"start on 10 March", 3, 3, "10-03-2005", "", 31, 9, 22, 22},
        {"start in an earlier year", 3, 3, "10-03-2004", "", 31, 0, 30, 30},
        {"termination on 20 April", 4, 3, "01-01-2004", "20-04-2005", 30, 10, 20, 20},
        {"termination in another month", 4, 3, "01-01-2004", "20-05-2005", 30, 0, 30, 30},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        RegistroNomina s = Supuesto(k.alta);
        s.FechaBaja = k.baja;
        const CalculoNomina c = Dias(Calculo(k.mes, k.grupo), s);
        EXPECT_EQ(c.DiasMes, k.diasMes);
        EXPECT_EQ(c.DiasSinAlta, k.sinAlta);
        EXPECT_EQ(c.DiasTrabajados, k.trabajados);
        EXPECT_EQ(c.DiasCotizados, k.cotizados);
        EXPECT_EQ(c.DiasSinRetribucion, k.sinAlta);
    }
}

TEST(DiasNomina, FebruaryEndsOnThe28thOf2005) {
    CargaTablas();
    CalculoNomina c = Calculo(2, 9);
    Nominas::ProcesaNomina(Supuesto(), c);
    EXPECT_EQ(c.FinMes, plat::Date::fromYmd(2005, 2, 28));
    EXPECT_EQ(c.DiasMes, 28);
    EXPECT_EQ(DiasDelMes(2), 28);
    EXPECT_EQ(DiasDelMes(0), 31);
    EXPECT_EQ(DiasDelMes(13), 31);
    EXPECT_EQ(DiasDelMes(4), 30);
}

TEST(DiasNomina, IncapacityBandsRunOnAcrossTheTwoIncidences) {
    RegistroNomina s = Supuesto();
    Incidencia(s, 0, "1", 1, 5);
    Incidencia(s, 1, "1", 20, 30);
    const CalculoNomina c = Dias(Calculo(3, 3), s);
    EXPECT_EQ(c.DiasIT1a3, 3);
    EXPECT_EQ(c.DiasIT4a15, 12);
    EXPECT_EQ(c.DiasIT16a20, 1);
    EXPECT_EQ(c.DiasITDesde21, 0);
    EXPECT_EQ(c.DiasIT, 16);
    EXPECT_EQ(c.LaborablesIT, 16);
    EXPECT_EQ(c.NumeroDiaIT, 16);
    // Of a 30-day month: 16 days of IT, 14 worked.
    EXPECT_EQ(c.DiasTrabajados, 14);
    EXPECT_EQ(c.DiasCotizados, 30);
    EXPECT_EQ(c.DiasCotizadosIncidencia, 16);
}

TEST(DiasNomina, IncidenceTypes) {
    struct Caso {
        const char* tipo;
        int desde, hasta;
        int accidente, maternidad, permiso, huelga, trabajados;
    };
    const Caso casos[] = {
        // Days worked are what the others leave of a 30-day month.
        {"2", 10, 10, 0, 0, 0, 0, 30},   // the first accident day is salary
        {"2", 10, 14, 4, 0, 0, 0, 26},
        {"3", 1, 10, 0, 10, 0, 0, 20},
        {"4", 1, 5, 0, 0, 5, 0, 25},
        {"5", 6, 7, 0, 0, 0, 2, 28},
        {" ", 1, 5, 0, 0, 0, 0, 30},     // blank type: ignored
        {"7", 1, 5, 0, 0, 0, 0, 30},     // unknown type: ignored
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.desde));
        RegistroNomina s = Supuesto();
        Incidencia(s, 0, k.tipo, k.desde, k.hasta);
        const CalculoNomina c = Dias(Calculo(3, 3), s);
        EXPECT_EQ(c.DiasAccidente, k.accidente);
        EXPECT_EQ(c.DiasMaternidad, k.maternidad);
        EXPECT_EQ(c.DiasPermiso, k.permiso);
        EXPECT_EQ(c.DiasHuelga, k.huelga);
        EXPECT_EQ(c.DiasTrabajados, k.trabajados);
    }
}

TEST(DiasNomina, PartTimeOnAWeeklyPatternCountsPatternDays) {
    // March 2005 has 14 Mondays, Tuesdays and Wednesdays; days 7 to 11 (Monday to Friday) hold three.
    RegistroNomina s = Supuesto();
    s.DiasSemana = "LMW";
    Incidencia(s, 0, "1", 7, 11);
    CalculoNomina c = Calculo(3, 3);
    c.ContratoTPH = true;
    c.DiasSemana = s.DiasSemana;
    c = Dias(c, s);
    EXPECT_EQ(c.LaborablesMes, 14);
    EXPECT_EQ(c.LaborablesIT, 3);
    EXPECT_EQ(c.LaborablesIT1a3, 3);
    EXPECT_EQ(c.LaborablesIT4a15, 0);
    EXPECT_EQ(c.DiasIT4a15, 2);
    EXPECT_EQ(c.DiasTrabajados, 11);
}

TEST(DiasNomina, WeekdayLettersOf2005) {
    EXPECT_EQ(LetraDiaSemana(plat::Date::fromYmd(2005, 1, 1)), 'S');
    EXPECT_EQ(LetraDiaSemana(plat::Date::fromYmd(2005, 1, 2)), 'D');
    EXPECT_EQ(LetraDiaSemana(plat::Date::fromYmd(2005, 1, 5)), 'W');
}

TEST(DiasNomina, CountersOutsideAByteAreAnOverflow) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        int desde, hasta;
        const char* segundoTipo;  // the second incidence takes the same days
        bool parcial;
    };
    const Caso casos[] = {
        {"last day before the first", "1", 10, 5, " ", false},
        {"unpaid leave beyond the days worked", "4", 1, 31, " ", false},
        {"more pattern days of incidences than in the month", "1", 1, 31, "3", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        RegistroNomina s = Supuesto("10-03-2005");
        Incidencia(s, 0, k.tipo, k.desde, k.hasta);
        Incidencia(s, 1, k.segundoTipo, k.desde, k.hasta);
        CalculoNomina c = Calculo(3, 3);
        c.ContratoTPH = k.parcial;
        c.DiasSemana = "LMW";
        try {
            Dias(c, s);
            ADD_FAILURE() << "no error";
        } catch (const plat::RuntimeError& e) {
            EXPECT_EQ(e.code(), plat::ErrorCode::Overflow);
        }
    }
}

TEST(DiasNomina, AStartDateThatIsNotADateFails) {
    EXPECT_THROW(Dias(Calculo(3, 3), Supuesto("31-02-2005x")), plat::RuntimeError);
}

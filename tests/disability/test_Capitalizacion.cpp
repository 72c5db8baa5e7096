#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "disability/Capitalizacion.h"
#include "shared/RutinasImpresion.h"
#include "test_CapitVentana.h"

namespace {

using plat::Date;

class Capitaliza : public VentanaCapit {
protected:
    // The capital line of the last conclusions.
    std::string Capital() {
        const std::string& t = v->Conclusion().text();
        const std::string inicio = "El capital coste de renta es de ";
        const auto p = t.find(inicio);
        if (p == std::string::npos) return "(sin capital)";
        return t.substr(p + inicio.size(), t.find(" €", p) - p - inicio.size());
    }
    // A death case with two widow(er)s married 3000 and 1000 days.
    void Muerte(int tipo, const char* base, Date reconocimiento, Date viudo, Date viudoB, Date e1, Date e2,
                std::optional<Date> e3 = std::nullopt) {
        v->Situacion.setListIndex(3);
        v->Papel.setListIndex(tipo);
        v->Capital.setText(base);
        v->fConce.setValue(reconocimiento);
        v->Edad.setValue(viudo);
        v->EdadB.setValue(viudoB);
        v->Dias1.setText("3000");
        v->Dias2.setText("1000");
        v->Edad1.setValue(e1);
        v->Edad2.setValue(e2);
        if (e3) v->Edad3.setValue(*e3);
        Conclusiones();
    }
    // On 10-01-2005, widow(er)s born 15-07-1960 and 02-02-1955, base 25000.
    void Muerte(int tipo, Date e1, Date e2, std::optional<Date> e3 = std::nullopt) {
        Muerte(tipo, "25000", F(10, 1, 2005), F(15, 7, 1960), F(2, 2, 1955), e1, e2, e3);
    }
    // On 04-04-2005, base 1.635, descendants born 10-10-1989 (15 years 6 months), 22-11-1991 (13 years
    // 5 months) and, where the type has a third, 01-01-1991 (14 years 3 months).
    void ConHijos(int tipo, Date viudo, Date viudoB) {
        Muerte(tipo, "1635", F(4, 4, 2005), viudo, viudoB, F(10, 10, 1989), F(22, 11, 1991), F(1, 1, 1991));
    }
};

TEST(CapitalizacionEdades, AgesCountCalendarMonthsAndRoundHalvesToEven) {
    using namespace Capitalizacion;
    const Date accidente = Date::fromYmd(1991, 1, 10);
    EXPECT_EQ(Meses(Date::fromYmd(1960, 7, 15), accidente), 366);
    EXPECT_EQ(EdadExacta(Date::fromYmd(1960, 7, 15), accidente), 30.5);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1960, 7, 15), accidente), 30);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1959, 7, 15), accidente), 32);
    EXPECT_EQ(EdadEntera(Date::fromYmd(1961, 7, 15), accidente), 30) << "29 years and 6 months";
    EXPECT_EQ(EdadEntera(Date::fromYmd(1960, 6, 30), accidente), 31) << "30 years and 7 months";
    EXPECT_EQ(Meses(Date::fromYmd(2005, 3, 1), Date::fromYmd(2005, 1, 31)), -2);
}

TEST(CapitalizacionOrden, OrdenaTresSortsAscendingInPlace) {
    for (const auto& [a, b, c] : std::vector<std::array<double, 3>>{
             {18, 12, 5}, {5, 18, 12}, {12, 5, 18}, {5, 5, 1}, {1.5, 1.25, 1.75}}) {
        double x = a, y = b, z = c;
        Capitalizacion::OrdenaTres(x, y, z);
        EXPECT_LE(x, y);
        EXPECT_LE(y, z);
        EXPECT_DOUBLE_EQ(x + y + z, a + b + c);
    }
}

// Incapacity: accident 10-01-1991, base 25000. The years from the accident to the declaration count
// calendar months and round them like an age: 5 months make none, 7 make one (the days of the month do
// not count), 17 one and 19 two; a half year goes to the even. T3 at 30 is 18,79399, 18,70564 and 18,61211
// for 0, 1 and 2 years.
TEST_F(Capitaliza, IncapacityCapitalIsTheBaseTimesT3AtTheDegreesPercentage) {
    struct Caso {
        int causa;
        Date nacimiento;
        Date declaracion;
        const char* capital;
    };
    const Date dosAnios = F(10, 1, 1993);
    const Caso casos[] = {
        {0, F(15, 7, 1960), dosAnios, "255.916,51"},  // 0.55 of the absolute
        {1, F(15, 7, 1960), dosAnios, "465.302,75"},  // T3(30, 2) itself
        {2, F(15, 7, 1960), dosAnios, "697.954,13"},  // 1.5 times
        {1, F(15, 7, 1959), dosAnios, "460.284,23"},  // 31.5 rounds to 32
        {0, F(15, 7, 1990), dosAnios, "0,00"},        // 0.5 years: outside the table
        {1, F(15, 7, 1960), F(10, 6, 1991), "469.849,73"},  // 5 months: T3(30, 0)
        {1, F(15, 7, 1960), F(10, 7, 1991), "469.849,73"},  // 6 months: half a year, to the even 0
        {1, F(15, 7, 1960), F(10, 8, 1991), "467.641,02"},  // 7 months: T3(30, 1)
        {1, F(15, 7, 1960), F(5, 8, 1991), "467.641,02"},   // 6 months and 26 days: 7 calendar months
        {1, F(15, 7, 1960), F(10, 6, 1992), "467.641,02"},  // 17 months: one year
        {1, F(15, 7, 1960), F(10, 7, 1992), "465.302,75"},  // 18 months: one and a half, to the even 2
        {1, F(15, 7, 1960), F(10, 8, 1992), "465.302,75"},  // 19 months: two years
    };
    for (const Caso& c : casos) {
        v->Situacion.setListIndex(c.causa);
        v->Capital.setText("25000");
        v->fConce.setValue(F(10, 1, 1991));
        v->fCapi.setValue(c.declaracion);
        v->Edad.setValue(c.nacimiento);
        Conclusiones();
        EXPECT_EQ(Capital(), c.capital) << c.causa << " " << plat::formatDate(c.declaracion, "dd-mm-yyyy");
        EXPECT_TRUE(v->Resultado);
        EXPECT_EQ(v->Edad2.value(), c.nacimiento) << "the incapacity copies Edad into Edad2";
    }
    EXPECT_FALSE(v->Mal().visible());
    EXPECT_TRUE(v->Ok().visible());
}

// Death on 10-01-2005: widow(er)s born 15-07-1960 and 02-02-1955, shares 0.75 and 0.25 where they apply.
TEST_F(Capitaliza, DeathCapitalByBeneficiaryType) {
    struct Caso {
        int tipo;
        Date e1, e2;
        std::optional<Date> e3;
        const char* capital;
    };
    const Date hijo = F(20, 3, 1994);  // 10 years and 10 months
    const Caso casos[] = {
        {0, hijo, hijo, {}, "151.142,39"},
        {1, hijo, hijo, {}, "330.914,20"},
        {2, hijo, hijo, {}, "204.116,41"},
        {3, hijo, hijo, {}, "201.628,66"},
        {4, hijo, hijo, {}, "244.919,45"},
        {5, hijo, hijo, {}, "331.571,32"},
        {6, hijo, F(5, 8, 1997), {}, "231.356,91"},
        {7, F(1, 1, 1930), F(1, 1, 1935), {}, "266.361,81"},
        {8, hijo, hijo, {}, "242.491,98"},
        {9, hijo, hijo, {}, "331.535,01"},
        // 12, 18 and 5 years in any order: T4 at 5 and 12, T7(18, 5), T9 at 18.
        {10, F(3, 1, 1993), F(25, 1, 1987), F(9, 1, 2000), "306.905,90"},
        // 10 years and 6 months enter the tables as 10.5 and T5 takes 21 - 10.5 (7 years 5 months the other).
        {11, F(10, 7, 1994), F(5, 8, 1997), {}, "295.738,95"},
        {12, F(10, 7, 1994), F(5, 8, 1997), F(1, 1, 1991), "318.514,35"},
        {13, F(1, 1, 1994), F(1, 1, 1997), {}, "434.600,51"},
        {14, F(10, 7, 1994), F(5, 8, 1997), {}, "293.726,13"},
        {15, F(10, 7, 1994), F(5, 8, 1997), F(1, 1, 1991), "316.501,53"},
        {16, F(1, 1, 1994), F(1, 1, 1997), {}, "434.576,64"},
    };
    for (const Caso& c : casos) {
        Muerte(c.tipo, c.e1, c.e2, c.e3);
        EXPECT_EQ(Capital(), c.capital) << c.tipo;
        EXPECT_TRUE(v->Resultado);
    }
}

// Past 70 the widow(er)'s term beside descendants under 21 is read from the tables, as below 70: the
// capital moves by little with a month of age and never falls below the widow(er)'s alone.
TEST_F(Capitaliza, WidowPastSeventyKeepsHerTermBesideTheDescendants) {
    struct Caso {
        const char* caso;
        int tipo;
        Date viudo, viudoB;
        const char* capital;
    };
    const Date setenta = F(4, 4, 1935), setentaYUnMes = F(4, 3, 1935), setentaYUno = F(4, 4, 1934);
    const Caso casos[] = {
        {"widow alone, 70", 2, setenta, setenta, "9.065,30"},
        {"widow alone, 71", 2, setentaYUno, setenta, "8.811,11"},
        {"two descendants, 70 years 0 months", 11, setenta, setenta, "13.181,13"},
        {"two descendants, 70 years 1 month (line of 70)", 11, setentaYUnMes, setenta, "13.181,13"},
        {"two descendants, 71", 11, setentaYUno, setenta, "12.948,91"},
        {"three descendants, 71", 12, setentaYUno, setenta, "14.499,39"},
        {"one descendant, 70", 4, setenta, setenta, "10.604,76"},
        {"one descendant, 71", 4, setentaYUno, setenta, "10.358,04"},
        // Two widow(er)s of 75 and 80 sharing 3/4 and 1/4.
        {"two widows alone", 3, F(4, 4, 1930), F(4, 4, 1925), "7.390,93"},
        {"two widows and a descendant", 8, F(4, 4, 1930), F(4, 4, 1925), "9.008,03"},
        {"two widows and two descendants", 14, F(4, 4, 1930), F(4, 4, 1925), "11.726,49"},
    };
    for (const Caso& c : casos) {
        ConHijos(c.tipo, c.viudo, c.viudoB);
        EXPECT_EQ(Capital(), c.capital) << c.caso;
        EXPECT_TRUE(v->Resultado) << c.caso;
    }
}

// The tables change line where an age rounds to the next: at a whole year (the old limit of 70) and
// about the half year. Each such month and the one after it, from 68 to the last age of the tables.
TEST_F(Capitaliza, CapitalMovesLittleMonthByMonthAndDescendantsNeverLowerIt) {
    using namespace Capitalizacion;
    EdadMaximaDescendientes = 21;
    const Date reconocimiento = F(4, 4, 2005), nadie;
    const Date hijo1 = F(10, 10, 1989), hijo2 = F(22, 11, 1991), hijo3 = F(1, 1, 1991);
    // Types 4, 11 and 12, each checked against the widow(er) alone.
    const auto familia = [&](int meses) {
        const Date viudo = reconocimiento.addMonths(-meses);
        const double solo = CapitalUnBeneficiario(2, reconocimiento, viudo, nadie, 1, 0, nadie, 4);
        const std::array<double, 3> f = {
            CapitalDosBeneficiarios(4, reconocimiento, viudo, nadie, 1, 0, hijo1),
            CapitalTresBeneficiarios(11, reconocimiento, viudo, nadie, 1, 0, hijo1, hijo2),
            CapitalTresBeneficiarios(12, reconocimiento, viudo, nadie, 1, 0, hijo1, hijo2, hijo3)};
        for (double valor : f) EXPECT_GE(valor, solo) << meses << " months";
        return f;
    };
    for (int anios = 68; anios <= 103; ++anios) {
        for (int mes : {0, 5, 6}) {
            const int meses = 12 * anios + mes;
            const auto antes = familia(meses), despues = familia(meses + 1);
            for (std::size_t k = 0; k < antes.size(); ++k)
                EXPECT_NEAR(despues[k], antes[k], 0.05 * antes[k]) << meses << " months, family " << k;
        }
    }
}

TEST_F(Capitaliza, AnAgeOutsideEveryTableIsRefusedAndNothingIsComputed) {
    struct Caso {
        const char* caso;
        int tipo;
        Date viudo, viudoB, hijo;
        const char* mensaje;
    };
    const Date hijo = F(10, 10, 1989);
    const std::string sinCalculo = "No se ha podido hacer el cálculo. ";
    const Caso casos[] = {
        {"widow alone of 105", 2, F(4, 4, 1900), F(4, 4, 1935), hijo,
         "La edad del viudo/a en la fecha de reconocimiento de la pensión (105 años) está fuera de las tablas "
         "actuariales, que van de 0 a 104 años."},
        {"104 years and 7 months round to 105", 4, F(4, 9, 1900), F(4, 4, 1935), hijo,
         "La edad del viudo/a en la fecha de reconocimiento de la pensión (105 años) está fuera de las tablas "
         "actuariales, que van de 12 a 104 años."},
        {"exact age in the three-life types", 11, F(4, 1, 1900), F(4, 4, 1935), hijo,
         "La edad del viudo/a en la fecha de reconocimiento de la pensión (105 años y 3 meses) está fuera de las "
         "tablas actuariales, que van de 12 a 104 años."},
        {"second widow", 14, F(4, 4, 1935), F(4, 1, 1900), hijo,
         "La edad del segundo viudo/a en la fecha de reconocimiento de la pensión (105 años y 3 meses) está fuera "
         "de las tablas actuariales, que van de 12 a 104 años."},
        {"widow beside a disabled descendant: the joint tables end at 103", 5, F(4, 4, 1901), F(4, 4, 1935), hijo,
         "La edad del viudo/a en la fecha de reconocimiento de la pensión (104 años) está fuera de las tablas "
         "actuariales, que van de 0 a 103 años."},
        {"a youngest descendant past 20 leaves no deferral in the tables", 11, F(4, 4, 1935), F(4, 4, 1935),
         F(4, 10, 1984),
         "La edad del descendiente más joven en la fecha de reconocimiento de la pensión (20 años y 6 meses) está "
         "fuera de las tablas actuariales, que van de 0 a 20 años."},
    };
    for (const Caso& c : casos) {
        ui->boxes.clear();
        Muerte(c.tipo, "1635", F(4, 4, 2005), c.viudo, c.viudoB, c.hijo, c.hijo);
        ASSERT_EQ(ui->boxes.size(), 1u) << c.caso;
        EXPECT_EQ(ui->boxes[0].text, sinCalculo + c.mensaje) << c.caso;
        EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante") << c.caso;
        EXPECT_EQ(v->Conclusion().text(), "") << c.caso;
        EXPECT_FALSE(v->Resultado) << c.caso;
        EXPECT_FALSE(v->Ok().visible()) << c.caso;
        EXPECT_FALSE(v->Mal().visible()) << c.caso;
        ui->boxes.clear();
        v->BotonPrint()->userClick();
        EXPECT_TRUE(ui->documents.empty()) << c.caso;
        ASSERT_EQ(ui->boxes.size(), 1u) << c.caso;
        EXPECT_EQ(ui->boxes[0].text, VentanaCalculo::SinCalcular) << c.caso;
    }
}

TEST_F(Capitaliza, SharesOfTwoWidowsComeFromTheDaysMarriedOnlyWhenTheyAreShown) {
    const Date hijo = F(20, 3, 1994);
    v->Dias1.setText("0");
    v->Dias2.setText("0");
    v->Situacion.setListIndex(3);
    v->Papel.setListIndex(3);
    v->Capital.setText("25000");
    v->fConce.setValue(F(10, 1, 2005));
    v->Edad.setValue(F(15, 7, 1960));
    Conclusiones();
    ASSERT_EQ(ui->boxes.size(), 1u) << "zero days married: the day box refuses it on the arrow";
    EXPECT_EQ(ui->boxes[0].text, "El número no es correcto. Debe introducir un número entre 1 y 99999999");
    EXPECT_EQ(v->activeControl(), &v->Dias1);
    EXPECT_EQ(Capital(), "(sin capital)");
    // A single widow(er) takes the whole pension whatever the hidden day fields hold.
    Muerte(2, hijo, hijo);
    EXPECT_EQ(Capital(), "204.116,41");
    v->Dias1.setText("1");
    v->Dias2.setText("99999");
    Conclusiones();
    EXPECT_EQ(Capital(), "204.116,41");
}

TEST_F(Capitaliza, BaseThatIsNoNumberOrNegativeGivesNoCapital) {
    struct Caso {
        const char* base;
        const char* mensaje;
    };
    const Caso casos[] = {{"", "El dato \"Base Reguladora\" no es un número."},
                          {"abc", "El dato \"Base Reguladora\" no es un número."},
                          {"-100", "El número no es correcto. Debe introducir un número entre 0 y 99999999"}};
    for (const Caso& c : casos) {
        ui->boxes.clear();
        v->Capital.setText(c.base);
        Conclusiones();
        ASSERT_EQ(ui->boxes.size(), 1u) << c.base;
        EXPECT_EQ(ui->boxes[0].text, c.mensaje);
        EXPECT_EQ(v->activeControl(), &v->Capital) << c.base;
        EXPECT_EQ(v->Conclusion().text(), "") << c.base;
        EXPECT_FALSE(v->Resultado);
        EXPECT_FALSE(v->Mal().visible());
        EXPECT_FALSE(v->Ok().visible());
    }
    ui->boxes.clear();
    v->Navegacion("Anterior").userClick();
    v->Capital.setText("1.000,5");
    Conclusiones();
    EXPECT_TRUE(v->Resultado);
    EXPECT_TRUE(v->Ok().visible());
}

TEST_F(Capitaliza, NoBeneficiaryTypeGivesACapitalOfZero) {
    Muerte(2, F(1, 1, 1990), F(1, 1, 1990));
    v->Papel.setListIndex(-1);
    Conclusiones();
    EXPECT_EQ(Capital(), "0,00");
    EXPECT_TRUE(v->Resultado);
}

TEST_F(Capitaliza, ConclusionsTextLineByLineAndTheSameOnEveryShowing) {
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    const std::string texto = v->Conclusion().text();
    EXPECT_EQ(texto,
              "El interesado/a desea Capitalizar una pensión de la Seguridad Social.\r\n"
              "El capital coste de renta es de 201.628,66 €\r\n"
              "\r\n"
              "Nota: Este capital está calculado a partir de las tablas de mortalidad,\r\n"
              "      considerando un 5 por 100 anual de interés de \r\n"
              "      capitalización compuesta, con los recargos legales vigentes.");
    EXPECT_EQ(v->Subtitulo().caption(), "CONCLUSIONES SOBRE CAPITALIZACION DE PENSIONES");
    v->Navegacion("Anterior").userClick();
    EXPECT_EQ(v->Subtitulo().caption(), "Datos del solicitante");
    EXPECT_EQ(v->Conclusion().text(), texto);
    Conclusiones();
    EXPECT_EQ(v->Conclusion().text(), texto) << "recomputed, not appended";
}

TEST_F(Capitaliza, IncapacityBirthDateReachesEdad2ForALaterDeathCase) {
    v->Edad.setValue(F(1, 2, 1970));
    Conclusiones();
    v->Navegacion("Anterior").userClick();
    v->Situacion.setListIndex(3);
    v->Papel.setListIndex(6);
    EXPECT_TRUE(v->Edad2.visible());
    EXPECT_EQ(v->Edad2.value(), F(1, 2, 1970));
}

// The report's lines: the texts printed on one line joined, in printing order.
std::vector<std::string> Lineas(const plat::headless::PrintedDocument& d) {
    std::vector<std::string> r;
    for (const auto& pagina : d.pages) {
        std::map<double, std::string> porLinea;
        for (const auto& op : pagina)
            if (op.kind == plat::headless::PrintOp::Text) porLinea[op.y1] += op.text;
        for (const auto& [y, texto] : porLinea) r.push_back(texto);
    }
    return r;
}

TEST_F(Capitaliza, ReportOfTwoWidowsPrintsTheShownInputsThenTheConclusions) {
    RutinasImpresion::Estado() = {};
    v->Nombre.setText("Rosa Gil");
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    v->Capital.setText("25000,5");
    Conclusiones();
    v->BotonPrint()->userClick();
    ASSERT_EQ(ui->documents.size(), 1u);
    const auto& doc = ui->documents[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    const std::vector<std::string> esperadas = {
        "CAPITALIZACION DE PENSIONES",
        "Nombre:Rosa Gil",
        "Causa de la pensión: Muerte",
        "Base Reguladora: 25.000,50",
        "Beneficiarios: Dos Viudos/as",
        "Fecha de reconocimiento de la pensión 10-01-2005",
        "Fecha de nacimiento del viudo/a:15-07-1960",
        "Del segundo/a:02-02-1955",
        "Días casado con el/la primer/a viudo/a:3.000",
        "Días segundo/a:1.000",
        "CONCLUSIONES",
        "El interesado/a desea Capitalizar una pensión de la Seguridad Social.",
        "El capital coste de renta es de 201.632,70 €",
        "Nota: Este capital está calculado a partir de las tablas de mortalidad,",
        "      considerando un 5 por 100 anual de interés de",  // the printer drops trailing blanks
        "      capitalización compuesta, con los recargos legales vigentes.",
    };
    const std::vector<std::string> lineas = Lineas(doc);
    // The page number and the empty lines print no text of their own.
    std::vector<std::string> textos;
    for (const auto& l : lineas)
        if (l.find_first_not_of(' ') != std::string::npos && l.find("Página") == std::string::npos &&
            l.find_first_not_of("0123456789") != std::string::npos)
            textos.push_back(l);
    EXPECT_EQ(textos, esperadas);
    bool nombreEnNegrita = false, tituloSubrayado = false;
    for (const auto& op : doc.pages[0]) {
        if (op.text == "Rosa Gil") nombreEnNegrita = op.font.bold && op.font.name == "Arial" && op.font.size == 12;
        if (op.text == "CONCLUSIONES") tituloSubrayado = op.font.bold && op.font.underline;
    }
    EXPECT_TRUE(nombreEnNegrita);
    EXPECT_TRUE(tituloSubrayado);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().text, "Impresión terminada");
}

TEST_F(Capitaliza, ReportOfAnIncapacityPrintsItsOwnInputs) {
    RutinasImpresion::Estado() = {};
    v->Situacion.setListIndex(2);
    v->Capital.setText("20000");
    v->fConce.setValue(F(10, 1, 1991));
    v->fCapi.setValue(F(10, 1, 1993));
    v->Edad.setValue(F(15, 7, 1960));
    Conclusiones();
    v->BotonPrint()->userClick();
    ASSERT_EQ(ui->documents.size(), 1u);
    const std::vector<std::string> lineas = Lineas(ui->documents[0]);
    const auto en = [&lineas](const std::string& t) { return std::find(lineas.begin(), lineas.end(), t) != lineas.end(); };
    EXPECT_TRUE(en("Causa de la pensión: Gran Invalidez"));
    EXPECT_TRUE(en("Base Reguladora: 20.000,00"));
    EXPECT_TRUE(en("Fecha del accidente: 10-01-1991"));
    EXPECT_TRUE(en("Fecha de declaración de la invalidez: 10-01-1993"));
    EXPECT_TRUE(en("Fecha de nacimiento del beneficiario:15-07-1960"));
    EXPECT_TRUE(en("CONCLUSIONES"));
    for (const auto& l : lineas) EXPECT_EQ(l.find("Beneficiarios"), std::string::npos);
}

TEST_F(Capitaliza, ReportCutsTheConclusionsAtEachLineBreak) {
    RutinasImpresion::Estado() = {};
    Muerte(3, F(1, 1, 1990), F(1, 1, 1990));
    v->Conclusion().setText("uno\r\n\r\ndos\r\n");
    v->BotonPrint()->userClick();
    const std::vector<std::string> lineas = Lineas(ui->documents[0]);
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_EQ(lineas[lineas.size() - 2], "uno");
    EXPECT_EQ(lineas.back(), "dos") << "the final line break adds nothing";
    // The empty piece moved the position: "dos" stands two advances below "uno".
    double yUno = 0, yDos = 0;
    for (const auto& op : ui->documents[0].pages.back()) {
        if (op.text == "uno") yUno = op.y1;
        if (op.text == "dos") yDos = op.y1;
    }
    EXPECT_NEAR(yDos - yUno, 2 * 0.6 * 1440 / 2.54, 2);
}

}  // namespace

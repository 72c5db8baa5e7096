#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shared/RutinasImpresion.h"
#include "test_ILT.h"

namespace {

using V = std::vector<std::string>;

class InformeILT : public VentanaILT {
protected:
    void SetUp() override {
        VentanaILT::SetUp();
        RutinasImpresion::Estado() = {};
    }
    // Prints and returns the texts printed on each line, page by page.
    std::vector<V> Imprime() {
        v->BotonPrint()->userClick();
        EXPECT_EQ(ui->documents.size(), 1u);
        std::vector<V> paginas;
        for (const auto& pagina : ui->documents.back().pages) {
            std::map<double, std::string> porLinea;
            for (const auto& op : pagina)
                if (op.kind == plat::headless::PrintOp::Text) porLinea[op.y1] += op.text;
            V lineas;
            for (const auto& [y, texto] : porLinea) lineas.push_back(texto);
            paginas.push_back(lineas);
        }
        return paginas;
    }
};

TEST_F(InformeILT, OrdinaryIllnessPrintsItsVisibleDataThenTheConclusions) {
    v->Nombre.setText("Ana Pérez");
    v->DM.userChoose(1);
    Fecha(v->fAlta, "01-01-2005");
    Fecha(v->f1, "10-06-2005");
    Fecha(v->f2, "09-07-2005");
    v->Bccant.setText("1200");
    v->Prev.setText("10");
    v->He.setText("55");
    Calcula();
    const std::vector<V> paginas = Imprime();
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0], V({
                              "INCAPACIDAD TEMPORAL",
                              "Nombre:Ana Pérez",
                              "Régimen de la Seguridad Social: R. general (contrato ordinario)",
                              "Causa de la baja: Enfermedad Común",
                              "Fecha de alta en la Seguridad Social: 01-01-2005",
                              "Tipo de cotización: Mensual",
                              "Periodo de baja por IT: 10-06-2005 AL 09-07-2005",
                              "Base de cotización por C.Comunes en el mes anterior al de la baja: 1.200,00 €",
                              "Días pasados en IT en los 6 meses anteriores: 10",
                              "CONCLUSIONES",
                              "El interesado/a desea solicitar una prestación por Incapacidad Temporal.",
                              "El trabajador debe justificar un mínimo de 180 días de cotización,",
                              "dentro de los últimos 5 años.",
                              "Base Reguladora para la prestación:40,00 €/diarios.",
                              "El número de días a subsidiar es de 30",
                              "Indemnización de 60% (a cargo empresa):5 días, 120,00 €",
                              "Indemnización de 60% (a cargo INSS):5 días, 120,00 €",
                              "Indemnización de 75% (a cargo INSS):20 días, 600,00 €",
                              "El importe total de la prestación es de 840,00 €",
                          }));
    bool nombreEnNegrita = false, tituloSubrayado = false;
    for (const auto& op : ui->documents.back().pages[0]) {
        if (op.text == "Ana Pérez") nombreEnNegrita = op.font.bold && op.font.name == "Arial";
        if (op.text == "CONCLUSIONES") tituloSubrayado = op.font.bold && op.font.underline;
    }
    EXPECT_TRUE(nombreEnNegrita);
    EXPECT_TRUE(tituloSubrayado);
    EXPECT_TRUE(ui->documents.back().ended);
    EXPECT_EQ(mensajes().back(), "Impresión terminada");
}

TEST_F(InformeILT, EachRegimePrintsTheLinesOfItsVisibleFields) {
    // Part-time: the four part-time lines, no month-before base, no earlier leave.
    v->Situacion.userChoose(1);
    v->B12.setText("2700");
    v->D12.setText("90");
    v->HorasAno.setText("913");
    v->DSem.setText("LMXJV");
    Calcula();
    V datos = Imprime()[0];
    const V parcial = {"Suma Bases Cot. 3 últimos meses: 2.700,00 €", "Días efectivamente cotizados: 90",
                       "Total de horas trabajadas al año: 913", "Días de la semana que trabaja: LMXJV"};
    EXPECT_EQ(V(datos.begin() + 7, datos.begin() + 11), parcial);
    EXPECT_EQ(datos[11], "CONCLUSIONES");

    // Self-employed: the hidden contribution type still printed; the base and the earlier leave.
    ui->documents.clear();
    v->Situacion.userChoose(2);
    v->DM.setListIndex(0);
    v->Bccant.setText("1500");
    Calcula();
    datos = Imprime()[0];
    EXPECT_FALSE(v->DM.visible());
    EXPECT_EQ(datos[5], "Tipo de cotización: Diaria");
    EXPECT_EQ(datos[7], "Base de cotización por C.Comunes en el mes anterior al de la baja: 1.500,00 €");
    EXPECT_EQ(datos[8], "Días pasados en IT en los 6 meses anteriores: 0");

    // Work accident: its three bases, and the last paragraph without a line break still printed.
    ui->documents.clear();
    v->Situacion.userChoose(0);
    Fecha(v->fAlta, "01-01-2005");
    v->TBaja.userChoose(2);
    v->Batant.setText("3000");
    v->He.setText("100,5");
    v->He12.setText("1200");
    Calcula();
    datos = Imprime()[0];
    EXPECT_EQ(V(datos.begin() + 7, datos.begin() + 10),
              V({"Base de cotización por A.T. y E.P. en el mes anterior al de la baja: 3.000,00 €",
                 "Base de cotización por Horas Extraordinarias: 100,50 €",
                 "Cotización por Horas Extra durante los 12 últimos meses: 1.200,00"}));
    EXPECT_EQ(datos.back(), "día de la baja.");

    // Joining month: the three joining-month lines.
    ui->documents.clear();
    Fecha(v->fAlta, "01-06-2005");
    v->Bact.setText("1200");
    v->Extra.setText("2");
    v->IExtra.setText("1200");
    Calcula();
    datos = Imprime()[0];
    EXPECT_EQ(V(datos.begin() + 7, datos.begin() + 11),
              V({"Salario Base Mensual: 1.200,00 €", "Número de pagas extra: 2", "Importe de las pagas: 1.200,00 €",
                 "CONCLUSIONES"}));
}

TEST_F(InformeILT, ALongConclusionContinuesOnANewPage) {
    v->Bact.setText("1200");
    Calcula();
    std::string largo;
    for (int i = 1; i <= 40; ++i) largo += "Línea " + std::to_string(i) + "\r\n";
    v->Conclusion().setText(largo + "\r\nFinal");
    const std::vector<V> paginas = Imprime();
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[1].back(), "Final");
    EXPECT_EQ(paginas[0].back().rfind("Línea ", 0), 0u);
    EXPECT_EQ(paginas[1].front().rfind("Línea ", 0), 0u);
}

}  // namespace

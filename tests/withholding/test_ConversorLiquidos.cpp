#include <gtest/gtest.h>

#include <vector>

#include "withholding/ConversorLiquidos.h"
#include "withholding/Retenciones.h"

namespace {

using namespace ConversorLiquidos;

DatosConversion Datos(const char* liquido, const char* extras, std::int32_t grupo = 5,
                      std::uint8_t contrato = ContratoIndefinido) {
    DatosConversion d;
    d.Grupo = grupo;
    d.Liquido = liquido;
    d.Extras = extras;
    d.TipoContrato = contrato;
    d.AñoNacimiento = "1970";
    d.SituacionFamiliar = 3;
    d.Pension = "0";
    d.Anualidades = "0";
    return d;
}

CalculoTipo TipoFijo(std::int32_t t) {
    return [t](double, double) { return t; };
}

TEST(ConversorLiquidos, CotizacionEnTopesYBases) {
    struct {
        std::int32_t grupo;
        double base;
        std::uint8_t contrato;
        double cuota;
    } const casos[] = {
        {1, 5000, ContratoIndefinido, 178.6509},   // 2813.40 × 6.35 %
        {1, 2813.40, DuracionDeterminada, 180.0576},  // 2813.40 × 6.4 %
        {5, 100, ContratoIndefinido, 38.00475},    // 598.50 × 6.35 %
        {11, 598.50, ContratoIndefinido, 38.00475},
        {1, 100, ContratoIndefinido, 49.17195},    // 836.10 × 4.7 % + 598.50 × 1.65 %
        {5, 1000, ContratoIndefinido, 63.5},
        {0, 1000, ContratoIndefinido, 16.5},       // no group: no group base at all
    };
    for (const auto& c : casos)
        EXPECT_NEAR(CotizacionTrabajador(c.base, LimitesGrupo(c.grupo), c.contrato), c.cuota, 1e-9)
            << c.grupo << " " << c.base;
}

TEST(ConversorLiquidos, AcotaValorPruebaPrimeroElTope) {
    EXPECT_EQ(AcotaValor(5, 1, 10), 5);
    EXPECT_EQ(AcotaValor(10, 1, 10), 10);
    EXPECT_EQ(AcotaValor(1, 1, 10), 1);
    EXPECT_EQ(AcotaValor(5, 10, 3), 3);
}

// N = 1000, E = 2, a rate of 10 at every pass: G = 1000 / (1 − 0.10 − 0.0635 × 14 / 12).
TEST(ConversorLiquidos, IteracionConTipoFijo) {
    const ResultadoConversion r = Itera(Datos("1000", "2"), TipoFijo(10));
    // Settled on more than 15 significant digits, it never meets the stop test: all the passes,
    // and still a clean result.
    EXPECT_EQ(r.Pasadas, PasadasMaximas);
    EXPECT_FALSE(r.Aproximado);
    EXPECT_EQ(r.Pagas, 14);
    EXPECT_NEAR(r.Bruto, 1000 / (1 - 0.10 - 0.0635 * 14 / 12), 1e-9);
    EXPECT_NEAR(r.Bruto, 1210.7759, 5e-5);
    EXPECT_NEAR(r.Cotizacion, 89.6983, 5e-5);
    EXPECT_DOUBLE_EQ(r.LiquidosBruto(), 1210.78);
    EXPECT_DOUBLE_EQ(r.iRet(), 121.08);
    EXPECT_DOUBLE_EQ(r.IRetAnual(), 1695.09);
    EXPECT_NEAR(r.iLiq(), 1000.00, 0.005);

    const TextosResultado t = Textos(r);
    EXPECT_EQ(t.LiquidosAnual, "16.950,86");
    EXPECT_EQ(t.Ret, "10");
    EXPECT_EQ(t.IRetAnual, "1.695,09");
    EXPECT_EQ(t.LiquidosBruto, "1.210,78");
    EXPECT_EQ(t.iSS, "89,70");
    EXPECT_EQ(t.iRet, "121,08");
    EXPECT_EQ(t.iLiq, "1.000,00");
}

TEST(ConversorLiquidos, SinPagasExtraLaBaseEsElBruto) {
    const ResultadoConversion r = Itera(Datos("1000", "0", 5, DuracionDeterminada), TipoFijo(10));
    EXPECT_EQ(r.Pagas, 12);
    EXPECT_NEAR(r.Bruto, 1000 / (1 - 0.10 - 0.064), 1e-9);
}

TEST(ConversorLiquidos, LiquidoCeroEnLaBaseMinima) {
    const ResultadoConversion r = Itera(Datos("0", "2"), TipoFijo(0));
    EXPECT_NEAR(r.Bruto, 38.00475, 1e-12);
    EXPECT_EQ(r.Pasadas, 2) << "a gross of few digits meets the stop test at once";
    EXPECT_FALSE(r.Aproximado);
    const TextosResultado t = Textos(r);
    EXPECT_EQ(t.LiquidosBruto, "38,00");
    EXPECT_EQ(t.iSS, "38,00");
    EXPECT_EQ(t.Ret, "");
    EXPECT_EQ(t.iRet, "0,00");
    EXPECT_EQ(t.IRetAnual, "0,00");
}

TEST(ConversorLiquidos, CadaPasadaRecibeLaPagaAnualYLosGastosDelAnterior) {
    std::vector<std::pair<double, double>> vistos;
    const ResultadoConversion r = Itera(Datos("1000", "2"), [&](double anual, double gastos) {
        vistos.emplace_back(anual, gastos);
        return 10;
    });
    ASSERT_GE(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].first, 14000);
    EXPECT_EQ(vistos[0].second, 0);
    // The year's deductible expenses are twelve monthly contributions: the extras are already in C.
    EXPECT_NEAR(vistos.back().second, 12 * r.Cotizacion, 1e-9);
    EXPECT_EQ(static_cast<int>(vistos.size()), r.Pasadas);
}

// A rate that flips at every pass never lets the gross settle: 500 passes, flagged approximate.
TEST(ConversorLiquidos, SinConvergenciaEsAproximado) {
    int pasada = 0;
    const ResultadoConversion r = Itera(Datos("1000", "2"), [&](double, double) { return ++pasada % 2 ? 10 : 20; });
    EXPECT_TRUE(r.Aproximado);
    EXPECT_EQ(r.Pasadas, PasadasMaximas);
    EXPECT_EQ(pasada, PasadasMaximas);
}

TEST(ConversorLiquidos, PagasExtraRarasNoFallan) {
    struct {
        const char* extras;
        std::int32_t pagas;
    } const casos[] = {{"abc", 12}, {"", 12}, {"2,5", 14}, {"3,5", 16}, {"-300", 0}, {"900", 255}};
    for (const auto& c : casos) EXPECT_EQ(Itera(Datos("1000", c.extras), TipoFijo(10)).Pagas, c.pagas) << c.extras;
}

TEST(ConversorLiquidos, RecogeDatosRetencionLlenaElRegistro) {
    DatosConversion d = Datos("1000", "2", 1, DuracionDeterminada);
    d.AñoNacimiento = "";
    d.Discapacidad = 1;
    d.GradoDiscapacidad = 2;
    d.SituacionFamiliar = 2;
    d.CeutaMelilla = 1;
    d.Pension = "1500,5";
    d.Anualidades = "-";
    d.Movil = 1;
    for (int i = 0; i < 11; ++i) d.Descendientes.push_back({std::to_string(1990 + i) + "-Sin discapacidad", 10000});
    d.Ascendientes.push_back({"1930-Discapacidad >=33% y <65%", 12});

    RegistroRetencion reg;
    reg.Regularizacion = 1;
    reg.Reducciones = 50;
    RecogeDatosRetencion(d, 14000, 600, reg);
    EXPECT_EQ(reg.Nombre.str(), std::string(80, ' '));
    EXPECT_EQ(reg.NIFConyuge.str(), std::string(9, ' '));
    EXPECT_EQ(reg.AñoNacimiento, 0);
    EXPECT_EQ(reg.TipoContrato, 1);
    EXPECT_EQ(reg.Discapacidad, 1);
    EXPECT_EQ(reg.GradoDiscapacidad, 2);
    EXPECT_EQ(reg.SituacionLaboral, 0);
    EXPECT_EQ(reg.SituacionFamiliar, 2);
    EXPECT_EQ(reg.CeutaMelilla, 1);
    EXPECT_EQ(reg.Retribuciones, 14000);
    EXPECT_EQ(reg.Reducciones, 0);
    EXPECT_EQ(reg.Gastos, 600);
    EXPECT_EQ(reg.Pension, 1500.5);
    EXPECT_EQ(reg.Anualidades, 0);
    EXPECT_EQ(reg.Regularizacion, 0);
    EXPECT_EQ(reg.Movil, 1);
    EXPECT_EQ(reg.Prolon, 0);
    EXPECT_EQ(reg.Descendientes[9].Anio, 1999);
    EXPECT_EQ(reg.Descendientes[9].Computo, 1);
    EXPECT_EQ(reg.Ascendientes[0].Convivientes, 2);
    EXPECT_EQ(reg.Ascendientes[1].Presente, 0);
}

// With the real engine the last pass's record and rate agree with the result.
TEST(ConversorLiquidos, ConElMotorDeRetenciones) {
    RegistroRetencion reg;
    const ResultadoConversion r = LiquidosCalcular(Datos("1500", "2", 1), reg);
    EXPECT_FALSE(r.Aproximado);
    EXPECT_EQ(Retenciones::TipoRetencion, r.Tipo);
    EXPECT_GT(r.Tipo, 0);
    EXPECT_EQ(reg.AñoNacimiento, 1970);
    EXPECT_EQ(reg.SituacionFamiliar, 3);
    EXPECT_NEAR(reg.Retribuciones, 14 * r.Bruto, 14 * 1e-9 * r.Bruto);
    EXPECT_NEAR(r.Bruto - r.Bruto * r.Tipo / 100 - r.Cotizacion, 1500, 1e-6);
    EXPECT_NEAR(r.iLiq(), 1500, 0.01);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/RecordFile.h"
#include "withholding/RegistroRetencion.h"

namespace {

template <class T>
T Lee(const std::vector<std::uint8_t>& b, std::size_t offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

RegistroRetencion Ejemplo() {
    RegistroRetencion r;
    r.Estado = " ";
    r.NombreSupuesto = "Caso de prueba";
    r.Nombre = "José Peñalver";
    r.NIF = "12345678Z";
    r.AñoNacimiento = 1964;
    r.TipoContrato = 2;
    r.SituacionFamiliar = 2;
    r.NIFConyuge = "87654321X";
    r.CeutaMelilla = 1;
    r.Retribuciones = 20000.5;
    r.Gastos = 1270;
    r.Regularizacion = 1;
    r.RetencionInicial = 2700;
    r.Descendientes[0] = {1, 1999, 1, 2002, 3};
    r.Descendientes[1] = {1, 2003, 0, 0, 0};
    r.Ascendientes[0] = {1, 1930, 0, 3, 2};
    r.Movil = 1;
    r.TipoA = 15;
    r.BaseA = 12900;
    r.Causa = 14;
    return r;
}

TEST(RegistroRetencion, DisposicionEnDisco) {
    const auto b = plat::packRecord(Ejemplo());
    ASSERT_EQ(b.size(), RegistroRetencion::Longitud);
    EXPECT_EQ(b[0], ' ');
    EXPECT_EQ(std::string(b.begin() + 81, b.begin() + 86), "Jos\xe9 ");
    EXPECT_EQ(std::string(b.begin() + 161, b.begin() + 170), "12345678Z");
    EXPECT_EQ(Lee<std::int32_t>(b, 170), 1964);
    EXPECT_EQ(b[174], 2);
    EXPECT_EQ(b[178], 2);
    EXPECT_EQ(std::string(b.begin() + 179, b.begin() + 188), "87654321X");
    EXPECT_EQ(b[188], 1);
    EXPECT_EQ(Lee<double>(b, 189), 20000.5);
    EXPECT_EQ(Lee<double>(b, 205), 1270);
    EXPECT_EQ(b[229], 1);
    EXPECT_EQ(Lee<double>(b, 254), 2700);
    // Descendant slots of 9 bytes from 262, ascendant slots of 6 from 352.
    EXPECT_EQ(b[262], 1);
    EXPECT_EQ(Lee<std::int16_t>(b, 263), 1999);
    EXPECT_EQ(b[265], 1);
    EXPECT_EQ(Lee<std::int32_t>(b, 266), 2002);
    EXPECT_EQ(b[270], 3);
    EXPECT_EQ(Lee<std::int16_t>(b, 272), 2003);
    EXPECT_EQ(b[280], 0);
    EXPECT_EQ(b[352], 1);
    EXPECT_EQ(Lee<std::int16_t>(b, 353), 1930);
    EXPECT_EQ(b[356], 3);
    EXPECT_EQ(b[357], 2);
    EXPECT_EQ(b[382], 1);
    EXPECT_EQ(b[385], 15);
    EXPECT_EQ(Lee<double>(b, 386), 12900);
    EXPECT_EQ(b[394], 14);
    for (std::size_t i = 395; i < 482; ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST(RegistroRetencion, IdaYVueltaPorElFichero) {
    const auto carpeta = std::filesystem::temp_directory_path() / ("rirpf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string fichero = (carpeta / "RIRPF.nom").string();
    {
        plat::RecordFile f(fichero, RegistroRetencion::Longitud);
        f.put(2, Ejemplo());
        EXPECT_EQ(f.count(), 2);
        // Bytes of the reserve that another writer left are kept through a read and a write.
        auto bytes = f.read(2);
        bytes[400] = 'X';
        f.write(1, bytes);
        RegistroRetencion r;
        f.get(1, r);
        f.put(3, r);
        EXPECT_EQ(f.read(3), bytes);
        RegistroRetencion leido;
        f.get(2, leido);
        EXPECT_EQ(plat::packRecord(leido), plat::packRecord(Ejemplo()));
        EXPECT_EQ(leido.Nombre.trimmed(), "José Peñalver");
        EXPECT_EQ(leido.Descendientes[0].AnioAdopcion, 2002);
    }
    std::filesystem::remove_all(carpeta);
}

TEST(RegistroRetencion, NumerosDeLasEntradas) {
    EXPECT_EQ(DatoDescendiente({1, 1999, 1, 2002, 3}), 312002);
    EXPECT_EQ(DatoDescendiente({1, 1999, 1, 2003, 1}), 112003);
    EXPECT_EQ(DatoDescendiente({1, 1999, 0, 0, 0}), 0);
    EXPECT_EQ(DatoDescendiente({1, 2001, 1, 0, 3}), 310000);
    EXPECT_EQ(DatoAscendiente({1, 1930, 0, 3, 2}), 23);
    EXPECT_EQ(DatoAscendiente({1, 1930, 0, 2, 1}), 12);
}

TEST(RegistroRetencion, LlenaFamiliaDesdeLasListas) {
    RegistroRetencion r;
    r.Descendientes[3] = {1, 1980, 1, 0, 2};  // an old slot past the new list
    LlenaFamilia(r, {{"1999 - Discapacidad >=65%", 312002}, {"2003-Sin discapacidad", 0}},
                 {{"1930-Discapacidad >=33% y <65%", 12}});
    EXPECT_EQ(r.Descendientes[0].Presente, 1);
    EXPECT_EQ(r.Descendientes[0].Anio, 1999);
    EXPECT_EQ(r.Descendientes[0].Grado, 3);
    EXPECT_EQ(r.Descendientes[0].Computo, 1);
    EXPECT_EQ(r.Descendientes[0].AnioAdopcion, 2002);
    EXPECT_EQ(r.Descendientes[1].Presente, 1);
    EXPECT_EQ(r.Descendientes[1].Anio, 2003);
    EXPECT_EQ(r.Descendientes[1].Grado, 0);
    EXPECT_EQ(r.Descendientes[1].Computo, 0);
    EXPECT_EQ(r.Descendientes[1].AnioAdopcion, 0);
    EXPECT_EQ(r.Descendientes[3].Presente, 0);
    EXPECT_EQ(r.Descendientes[3].Anio, 1980);  // free slots keep their other fields
    EXPECT_EQ(r.Ascendientes[0].Presente, 1);
    EXPECT_EQ(r.Ascendientes[0].Anio, 1930);
    EXPECT_EQ(r.Ascendientes[0].Grado, 1);
    EXPECT_EQ(r.Ascendientes[0].Convivientes, 2);
    EXPECT_EQ(r.Ascendientes[1].Presente, 0);
}

TEST(RegistroRetencion, SoloDiezDescendientesYCincoAscendientes) {
    std::vector<EntradaFamilia> hijos, mayores;
    for (int i = 0; i < 11; ++i) hijos.push_back({std::to_string(1990 + i) + "-Sin discapacidad", 0});
    for (int i = 0; i < 6; ++i) mayores.push_back({std::to_string(1930 + i) + "-Sin discapacidad", 1});
    RegistroRetencion r;
    LlenaFamilia(r, hijos, mayores);
    for (const auto& d : r.Descendientes) EXPECT_EQ(d.Presente, 1);
    EXPECT_EQ(r.Descendientes[9].Anio, 1999);
    for (const auto& a : r.Ascendientes) EXPECT_EQ(a.Presente, 1);
    EXPECT_EQ(r.Ascendientes[4].Anio, 1934);
}

TEST(RegistroRetencion, TextosRarosNoFallan) {
    RegistroRetencion r;
    LlenaFamilia(r, {{"", 0}, {"9E99-x", 9999999}, {"19", -5}}, {{"abc", 99}});
    EXPECT_EQ(r.Descendientes[0].Anio, 0);
    EXPECT_EQ(r.Descendientes[1].Anio, 0);
    EXPECT_EQ(r.Descendientes[2].Anio, 19);
    EXPECT_EQ(r.Ascendientes[0].Anio, 0);
    EXPECT_EQ(r.Ascendientes[0].Grado, 9);
    EXPECT_EQ(r.Ascendientes[0].Convivientes, 9);
}

}  // namespace

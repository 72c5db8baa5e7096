// Each calculator lists, loads and writes one scenario file, even on a disk that holds the file under
// two spellings (a copy from two machines).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "comun/Calculadoras.h"
#include "comun/Escenarios.h"
#include "frame/CabeceraSupuesto.h"
#include "platform/CodePage.h"
#include "platform/RecordFile.h"
#include "shared/General.h"

namespace {

struct Ventana {
    const char* nombre;
    const char* fichero;
    std::size_t longitud;
    const char* campoNombre;
};

// The entries of the save or the load dialog, as the user sees them, when the window opens it.
std::vector<std::string> Lista(plat::headless::HeadlessBackend& ui, VentanaCalculo& v, bool graba) {
    std::vector<std::string> entradas;
    ui.modalActions.push_back([&entradas](plat::Form& f) {
        auto& d = dynamic_cast<DialogoSupuestos&>(f);
        for (int i = 0; i < d.ListaSupuestos.listCount(); ++i)
            entradas.push_back(General::SinBlancos(d.ListaSupuestos.list(i)));
        d.BotonCancelar.userClick();
    });
    (graba ? v.BotonGraba() : v.BotonCarga())->userClick();
    return entradas;
}

// The first letter in the other case: "invalid.nom" and "Invalid.nom".
std::string OtraOrtografia(std::string fichero) {
    const char c = fichero[0];
    fichero[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
    return fichero;
}

TEST_F(Calculadoras, CadaVentanaListaCargaYGrabaUnSoloFichero) {
    const Ventana ventanas[] = {
        {"ILTFrm", "ILT.nom", 274, "Nombre"},           {"MaterFrm", "Mater.nom", 260, "Nombre"},
        {"RiesgoEmbarazo", "RiesgoEm.nom", 239, "Nombre"}, {"FamiliarFrm", "Familiar.nom", 207, "Nombre"},
        {"DesempFrm", "desemp.nom", 297, "Nombre"},     {"NoConFrm", "nocont.nom", 307, "Nombre"},
        {"InvaFrm", "invalid.nom", 1411, "InvaNombre"}, {"CapitFrm", "Capit.nom", 341, "Nombre"},
        {"PensionFrm", "jubila.nom", 2592, "JubiNombre"}, {"MuerteFrm", "muerte.nom", 863, "MuerteNombre"},
        {"RetIrpfFrm", "RIRPF.nom", 482, "Nombre"},     {"NominaFrm", "nominas.nom", 1046, "NomiNombre"},
    };
    for (const Ventana& c : ventanas) {
        // The other spelling holds a case of its own.
        CabeceraSupuesto senuelo;
        senuelo.Estado = " ";
        senuelo.NombreSupuesto = "Señuelo";
        senuelo.Nombre = "Señuelo";
        plat::RecordFile((carpeta_ / OtraOrtografia(c.fichero)).string(), c.longitud).put(1, senuelo);

        auto v = Abre(c.nombre);
        ASSERT_TRUE(v) << c.nombre;
        dynamic_cast<plat::TextBox&>(*v->find(c.campoNombre)).setText("Nuevo");
        Graba(*ui, *v, "Nuevo");
        EXPECT_EQ(mensajes(), std::vector<std::string>{}) << c.nombre;
        const std::vector<std::string> graba = Lista(*ui, *v, true);
        const std::vector<std::string> carga = Lista(*ui, *v, false);
        EXPECT_EQ(graba, carga) << c.nombre;
        EXPECT_EQ(std::count(graba.begin(), graba.end(), "Nuevo"), 1) << c.nombre;
        v->unload();
        for (const auto& e : std::filesystem::directory_iterator(carpeta_))
            if (plat::CodePage::upper(e.path().filename().string()) == plat::CodePage::upper(c.fichero)) std::filesystem::remove(e.path());
    }
}

}  // namespace

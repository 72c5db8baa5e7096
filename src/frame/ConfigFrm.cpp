#include "ConfigFrm.h"

#include "Arranque.h"
#include "Colocacion.h"
#include "Recentrado.h"
#include "RegistroConfig.h"
#include "Supuestos.h"
#include "platform/RecordJournal.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace {
const char* const Titulos[RegistroConfig::Opciones] = {
    "Jubilación",
    "Incapacidad Permanente",
    "Muerte y Supervivencia",
    "Pensión No Contributiva",
    "Protección Familiar",
    "Desempleo",
    "Maternidad",
    "Incapacidad Termporal",
    "Capitalización de Pensiones",
    "Nóminas",
    "Conversión Líquidos/Brutos",
    "Retenciones de IRPF",
    "Fondo Bibliográfico",
    "Pensiones Futuras",
    "Riesgo embarazo",
};
constexpr int PrimeraFila = 1500;
constexpr int Interlinea = 330;
constexpr int AltoCampo = 300;

std::string FicheroConfig() { return (Arranque::CarpetaPrograma / "config.nom").string(); }
}  // namespace

ConfigFrm::ConfigFrm() : Ventana("ConfigFrm") {
    setCaption("Configuración del programa");
    FondoTitulo.setContainer(&Fondo);
    FondoTitulo.setCaption("CONFIGURACION DEL PROGRAMA");
    FondoTitulo.alignment = 2;
    FondoTitulo.setFont({"Arial", 12, true});
    FondoTitulo.move(2250, 200, 5500, 360);
    const struct {
        const char* texto;
        int left, top, width;
    } etiquetas[] = {{"Título del programa:", 2250, 780, 1700}, {"Opciones activadas", 300, 1180, 3000},
                     {"Orden/Obra alternativa", 3500, 1180, 4000}};
    for (int i = 0; i < 3; ++i) {
        auto& etiqueta = Etiq.add(i);
        etiqueta.setContainer(&Fondo);
        etiqueta.setCaption(etiquetas[i].texto);
        etiqueta.move(etiquetas[i].left, etiquetas[i].top, etiquetas[i].width, 255);
    }
    Titulo.setContainer(&Fondo);
    Titulo.move(4000, 750, 5300, AltoCampo);
    for (int i = 0; i < RegistroConfig::Opciones; ++i) {
        const int top = PrimeraFila + i * Interlinea;
        auto& opcion = Opciones.add(i);
        opcion.setContainer(&Fondo);
        opcion.setCaption(Titulos[i]);
        opcion.move(300, top, 3000, AltoCampo);
        auto& orden = Orden.add(i);
        orden.setContainer(&Fondo);
        orden.setMaxLength(2);
        orden.move(3500, top, 450, AltoCampo);
        auto& obra = Obra.add(i);
        obra.setContainer(&Fondo);
        obra.setMaxLength(250);
        obra.move(4050, top, 5250, AltoCampo);
    }
    LogoVelbor.setContainer(&Fondo);
    LogoVelbor.autoSize = true;
    LogoVelbor.move(150, 150, 1920, 720);
    BotonCDROM.setContainer(&Fondo);
    BotonCDROM.autoSize = true;
    BotonCDROM.move(8200, 150, 480, 480);
    BotonCDROM.setPicture((Arranque::CarpetaPrograma / "grabar.bmp").string());
    BotonCDROM.setToolTipText("Grabar configuración");
    BotonExit.setContainer(&Fondo);
    BotonExit.autoSize = true;
    BotonExit.move(8800, 150, 480, 480);
    BotonExit.setPicture((Arranque::CarpetaPrograma / "salir.bmp").string());
    BotonExit.setToolTipText("Volver al menú principal");

    Opciones.on.click = [this](int i) { Obra[i].setVisible(Opciones[i].value() == 0); };
    Orden.on.gotFocus = [this](int i) { General::SeleccionaTexto(Orden[i]); };
    BotonCDROM.on.click = [this] { GrabaConfiguracion(); };
    BotonExit.on.click = [this] { hide(); };
    on.resize = [this] { CentraPanel(*this, Fondo); };
}

void ConfigFrm::Inicia() {
    LogoVelbor.setPicture((Arranque::CarpetaPrograma / "logo.bmp").string());
    ColocaVentana(*this, Fondo);
    LeeConfiguracion();
}

void ConfigFrm::LeeConfiguracion() {
    const Configuracion config = LeeFicheroConfig(FicheroConfig());
    Titulo.setText(config.Titulo.Texto.str());
    for (int i = 0; i < RegistroConfig::Opciones; ++i) {
        const RegistroConfig& registro = config.Opciones[static_cast<std::size_t>(i)];
        Opciones[i].setValue(registro.Activa ? 1 : 0);
        Orden[i].setText(registro.Orden.str());
        Obra[i].setText(Recortado(registro.Texto.str()));
    }
}

// A write that fails is told to the user; the window stays open either way.
void ConfigFrm::GrabaConfiguracion() {
    try {
        plat::RecordFile fichero(FicheroConfig(), RegistroConfig::Longitud);
        // Held from the first record to the last, and written whole or not at all.
        const plat::FileLock lock(fichero, plat::FileLock::Mode::Exclusive);
        plat::Change entera(fichero);
        RegistroConfig registro;
        registro.Numero = RegistroConfig::NumeroTitulo;
        registro.Activa = false;
        registro.Texto = Titulo.text();
        fichero.put(1, registro);
        for (int i = 0; i < RegistroConfig::Opciones; ++i) {
            registro.Numero = i;
            registro.Activa = Opciones[i].value() == 1;
            registro.Orden = General::SinBlancos(Orden[i].text());
            registro.Texto = registro.Activa ? std::string() : Obra[i].text();
            fichero.put(i + 2, registro);
        }
        entera.commit();
    } catch (const plat::RuntimeError& e) {
        Supuestos::AvisaErrorFichero("grabar la configuración en config.nom", e);
    }
}

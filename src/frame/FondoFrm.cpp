#include "FondoFrm.h"

#include "Arranque.h"
#include "Colocacion.h"
#include "Recentrado.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Regional.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace {
constexpr int Capitulos = 8;
const std::string FicheroCatalogo = "bibl.txt";
constexpr std::uint32_t Azul = 0xFF0000;  // BGR, as the runtime kept colours

bool EmpiezaPor(const std::string& linea, const std::string& prefijo) { return linea.compare(0, prefijo.size(), prefijo) == 0; }

// The characters of a UTF-8 line from the n-th on (0-based).
std::string DesdeCaracter(const std::string& linea, std::size_t n) {
    const std::size_t corte = plat::CodePage::leftChars(linea, n).size();
    return linea.substr(corte);
}

// A chapter digit; anything else is chapter 0, which is never listed.
std::uint8_t Capitulo(const std::string& caracter) {
    return caracter.size() == 1 && caracter[0] >= '0' && caracter[0] <= '9' ? static_cast<std::uint8_t>(caracter[0] - '0') : 0;
}
}  // namespace

FondoFrm::FondoFrm() : Ventana("FondoFrm") {
    setCaption("Fondo Editorial Velbor");
    LogoVelbor.setContainer(&Fondo);
    LogoVelbor.autoSize = true;
    LogoVelbor.move(150, 150, 1920, 720);
    FondoTitulo.setContainer(&Fondo);
    FondoTitulo.setCaption("FONDO EDITORIAL VELBOR");
    FondoTitulo.alignment = 2;
    FondoTitulo.setFont({"Arial", 14, true});
    FondoTitulo.setForeColor(Azul);
    FondoTitulo.move(2250, 300, 7200, 400);
    FondoLista.setContainer(&Fondo);
    FondoLista.move(4950, 1000, 4500, 2500);
    FondoLista.setTabIndex(0);
    FondoResumen.setContainer(&Fondo);
    FondoResumen.setCaption("Resúmen del libro:");
    FondoResumen.move(2250, 3650, 3000, 255);
    FondoTxt.setContainer(&Fondo);
    FondoTxt.multiLine = true;
    FondoTxt.setLocked(true);
    FondoTxt.setFont({"Courier New", 9});
    FondoTxt.move(2250, 3950, 7200, 2450);
    FondoTxt.setTabIndex(1);
    for (int n = 1; n <= Capitulos; ++n) {
        auto& boton = FondoCap.add(n);
        boton.setContainer(&Fondo);
        boton.setCaption("Capítulo");
        boton.move(300, 1000 + (n - 1) * 570, 1365, 420);
        boton.setVisible(false);
        boton.setTabIndex(n + 1);
    }
    FondoImg.setContainer(&Fondo);
    FondoImg.autoSize = true;
    FondoImg.move(2250, 1000, 2400, 1800);
    FondoBotonExit.setContainer(&Fondo);
    FondoBotonExit.autoSize = true;
    FondoBotonExit.move(750, 5800, 480, 480);
    FondoBotonExit.setPicture((Arranque::CarpetaPrograma / "salir.bmp").string());
    FondoBotonExit.setToolTipText("Volver al menú principal");

    FondoCap.on.click = [this](int n) { MuestraCapitulo(n); };
    FondoLista.on.click = [this] {
        if (FondoLista.listIndex() >= 0) FondoTxt.setText(TextoEntrada(FondoLista.itemData(FondoLista.listIndex())));
    };
    FondoBotonExit.on.click = [this] { hide(); };
    on.resize = [this] { CentraPanel(*this, Fondo); };
}

void FondoFrm::Inicia() {
    LogoVelbor.setPicture((Arranque::CarpetaPrograma / "logo.bmp").string());
    ColocaVentana(*this, Fondo);
    LeeCatalogo();
    MuestraCapitulo(1);
}

// A missing, unreadable or cut bibl.txt is told to the user; the window opens with what was read.
void FondoFrm::LeeCatalogo() {
    try {
        LeeLineasCatalogo(plat::Files::readDataLines(FicheroCatalogo));
    } catch (const plat::DataFileError& e) {
        General::MuestraError(e.what());
    }
}

void FondoFrm::LeeLineasCatalogo(const std::vector<std::string>& lineas) {
    std::string texto;
    std::string capitulo;
    std::string titulo;
    int k = 0;
    // A chapter number that is no whole number is no chapter: the first such line is told once the rest is read.
    std::size_t mala = 0;
    const auto guarda = [&] {
        entradas_.push_back({texto, titulo, Capitulo(capitulo)});
        texto.clear();
    };
    for (std::size_t l = 0; l < lineas.size(); ++l) {
        const std::string& linea = lineas[l];
        if (EmpiezaPor(linea, "#A:")) {
            std::string resto = linea.substr(3);
            const auto numero = plat::Regional::parseTableNumber(General::ExtraeCampo(resto, '@'), '\0');
            if (!numero && mala == 0) mala = l + 1;
            const int n = numero && *numero <= Capitulos ? static_cast<int>(*numero) : 0;
            if (n >= 1 && n <= Capitulos) {
                FondoCap[n].setCaption(resto);
                FondoCap[n].setVisible(true);
            }
        } else if (EmpiezaPor(linea, "#FIN")) {
            if (k > 0) guarda();
            if (mala > 0)
                plat::Files::raiseDamaged(FicheroCatalogo, "la línea " + std::to_string(mala) + " no tiene un número de capítulo");
            return;
        } else if (EmpiezaPor(linea, "#")) {
            if (k > 0) guarda();
            ++k;
            capitulo = plat::CodePage::leftChars(DesdeCaracter(linea, 1), 1);
            titulo = DesdeCaracter(linea, 3);
        } else if (k > 0 || !texto.empty() || !General::SinBlancos(linea).empty()) {
            // Blank lines before any text are no one's summary: kept, they would push the first one out of view.
            texto += linea + "\r\n";
        }
    }
    // The entry being read when the file ends is not stored: the file was cut.
    plat::Files::raiseDamaged(FicheroCatalogo, "termina sin la línea #FIN");
}

void FondoFrm::MuestraCapitulo(int n) {
    FondoImg.setPicture((Arranque::CarpetaPrograma / ("fondo" + std::to_string(n) + ".bmp")).string());
    FondoLista.clear();
    for (std::size_t i = 0; i < entradas_.size(); ++i)
        if (entradas_[i].Capitulo == n) AnadeEntrada(entradas_[i].Titulo, static_cast<int>(i + 1));
    // A chapter without titles has nothing to select: its summary box is left empty.
    if (FondoLista.listCount() > 0)
        FondoLista.setListIndex(0);
    else
        FondoTxt.setText("");
}

void FondoFrm::AnadeEntrada(const std::string& titulo, int i) {
    FondoLista.addItem(titulo);
    FondoLista.setItemData(FondoLista.newIndex(), i);
}

const std::string& FondoFrm::TextoEntrada(int i) const { return entradas_.at(static_cast<std::size_t>(i - 1)).Texto; }

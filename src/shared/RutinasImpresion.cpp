#include "shared/RutinasImpresion.h"

#include <algorithm>
#include <cctype>

#include "platform/CodePage.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/Regional.h"
#include "shared/General.h"

namespace RutinasImpresion {

namespace {

constexpr double TwipsPorCm = plat::Printer::kTwipsPerCm;
constexpr double MargenInferior = 3.5;
constexpr double AltoLogo = 2.0;

plat::Form*& formPrincipal() {
    static plat::Form* ventana = nullptr;
    return ventana;
}

// The logo control of the main window, while that window is alive and its picture loaded.
const plat::PictureControl* logo() {
    plat::Form* ventana = formPrincipal();
    const auto& vivas = plat::Form::all();
    if (!ventana || std::find(vivas.begin(), vivas.end(), ventana) == vivas.end()) return nullptr;
    const auto* control = dynamic_cast<const plat::PictureControl*>(ventana->find("LogoVelbor"));
    if (!control || control->picture().empty() || control->height() == 0) return nullptr;
    return control;
}

void imprimeAjustado(const std::string& texto) {
    ImprimeLinea(AjustaAncho(texto, static_cast<float>(Estado().AnchoLinea - plat::printer().currentX)));
}

}  // namespace

EstadoImpresora& Estado() {
    static EstadoImpresora estado;
    return estado;
}

void FijaFormPrincipal(plat::Form* ventana) { formPrincipal() = ventana; }

void CabeceraPagina(std::optional<int> pagina, const std::optional<std::string>& titulo) {
    plat::Printer& impresora = plat::printer();
    EstadoImpresora& estado = Estado();
    if (!pagina) impresora.newPage();
    impresora.setScaleMode(plat::vbCentimeters);
    if (estado.FuenteNombre.empty()) {
        estado.FuenteNombre = "Arial";
        estado.FuenteTamano = 10;
        estado.FuenteNegrita = false;
        estado.FuenteSubrayado = false;
    }
    estado.AltoPagina = impresora.height() / TwipsPorCm - 0.5;
    estado.AnchoPagina = impresora.width() / TwipsPorCm;
    estado.LimiteTexto = estado.AltoPagina - MargenInferior;
    if (estado.AnchoLinea == 0) estado.AnchoLinea = estado.AnchoPagina;

    if (const auto* imagen = logo()) {
        const double ancho = AltoLogo * imagen->width() / imagen->height();
        impresora.paintPicture(imagen->picture(), 0.6, 0.1, ancho, AltoLogo);
    }

    impresora.setFontName("Arial");
    impresora.setFontSize(12);
    impresora.setFontBold(false);
    PosicionaXY(0, 2.7f);
    if (titulo) {
        const std::string texto = General::SinBlancos(*titulo);
        ImprimeParrafo(texto, 0, 2.7f);
        impresora.box(0, 3.2, impresora.textWidth(texto), 3.3, true);
    }
    impresora.line(0, 3.2, estado.AnchoLinea, 3.2);
    const double pie = estado.AltoPagina - 2.8;
    impresora.line(0, pie, estado.AnchoLinea, pie);
    PosicionaXY(0, 4.5f);
    RestauraFuente();
}

void Fuente(const std::optional<std::string>& nombre, std::optional<double> tamano,
            const std::optional<std::string>& estilo) {
    plat::Printer& impresora = plat::printer();
    EstadoImpresora& estado = Estado();
    if (nombre) {
        impresora.setFontName(*nombre);
        estado.FuenteNombre = *nombre;
    }
    if (tamano) {
        impresora.setFontSize(*tamano);
        estado.FuenteTamano = plat::Regional::toByte(*tamano);
    }
    if (estilo) {
        impresora.setFontBold(estilo->find('N') != std::string::npos);
        impresora.setFontUnderline(estilo->find('S') != std::string::npos);
        estado.FuenteNegrita = impresora.font().bold;
        estado.FuenteSubrayado = impresora.font().underline;
    }
}

void RestauraFuente() {
    plat::Printer& impresora = plat::printer();
    const EstadoImpresora& estado = Estado();
    impresora.setFontName(estado.FuenteNombre);
    impresora.setFontSize(estado.FuenteTamano);
    impresora.setFontBold(estado.FuenteNegrita);
    impresora.setFontUnderline(estado.FuenteSubrayado);
}

void PosicionaXY(float x, float y) {
    plat::printer().currentX = x;
    plat::printer().currentY = y;
}

void NuevaLinea(float dy) {
    plat::printer().currentX = 0;
    plat::printer().currentY += dy;
}

bool FinDePagina() { return plat::printer().currentY > Estado().LimiteTexto; }

std::string AjustaAncho(const std::string& xtxt, float ancho) {
    plat::Printer& impresora = plat::printer();
    if (impresora.textWidth(xtxt) <= ancho) return xtxt;
    const std::size_t caracteres = plat::CodePage::charCount(xtxt);
    for (std::size_t n = 1; n <= caracteres; ++n) {
        if (impresora.textWidth(plat::CodePage::leftChars(xtxt, n)) >= ancho) return plat::CodePage::leftChars(xtxt, n - 1);
    }
    return xtxt;
}

void ImprimeLinea(const std::string& xtxt) {
    if (FinDePagina()) CabeceraPagina();
    // An empty piece leaves no mark on the sheet.
    if (!xtxt.empty()) plat::printer().print(xtxt);
}

void ImprimeLineas(const std::string& texto, float x, float dy) {
    std::size_t desde = 0;
    for (std::size_t fin; (fin = texto.find("\r\n", desde)) != std::string::npos; desde = fin + 2)
        ImprimeParrafo(texto.substr(desde, fin - desde), x, dy);
    if (desde < texto.size()) ImprimeParrafo(texto.substr(desde), x, dy);
}

void ImprimeParrafo(const std::string& xtxt, float x, float dy) {
    plat::Printer& impresora = plat::printer();
    if (FinDePagina()) CabeceraPagina();
    std::string resto = General::SinBlancosFinales(xtxt);
    impresora.currentX = x;
    while (!resto.empty()) {
        const auto dolar = resto.find('$');
        if (dolar == std::string::npos) {
            imprimeAjustado(resto);
            break;
        }
        imprimeAjustado(resto.substr(0, dolar));
        resto.erase(0, dolar);
        const char marca = resto.size() > 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(resto[1]))) : '\0';
        std::size_t consumidos = 2;
        switch (marca) {
            case '$': ImprimeLinea("$"); break;
            case 'N': impresora.setFontBold(!impresora.font().bold); break;
            case 'S': impresora.setFontUnderline(!impresora.font().underline); break;
            case 'P':
                CabeceraPagina();
                impresora.currentX = x;
                break;
            default:
                ImprimeLinea("$");
                consumidos = 1;
        }
        resto.erase(0, consumidos);
    }
    impresora.setFontBold(false);
    impresora.setFontUnderline(false);
    NuevaLinea(dy);
}

}  // namespace RutinasImpresion

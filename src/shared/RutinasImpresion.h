#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plat {
class Form;
}

// The report printer: page header, centimetre positions, the remembered report font, paragraphs
// with inline markup and page breaks at a fixed distance from the bottom of the sheet.
namespace RutinasImpresion {

// Shared by every report while the program runs; lengths in centimetres.
struct EstadoImpresora {
    double AltoPagina = 0;
    double AnchoPagina = 0;
    std::string FuenteNombre;
    std::uint8_t FuenteTamano = 0;
    bool FuenteNegrita = false;
    bool FuenteSubrayado = false;
    // Fixed by the first header of the run.
    double AnchoLinea = 0;
    double LimiteTexto = 0;
};
EstadoImpresora& Estado();

// The main window, whose picture LogoVelbor heads every page; without it the header has no logo.
void FijaFormPrincipal(plat::Form* formPrincipal);

// With pagina the header goes on the current sheet, without it on a new one.
void CabeceraPagina(std::optional<int> pagina = std::nullopt, const std::optional<std::string>& titulo = std::nullopt);
// estilo: "N" bold, "S" underline (upper case only).
void Fuente(const std::optional<std::string>& nombre = std::nullopt, std::optional<double> tamano = std::nullopt,
            const std::optional<std::string>& estilo = std::nullopt);
void RestauraFuente();
void PosicionaXY(float x, float y);
void NuevaLinea(float dy);
bool FinDePagina();
// The longest beginning of xtxt narrower than ancho at the current font; the rest is dropped.
std::string AjustaAncho(const std::string& xtxt, float ancho);
void ImprimeLinea(const std::string& xtxt);
// One line from x: "$N"/"$n" bold, "$S"/"$s" underline, "$P"/"$p" new sheet, "$$" a dollar sign;
// then down by dy.
void ImprimeParrafo(const std::string& xtxt, float x, float dy);
// A text of several lines (a conclusions box) cut at each CR LF, every line a paragraph from x with dy;
// a last line without its CR LF is printed too, an empty remainder is not.
void ImprimeLineas(const std::string& texto, float x, float dy);

}  // namespace RutinasImpresion

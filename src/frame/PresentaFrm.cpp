#include "PresentaFrm.h"

#include <string>

#include "Arranque.h"
#include "Colocacion.h"
#include "Recentrado.h"

namespace {
struct Boton {
    int numero;
    const char* titulo;
    int top;
};
// Top to bottom; the tab order follows the numbers.
const Boton Botones[] = {{3, "Direcciones de interés", 1800}, {1, "Programa", 2600}, {2, "Nota del autor", 3400}};
}  // namespace

PresentaFrm::PresentaFrm() : Ventana("PresentaFrm") {
    setCaption("Información del programa");
    for (const Boton& b : Botones) {
        auto& boton = PresenOpciones.add(b.numero);
        boton.setContainer(&Presenta);
        boton.setCaption(b.titulo);
        boton.move(150, b.top, 1950, 600);
        boton.setTabIndex(b.numero - 1);
    }
    PresenFrm.setContainer(&Presenta);
    PresenFrm.move(2280, 195, 7170, 6255);
    PresenPan.setContainer(&PresenFrm);
    PresenPan.autoSize = true;
    LogoVelbor.setContainer(&Presenta);
    LogoVelbor.autoSize = true;
    LogoVelbor.move(150, 195, 1920, 720);
    EstudioQOR.setContainer(&Presenta);
    EstudioQOR.autoSize = true;
    EstudioQOR.move(555, 4150, 1140, 1140);
    EstudioQOR.setPicture((Arranque::CarpetaPrograma / "estudio.bmp").string());
    auto& credito = EstudioLblQOR.add(0);
    credito.setContainer(&Presenta);
    credito.setCaption("Cálculo de prestaciones 2005");
    credito.wordWrap = true;
    credito.alignment = 2;
    credito.move(150, 5350, 1950, 500);
    PresentaBotonExit.setContainer(&Presenta);
    PresentaBotonExit.autoSize = true;
    PresentaBotonExit.move(900, 5900, 480, 480);
    PresentaBotonExit.setPicture((Arranque::CarpetaPrograma / "salir.bmp").string());
    PresentaBotonExit.setToolTipText("Volver al menú principal");

    PresenOpciones.on.click = [this](int i) { MuestraPresentacion(i); };
    PresentaBotonExit.on.click = [this] { hide(); };
    on.resize = [this] { CentraPanel(*this, Presenta); };
}

void PresentaFrm::Inicia() {
    ColocaVentana(*this, Presenta);
    LogoVelbor.setPicture((Arranque::CarpetaPrograma / "logo.bmp").string());
    MuestraPresentacion(1);
}

void PresentaFrm::MuestraPresentacion(int i) {
    PresenPan.setVisible(false);
    PresenPan.setPicture((Arranque::CarpetaPrograma / ("presen" + std::to_string(i) + ".bmp")).string());
    CentraEn(PresenPan, PresenFrm);
    PresenPan.setVisible(true);
}

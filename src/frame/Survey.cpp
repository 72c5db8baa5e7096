#include "Survey.h"

#include "Arranque.h"
#include "Colocacion.h"
#include "Recentrado.h"

Survey::Survey() : plat::Form("Survey") {
    borderless = true;
    Foto.setContainer(&Pantalla);
    Foto.autoSize = true;
    Foto.setPicture((Arranque::CarpetaPrograma / "portada.bmp").string());
    ColocaVentana(*this, Pantalla);
    CentraEn(Foto, Pantalla);
    Timer1.interval = 1000;
    Timer1.on.timer = [this] {
        Timer1.timerEnabled = false;
        hide();
    };
    on.resize = [this] { CentraPanel(*this, Pantalla); };
}

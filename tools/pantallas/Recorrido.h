#pragma once
#include <QSize>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtBackend.h"

// A tour of the whole program on the Qt backend: every window opened as the menu opens it, each of
// its screens brought forward in turn after loading one of the window's scenarios (the window is
// opened again for each scenario of its file), and the splash and the two scenario dialogs as they
// show. Runs offscreen as well as on a display.
namespace Recorrido {

// One screen of one window, shown: `ventana` names the window ("ILTFrm", "ILTFrm/CargaSupuesto"),
// `pantalla` the screen within it ("0", "Capítulo 2", "" for a window of one screen), `supuesto` the
// position of the scenario loaded in the window's list (0 also when there is none).
struct Vista {
    std::string ventana;
    std::string pantalla;
    const plat::Form& form;
    int supuesto = 0;
};
using Visita = std::function<void(const Vista&)>;

// A message box of the tour, built as the user would see it and answered with its default button.
struct Caja {
    std::string ventana;
    std::string texto;
    QSize tamano;
};

// The Qt backend for a tour: nothing waits for the user.
class Backend : public plat::qt::QtBackend {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    void runModal(plat::Form& form) override;

    std::vector<Caja> cajas;

private:
    friend void Recorre(Backend&, const Visita&);
    Visita visita_;
    std::string ventana_;
    int supuesto_ = 0;
    // What the user does in the next modal window; without it the window is just closed.
    std::function<void(plat::Form&)> accion_;
};

// Runs every driver script of `guiones` (*.cds) headless in the current folder, so that the scenarios
// they save give the tour's windows their figures; the backend in place before is put back.
void GrabaSupuestos(const std::filesystem::path& guiones);

// Runs the tour in the current folder, which must hold a copy of the program folder, with `qt`
// installed as the backend; `visita` sees every screen.
void Recorre(Backend& qt, const Visita& visita);

}  // namespace Recorrido

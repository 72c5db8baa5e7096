/*
 * Tours the program's windows on the Qt backend and hands each shown screen to a visitor callback.
 * Recorre opens the menu, the splash, the background and config windows, then each calculator once
 * per scenario of its file. Before any action that may open a modal window, it sets the backend's
 * ventana_, supuesto_ and accion_. Backend's overrides then stand in for waiting dialogs: message
 * boxes are recorded in cajas and answered with their default button, and modal forms are reported
 * to the visitor, acted on and hidden. GrabaSupuestos runs headless driver scripts beforehand so
 * the calculators have saved scenarios to load.
 */
#include "Recorrido.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "Driver.h"
#include "app/RegistraVentanas.h"
#include "frame/Arranque.h"
#include "frame/CargaSupuesto.h"
#include "frame/FondoFrm.h"
#include "frame/PresentaFrm.h"
#include "frame/Programa.h"
#include "frame/VentanaCalculo.h"
#include "platform/Files.h"

namespace Recorrido {

namespace {

// The calculators in the menu's order.
const char* const Calculadoras[] = {"PensionFrm", "InvaFrm",     "MuerteFrm",  "NoConFrm",   "FamiliarFrm",
                                    "DesempFrm",  "MaterFrm",    "RiesgoEmbarazo", "ILTFrm", "CapitFrm",
                                    "NominaFrm",  "LiquidosFrm", "RetIrpfFrm"};

// Lets Qt lay out what the model changed.
void Asienta() { QCoreApplication::processEvents(); }

// Returns the visible screen with the highest z position, or null when none is visible; on equal
// positions the earlier index stays, since only a strictly greater position replaces it.
plat::PictureBox* Delantera(VentanaCalculo& v) {
    plat::PictureBox* delante = nullptr;
    for (int i : v.Pantallas().indexes()) {
        plat::PictureBox& p = v.Pantallas()[i];
        if (p.visible() && (!delante || p.zPosition() > delante->zPosition())) delante = &p;
    }
    return delante;
}

// The arrow is recognised by its tooltip among visible images inside that screen; a null result
// ends the forward walk in Recorre.
plat::Control* FlechaSiguiente(const VentanaCalculo& v, const plat::Control& pantalla) {
    for (plat::Control* c : v.controls())
        if (c->kind() == plat::Kind::Image && c->container() == &pantalla && c->visible() &&
            c->toolTipText() == "Mostrar pantalla siguiente")
            return c;
    return nullptr;
}

}  // namespace

int Backend::messageBox(const std::string& text, int style, const std::string& title) {
    std::vector<std::pair<QAbstractButton*, int>> answers;
    const auto box = buildMessageBox(text, style, title, answers);
    // The box is shown and events processed before its size is taken, so cajas records the
    // laid-out size rather than an unpolished one.
    box->show();
    Asienta();
    cajas.push_back({ventana_, text, box->size()});
    box->hide();
    // The answer is the one paired with the default button; without a default button, the first
    // button's answer is returned.
    for (const auto& [button, answer] : answers)
        if (button == static_cast<QAbstractButton*>(box->defaultButton())) return answer;
    return answers.front().second;
}

void Backend::runModal(plat::Form& form) {
    // A form already hidden is skipped: the visitor never sees it and any pending accion_ is kept
    // for the next modal window.
    if (!form.isVisible()) return;
    Asienta();
    if (visita_) visita_({ventana_ + "/" + form.name(), "", form, supuesto_});
    // accion_ is cleared before it runs, so a modal window opened by the action itself gets no
    // action and is just hidden.
    const auto accion = std::move(accion_);
    accion_ = nullptr;
    if (accion) accion(form);
    if (form.isVisible()) form.hide();
}

void GrabaSupuestos(const std::filesystem::path& guiones) {
    // Kept so the scripts' runs cannot leave a different backend installed when the tour starts.
    plat::Backend& anterior = plat::backend();
    RegistraVentanas();
    Arranque::CarpetaPrograma = plat::Files::currentFolder();
    // A set sorts the scripts by path, so a.cds always runs before b.cds whatever order the
    // directory lists them in.
    std::set<std::filesystem::path> scripts;
    for (const auto& e : std::filesystem::directory_iterator(guiones))
        if (e.path().extension() == ".cds") scripts.insert(e.path());
    for (const auto& script : scripts) {
        std::ifstream in(script);
        std::vector<std::string> lineas;
        for (std::string l; std::getline(in, l);) lineas.push_back(l);
        std::ostringstream salida;
        // The transcript goes to a discarded stream and the result is not checked; only the
        // scenarios the scripts save matter.
        Driver(std::move(lineas), salida).run();
    }
    plat::setBackend(&anterior);
}

void Recorre(Backend& qt, const Visita& visita) {
    RegistraVentanas();
    Arranque::CarpetaPrograma = plat::Files::currentFolder();
    qt.visita_ = visita;
    const auto ve = [&](const plat::Form& f, const std::string& pantalla) {
        Asienta();
        visita({qt.ventana_, pantalla, f, qt.supuesto_});
    };

    qt.ventana_ = "Programa";
    Programa menu;
    menu.Inicia();
    menu.show();
    ve(menu, "");

    const auto abre = [&](const std::string& nombre) {
        qt.ventana_ = nombre;
        std::unique_ptr<Ventana> v = Ventanas::Crea(nombre);
        v->Inicia();
        return v;
    };
    const auto cierra = [&](std::unique_ptr<Ventana> v) {
        v->hide();
        v->unload();
    };
    {
        auto v = abre("PresentaFrm");
        auto& presenta = dynamic_cast<PresentaFrm&>(*v);
        presenta.show();
        for (int i : presenta.PresenOpciones.indexes()) {
            presenta.PresenOpciones[i].userClick();
            ve(presenta, std::to_string(i));
        }
        cierra(std::move(v));
    }
    {
        auto v = abre("FondoFrm");
        auto& fondo = dynamic_cast<FondoFrm&>(*v);
        fondo.show();
        for (int i : fondo.FondoCap.indexes()) {
            if (!fondo.FondoCap[i].visible()) continue;
            fondo.FondoCap[i].userClick();
            ve(fondo, std::to_string(i));
        }
        cierra(std::move(v));
    }
    {
        auto v = abre("ConfigFrm");
        v->show();
        ve(*v, "");
        cierra(std::move(v));
    }

    // A calculator with one scenario of its file loaded (the count of scenarios noted), then its screens.
    const auto recorre = [&](const char* nombre, int& supuestos) {
        auto v = abre(nombre);
        auto& calculo = dynamic_cast<VentanaCalculo&>(*v);
        calculo.move(menu.left(), menu.top(), menu.width(), menu.height());
        calculo.show();
        if (plat::Image* carga = calculo.BotonCarga()) {
            // Sets the caller's count from the dialog's list on every pass: with 3 scenarios,
            // passes 0, 1 and 2 load one each; with an empty list the count becomes 0 and nothing
            // is loaded.
            qt.accion_ = [&](plat::Form& f) {
                auto& dialogo = dynamic_cast<CargaSupuesto&>(f);
                supuestos = dialogo.ListaSupuestos.listCount();
                if (qt.supuesto_ >= supuestos) return;
                dialogo.ListaSupuestos.userChoose(qt.supuesto_);
                dialogo.BotonCargar.userClick();
            };
            carga->userClick();
        }
        // Forward through the screens as the user goes; those the arrows do not reach, brought forward.
        std::set<int> vistas;
        for (plat::PictureBox* delante = Delantera(calculo); delante;) {
            // A screen seen twice means the arrows cycle, so the walk stops instead of looping
            // forever.
            if (!vistas.insert(delante->index()).second) break;
            ve(calculo, std::to_string(delante->index()));
            plat::Control* siguiente = FlechaSiguiente(calculo, *delante);
            if (!siguiente) break;
            siguiente->userClick();
            delante = Delantera(calculo);
        }
        // Screens the arrows never reached are made visible with zOrder(0), so each is still
        // visited once.
        for (int i : calculo.Pantallas().indexes()) {
            if (vistas.count(i)) continue;
            calculo.Pantallas()[i].setVisible(true);
            calculo.Pantallas()[i].zOrder(0);
            ve(calculo, std::to_string(i));
        }
        if (plat::Image* graba = calculo.BotonGraba()) graba->userClick();
        cierra(std::move(v));
    };
    // Each calculator once for every scenario of its file: each case shows its own figures and fields.
    for (const char* nombre : Calculadoras) {
        int supuestos = 1;
        // supuestos starts at 1 so a calculator without a load button gets exactly one pass.
        for (qt.supuesto_ = 0; qt.supuesto_ < supuestos; ++qt.supuesto_) recorre(nombre, supuestos);
    }
    // Cleared so later modal windows are neither reported to the visitor nor named after the last
    // window.
    qt.supuesto_ = 0;
    menu.unload();
    qt.visita_ = nullptr;
    qt.ventana_.clear();
}

}  // namespace Recorrido

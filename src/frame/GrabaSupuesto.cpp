#include "GrabaSupuesto.h"

#include "Supuestos.h"
#include "platform/CodePage.h"
#include "shared/General.h"

GrabaSupuesto::GrabaSupuesto() : DialogoSupuestos("GrabaSupuesto", "Grabación de supuestos", 1140) {
    FrameAviso.setFont(Arial(8.25));
    FrameAviso.move(120, 60, AnchoUtil(), 900);
    Aviso.setContainer(&FrameAviso);
    Aviso.setCaption("Nombre del supuesto a grabar:");
    Aviso.setFont(Arial(8.25));
    Aviso.move(120, 240, AnchoUtil() - 240, 255);
    Nombre.setContainer(&FrameAviso);
    Nombre.setFont(Arial(8.25));
    Nombre.setMaxLength(80);
    Nombre.move(120, 500, AnchoUtil() - 240, 315);
    // The dialog opens in the name box with the offered name selected: typing replaces it.
    Nombre.setTabIndex(0);
    BotonGrabar.setPicture("grabar.bmp");
    BotonGrabar.setToolTipText("Confirma grabación");
    BotonBorrar.setToolTipText("Borra supuesto seleccionado");
    BotonCancelar.setToolTipText("Cancela grabación");
    ColocaBotones(BotonGrabar);

    Nombre.on.gotFocus = [this] { General::SeleccionaTexto(Nombre); };
    Nombre.on.change = [this] { BotonGrabar.setEnabled(!General::EstaVacio(Nombre.text())); };
    BotonGrabar.on.click = [this] { BotonGrabar_Click(); };
    ListaSupuestos.on.dblClick = [this] { ListaSupuestos_DblClick(); };
}

void GrabaSupuesto::Inicia(const std::string& NombreSup, const std::string& fic, std::size_t lReg, int maxProtegido) {
    Guarda(fic, lReg, maxProtegido);
    Nombre.setText(General::SinBlancos(NombreSup));
    CargaLista();
}

void GrabaSupuesto::ListaSupuestos_DblClick() {
    const int sel = ListaSupuestos.listIndex();
    if (sel < 0) return;
    Nombre.setText(ListaSupuestos.list(sel));
    Nombre.setFocus();
}

void GrabaSupuesto::BotonGrabar_Click() {
    if (General::EstaVacio(Nombre.text())) {
        General::MuestraError("El nombre del supuesto no puede estar en blanco.");
        return;
    }
    // Stored as "?", the name would not be the one typed: the user writes it another way.
    if (const std::string fuera = plat::CodePage::firstOutside(Nombre.text()); !fuera.empty()) {
        General::MuestraError(Supuestos::CaracterNoGrabable("El nombre del supuesto", fuera));
        return;
    }
    for (int i = 0; i < ListaSupuestos.listCount(); ++i) {
        if (!Supuestos::MismoNombre(ListaSupuestos.list(i), Nombre.text())) continue;
        const int k = static_cast<int>(ListaSupuestos.itemData(i));
        if (Supuestos::RechazaEjemplo(k, maxProtegido_)) return;
        if (sePuedeGrabar && !sePuedeGrabar()) {
            Termina(0);
            return;
        }
        if (General::Confirma("¿Desea sobreescribir el antigüo supuesto?")) Termina(static_cast<std::int16_t>(k));
        return;
    }
    nuevo = true;
    Termina(Supuestos::kNuevoSupuesto);
}

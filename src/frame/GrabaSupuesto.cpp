#include "GrabaSupuesto.h"

#include "Supuestos.h"
#include "shared/General.h"

namespace {
// Leading and trailing blanks off, as Trim did.
std::string Recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

GrabaSupuesto::GrabaSupuesto() : DialogoSupuestos("GrabaSupuesto", "Grabación de supuestos", 1140) {
    FrameAviso.setFont(Arial(8.25));
    FrameAviso.move(120, 60, 6135, 900);
    Aviso.setContainer(&FrameAviso);
    Aviso.setCaption("Nombre del supuesto a grabar:");
    Aviso.setFont(Arial(8.25));
    Aviso.move(120, 240, 5800, 255);
    Nombre.setContainer(&FrameAviso);
    Nombre.setFont(Arial(8.25));
    Nombre.setMaxLength(80);
    Nombre.move(120, 500, 5880, 315);
    BotonGrabar.setPicture("grabar.bmp");
    BotonGrabar.setToolTipText("Confirma grabación");
    BotonBorrar.setToolTipText("Borra supuesto seleccionado");
    BotonCancelar.setToolTipText("Cancela grabación");
    ColocaBotones(BotonGrabar);

    Nombre.on.change = [this] { BotonGrabar.setEnabled(!General::EstaVacio(Nombre.text())); };
    BotonGrabar.on.click = [this] { BotonGrabar_Click(); };
    ListaSupuestos.on.dblClick = [this] { ListaSupuestos_DblClick(); };
}

void GrabaSupuesto::Inicia(const std::string& NombreSup, const std::string& fic, std::size_t lReg, int maxProtegido) {
    Guarda(fic, lReg, maxProtegido);
    Nombre.setText(Recorta(NombreSup));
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
    const std::string buscado = Recorta(Nombre.text());
    for (int i = 0; i < ListaSupuestos.listCount(); ++i) {
        if (Recorta(ListaSupuestos.list(i)) != buscado) continue;
        const int k = static_cast<int>(ListaSupuestos.itemData(i));
        if (Supuestos::RechazaEjemplo(k, maxProtegido_)) return;
        if (General::Confirma("¿Desea sobreescribir el antigüo supuesto?")) Termina(static_cast<std::int16_t>(k));
        return;
    }
    Termina(Supuestos::kNuevoSupuesto);
}

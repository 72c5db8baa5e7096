#include "CargaSupuesto.h"

CargaSupuesto::CargaSupuesto() : DialogoSupuestos("CargaSupuesto", "Carga de supuestos", 120) {
    BotonCargar.setPicture("cargar.bmp");
    BotonCargar.setToolTipText("Carga el supuesto ");
    BotonCargar.setFont(Arial(8.25));
    BotonBorrar.setToolTipText("Borra el supuesto");
    BotonCancelar.setToolTipText("Cancela lectura");
    ColocaBotones(BotonCargar);
    BotonCargar.on.click = [this] { BotonCargar_Click(); };
    ListaSupuestos.on.dblClick = [this] { BotonCargar_Click(); };
}

void CargaSupuesto::Inicia(const std::string& fic, std::size_t lReg, int maxProtegido) {
    Guarda(fic, lReg, maxProtegido);
    CargaLista();
}

void CargaSupuesto::BotonCargar_Click() {
    const int sel = ListaSupuestos.listIndex();
    if (sel < 0) return;
    Termina(static_cast<std::int16_t>(ListaSupuestos.itemData(sel)));
}

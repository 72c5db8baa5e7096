#include "DialogoSupuestos.h"

#include "Supuestos.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

namespace {
constexpr int kBoton = 735;
// Wide enough for a name of 80 characters in Arial 8.25.
constexpr int kListaLeft = 120, kListaWidth = 6400, kListaHeight = 2790;
constexpr int kBotonesLeft = kListaLeft + kListaWidth + 200;
}  // namespace

plat::Font DialogoSupuestos::Arial(double size) {
    plat::Font f;
    f.name = "Arial";
    f.size = size;
    return f;
}

DialogoSupuestos::DialogoSupuestos(const std::string& nombre, const std::string& titulo, int top)
    : plat::Form(nombre), top_(top) {
    setCaption(titulo);
    move(0, 0, kBotonesLeft + kBoton + kListaLeft + kFrameWidth, top + 300 + kListaHeight + 240 + kFrameHeight);

    SupuestosExistentes.setCaption("Supuestos existentes en la base de datos");
    SupuestosExistentes.setFont(Arial(9.75));
    SupuestosExistentes.move(kListaLeft, top, kListaWidth, 255);
    ListaSupuestos.sorted = true;
    ListaSupuestos.setFont(Arial(8.25));
    ListaSupuestos.move(kListaLeft, top + 300, kListaWidth, kListaHeight);

    BotonBorrar.setPicture("borrar.bmp");
    BotonBorrar.on.click = [this] { BotonBorrar_Click(); };
    BotonCancelar.setPicture("cancelar.bmp");
    BotonCancelar.on.click = [this] { Termina(0); };

    // Closing by the frame cancels, whatever was chosen before.
    on.queryUnload = [this](bool&, int modo) {
        if (modo == plat::vbFormControlMenu) reg = 0;
    };
}

int DialogoSupuestos::AnchoUtil() { return kBotonesLeft + kBoton - kListaLeft; }

void DialogoSupuestos::ColocaBotones(plat::Image& confirma) {
    const int top = top_ + 300;
    const int paso = (kListaHeight - kBoton) / 2;
    int i = 0;
    for (plat::Image* b : {&confirma, &BotonBorrar, &BotonCancelar}) {
        b->stretch = true;
        b->move(kBotonesLeft, top + paso * i++, kBoton, kBoton);
    }
}

void DialogoSupuestos::Guarda(const std::string& fic, std::size_t lReg, int maxProtegido) {
    fic_ = fic;
    lReg_ = lReg;
    maxProtegido_ = maxProtegido;
}

void DialogoSupuestos::Termina(std::int16_t resultado) {
    reg = resultado;
    hide();
}

void DialogoSupuestos::CargaLista() { Lista(plat::OpenMode::Create); }

void DialogoSupuestos::Actualiza() { Lista(plat::OpenMode::Existing); }

void DialogoSupuestos::Lista(plat::OpenMode modo) {
    ListaSupuestos.clear();
    nombres_.clear();
    std::vector<std::pair<std::string, long>> entradas;
    try {
        const plat::RecordFile f(fic_, lReg_, modo);
        const plat::FileLock lock(f, plat::FileLock::Mode::Shared);
        long i = 0;
        for (const CabeceraSupuesto& c : Supuestos::LeeCabeceras(f)) {
            ++i;
            if (!c.vivo()) continue;
            entradas.emplace_back(c.NombreSupuesto.str(), i);
            nombres_.emplace(i, c.NombreSupuesto);
        }
    } catch (const plat::FileGone&) {
        return;
    } catch (const plat::RuntimeError& e) {
        Supuestos::AvisaErrorFichero("leer la lista de supuestos", e);
        return;
    }
    ListaSupuestos.addItems(entradas);
}

const Supuestos::NombreListado* DialogoSupuestos::NombreListadoDe(long k) const {
    const auto it = nombres_.find(k);
    return it == nombres_.end() ? nullptr : &it->second;
}

void DialogoSupuestos::BorraRegistro(const std::string& fic, int j, std::size_t lReg, const Supuestos::NombreListado* elegido) {
    Supuestos::Modifica(fic, lReg, plat::OpenMode::Existing, j, elegido, [j](plat::RecordFile& f) { Supuestos::MarcaBorrado(f, j); });
}

void DialogoSupuestos::BotonBorrar_Click() {
    const int sel = ListaSupuestos.listIndex();
    if (sel < 0) return;
    const int k = static_cast<int>(ListaSupuestos.itemData(sel));
    if (Supuestos::RechazaEjemplo(k, maxProtegido_)) return;
    if (!General::Confirma("¿Borrar el supuesto?")) return;
    try {
        BorraRegistro(fic_, k, lReg_, NombreListadoDe(k));
    } catch (const plat::RuntimeError& e) {
        Supuestos::AvisaFallo("borrar el supuesto", e);
    }
    Actualiza();
}

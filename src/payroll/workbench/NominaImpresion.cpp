// The print panel: company and worker data, the choice of document, and the print button.
#include "payroll/engine/Nominas.h"
#include "payroll/workbench/NominaFrm.h"
#include "payroll/workbench/NominasImpresion.h"
#include "platform/Printer.h"
#include "platform/RecordFile.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

void NominaFrm::NomiBotonPrint_Click() {
    NomiTrabajador.setText(General::SinBlancos(NomiNombre.text()));
    Salida.zOrder(0);
    DatosEmpresa.setFocus();
}

void NominaFrm::ImpresionCancelar_Click() { Contenedor().zOrder(0); }

void NominaFrm::ImpresionImprime_Click() {
    if (!CalculaNomina()) {
        Contenedor().zOrder(0);
        return;
    }
    Nominas::Empresa.Empresa = DatosEmpresa.text();
    Nominas::Empresa.Domicilio = DatosDomicilio.text();
    Nominas::Empresa.Cif = DatosCif.text();
    Nominas::Empresa.CuentaSS = DatosCuentaSS.text();
    // Printing never waits on storing: a file that cannot be written is reported and the print goes on.
    const auto guarda = [](const std::string& que, const auto& graba) {
        try {
            graba();
        } catch (const plat::RuntimeError& e) {
            General::MuestraError("No se han podido guardar " + que + ": " + e.what() +
                                  ". La nómina se imprime igualmente.");
        }
    };
    guarda("los datos de la empresa en el fichero opciones.nom", [] { Nominas::GrabaOpciones(); });
    if (!General::EstaVacio(NombreSupuesto)) {
        Supuesto.NombreSupuesto = NombreSupuesto;
        guarda("el supuesto en el fichero nominas.nom", [this] {
            // What the load would refuse is never written.
            if (const std::string fallo = FalloDeCarga(); !fallo.empty()) throw plat::RecordFault(fallo);
            Nominas::DatosGrabaRegistroNomina(0, Supuesto);
        });
    }
    setMousePointer(plat::vbHourglass);
    // Calculated just now: what is printed is the case as it stands.
    EnviaInforme();
    Contenedor().zOrder(0);
    setMousePointer(plat::vbDefault);
}

void NominaFrm::ImprimeInforme() {
    if (ImpresionOpciones[0].value()) NominasImpresion::ImprimeRecibo(Supuesto, Calculo, plat::printer());
    else NominasImpresion::ImprimeTC2(Supuesto, Calculo, plat::printer());
}

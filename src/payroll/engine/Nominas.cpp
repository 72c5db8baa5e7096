#include "payroll/engine/Nominas.h"

#include "platform/RecordFile.h"

namespace Nominas {

OpcionesNomina Empresa;

namespace {

const std::string FicheroSupuestos = "nominas.nom";
const std::string FicheroOpciones = "opciones.nom";
const plat::FixedText<1> RegistroVivo(" ");
const plat::FixedText<1> RegistroBorrado("*");

}  // namespace

void DatosAppendRegistroNomina(RegistroNomina& Supuesto) {
    plat::RecordFile fichero(FicheroSupuestos, RegistroNomina::Longitud);
    const long registros = fichero.count();
    Supuesto.Estado = RegistroVivo;
    for (long k = 1; k <= registros; ++k) {
        RegistroNomina leido;
        fichero.get(k, leido);
        if (leido.Estado == RegistroBorrado) {
            fichero.put(k, Supuesto);
            return;
        }
    }
    fichero.put(registros + 1, Supuesto);
}

void DatosGrabaRegistroNomina(std::int32_t posicion, RegistroNomina& Supuesto) {
    Supuesto.Estado = RegistroVivo;
    plat::RecordFile fichero(FicheroSupuestos, RegistroNomina::Longitud);
    if (posicion != 0) {
        fichero.put(posicion, Supuesto);
        return;
    }
    const long registros = fichero.count();
    for (long k = 1; k <= registros; ++k) {
        RegistroNomina leido;
        fichero.get(k, leido);
        if (leido.Estado == RegistroVivo && leido.NombreSupuesto == Supuesto.NombreSupuesto) {
            fichero.put(k, Supuesto);
            return;
        }
    }
}

void LeeOpciones() {
    const plat::RecordFile fichero(FicheroOpciones, OpcionesNomina::Longitud);
    if (fichero.count() >= 1) fichero.get(1, Empresa);
}

void GrabaOpciones() {
    plat::RecordFile fichero(FicheroOpciones, OpcionesNomina::Longitud);
    fichero.put(1, Empresa);
}

}  // namespace Nominas

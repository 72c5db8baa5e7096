#include "RegistraVentanas.h"

#include "benefits/DesempFrm.h"
#include "benefits/FamiliarFrm.h"
#include "benefits/ILTFrm.h"
#include "benefits/MaterFrm.h"
#include "benefits/NoConFrm.h"
#include "benefits/RiesgoEmbarazo.h"
#include "frame/ConfigFrm.h"
#include "frame/FondoFrm.h"
#include "frame/PresentaFrm.h"
#include "frame/Programa.h"
#include "frame/Ventana.h"
#include "disability/CapitFrm.h"
#include "disability/InvaFrm.h"
#include "pensions/MuerteFrm.h"
#include "payroll/workbench/NominaFrm.h"
#include "pensions/PensionFrm.h"
#include "withholding/LiquidosFrm.h"
#include "withholding/RetIrpfFrm.h"

namespace {
template <class V>
void Registra(const char* nombre) {
    Ventanas::Registra(nombre, [] { return std::make_unique<V>(); });
}
}  // namespace

void RegistraVentanas() {
    Registra<Programa>("Programa");
    Registra<ConfigFrm>("ConfigFrm");
    Registra<PresentaFrm>("PresentaFrm");
    Registra<FondoFrm>("FondoFrm");
    Registra<RetIrpfFrm>("RetIrpfFrm");
    Registra<NominaFrm>("NominaFrm");
    Registra<LiquidosFrm>("LiquidosFrm");
    Registra<FamiliarFrm>("FamiliarFrm");
    Registra<NoConFrm>("NoConFrm");
    Registra<MaterFrm>("MaterFrm");
    Registra<InvaFrm>("InvaFrm");
    Registra<CapitFrm>("CapitFrm");
    Registra<MuerteFrm>("MuerteFrm");
    Registra<RiesgoEmbarazo>("RiesgoEmbarazo");
    Registra<DesempFrm>("DesempFrm");
    Registra<ILTFrm>("ILTFrm");
    Registra<PensionFrm>("PensionFrm");
}

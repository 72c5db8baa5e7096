#pragma once
#include "DialogoSupuestos.h"

// The load dialog: the scenarios of the file, one to load.
class CargaSupuesto : public DialogoSupuestos {
public:
    CargaSupuesto();

    plat::Image BotonCargar{*this, "BotonCargar"};

    void Inicia(const std::string& fic, std::size_t lReg, int maxProtegido);

private:
    void BotonCargar_Click();
};

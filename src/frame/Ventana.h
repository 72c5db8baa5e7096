#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Form.h"

// A window the main menu (or the driver) can open: a fresh instance, Inicia, move, modal show, unload.
class Ventana : public plat::Form {
public:
    using plat::Form::Form;
    virtual void Inicia() {}
};

// The windows that can be opened by name.
namespace Ventanas {

using Fabrica = std::function<std::unique_ptr<Ventana>()>;
void Registra(const std::string& nombre, Fabrica fabrica);
// A fresh instance of the named window; null when no such window exists.
std::unique_ptr<Ventana> Crea(const std::string& nombre);

}  // namespace Ventanas

#include "Ventana.h"

#include <map>

namespace Ventanas {

namespace {
std::map<std::string, Fabrica>& registro() {
    static std::map<std::string, Fabrica> r;
    return r;
}
}  // namespace

void Registra(const std::string& nombre, Fabrica fabrica) { registro()[nombre] = std::move(fabrica); }

std::unique_ptr<Ventana> Crea(const std::string& nombre) {
    auto it = registro().find(nombre);
    return it == registro().end() ? nullptr : it->second();
}

}  // namespace Ventanas

/*
 * Runs an event handler, showing a RuntimeError with its code, or another std::exception, as a
 * warning box instead of letting it escape.
 */
#include "Guard.h"

#include <exception>

#include "MsgBox.h"
#include "RuntimeError.h"

namespace plat {

void guard(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const RuntimeError& e) {
        MsgBox("Se ha producido un error (" + std::to_string(static_cast<int>(e.code())) + "): " + e.what(),
               vbExclamation, "Comunicación de error");
    } catch (const std::exception& e) {
        MsgBox(std::string("Se ha producido un error: ") + e.what(), vbExclamation, "Comunicación de error");
    }
}

}  // namespace plat

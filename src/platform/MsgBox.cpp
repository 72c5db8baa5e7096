/*
 * Shows message boxes through the backend, titling untitled ones with a replaceable program-wide
 * name.
 */
#include "MsgBox.h"

#include "Backend.h"

namespace plat {

namespace {
// A function-local static is initialized on first call, whatever the order of static
// initialization.
std::string& titleStore() {
    static std::string t = "Prestaciones 2005";
    return t;
}
}  // namespace

void setAppTitle(const std::string& title) { titleStore() = title; }
const std::string& appTitle() { return titleStore(); }

int MsgBox(const std::string& text, int style, const std::string& title) {
    return backend().messageBox(text, style, title.empty() ? appTitle() : title);
}

}  // namespace plat

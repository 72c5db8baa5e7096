#include "RotuloCaja.h"

#include <cstdlib>

#include "platform/Form.h"

std::string RotuloCaja(const plat::Control& caja) {
    // Twice the vertical centre: the labels' heights need not match the row's.
    const auto centro = [](const plat::Control& c) { return 2 * c.top() + c.height(); };
    const plat::Label* rotulo = nullptr;
    int distancia = 0;
    for (const plat::Control* c : caja.form().controls()) {
        const auto* l = dynamic_cast<const plat::Label*>(c);
        // A hidden box keeps the caption hidden with it. An empty label still stands beside its box.
        if (!l || (caja.visible() && !l->visible()) || l->container() != caja.container()) continue;
        const bool enSuFila = l->top() < caja.top() + caja.height() && caja.top() < l->top() + l->height();
        if (!enSuFila || l->left() >= caja.left()) continue;
        // The label most level with the box, then the nearest on its left.
        const int d = std::abs(centro(*l) - centro(caja));
        if (!rotulo || d < distancia || (d == distancia && l->left() > rotulo->left())) {
            rotulo = l;
            distancia = d;
        }
    }
    if (!rotulo) return {};
    std::string texto = rotulo->caption();
    // "-> " marks a row of a list of data: no part of its name.
    if (texto.starts_with("-> ")) texto.erase(0, 3);
    while (!texto.empty() && (texto.back() == ':' || texto.back() == ' ')) texto.pop_back();
    return texto;
}

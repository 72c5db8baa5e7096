#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/Backend.h"
#include "platform/Control.h"
#include "platform/Form.h"

// The controls shown directly on a screen: every caption fits its label, every list item its box, all
// inside the screen and none over another.
inline void CompruebaPantallaLegible(const plat::Form& ventana, const plat::Control& pantalla) {
    std::vector<const plat::Control*> vistos;
    for (const plat::Control* c : ventana.controls()) {
        if (c->container() != &pantalla || !c->visible()) continue;
        vistos.push_back(c);
        if (const auto* l = dynamic_cast<const plat::Label*>(c)) {
            // An AutoSize label takes its caption's width rounded to the twip; a word-wrapped one may take two lines.
            const double lineas = l->wordWrap ? 2 : 1;
            EXPECT_LE(plat::backend().textWidth(l->font(), l->caption()), lineas * l->width() + 0.5) << l->caption();
        }
        EXPECT_LE(c->left() + c->width(), pantalla.width()) << c->name();
        if (const auto* lista = dynamic_cast<const plat::ComboBox*>(c)) {
            for (int i = 0; i < lista->listCount(); ++i)  // the drop-down arrow takes 250 twips
                EXPECT_LE(plat::backend().textWidth(lista->font(), lista->list(i)) + 250, lista->width())
                    << lista->list(i);
        }
    }
    for (std::size_t i = 0; i < vistos.size(); ++i)
        for (std::size_t j = i + 1; j < vistos.size(); ++j) {
            const plat::Control& a = *vistos[i];
            const plat::Control& b = *vistos[j];
            const bool solapan = a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
                                 a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
            EXPECT_FALSE(solapan) << a.name() << "(" << a.index() << ") " << b.name() << "(" << b.index() << ")";
        }
}

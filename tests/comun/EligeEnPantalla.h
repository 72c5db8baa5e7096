#pragma once
#include <gtest/gtest.h>

#include "platform/Control.h"

// The user's choice of an entry in a list the window shows (its click runs even when the entry was already
// chosen).
inline void EligeEnPantalla(plat::ListControl& lista, int posicion) {
    EXPECT_TRUE(lista.shown() && !lista.covered()) << lista.name() << " is not on screen";
    lista.userChoose(posicion);
    EXPECT_EQ(lista.listIndex(), posicion) << lista.name();
}

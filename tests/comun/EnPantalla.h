#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "comun/Escenarios.h"
#include "platform/Date.h"
#include "platform/Form.h"

// What the property tests share: the seed they draw from, and the user's typing, which reaches only the
// boxes the window shows.

// The seed of a property test: PROPIEDADES_SEMILLA when set (to run other seeds without editing the
// test), else the test's own, so that a failure repeats.
inline unsigned SemillaDe(unsigned propia) {
    const char* texto = std::getenv("PROPIEDADES_SEMILLA");
    if (texto == nullptr || *texto == '\0') return propia;
    char* fin = nullptr;
    const unsigned long valor = std::strtoul(texto, &fin, 10);
    return *fin == '\0' ? static_cast<unsigned>(valor) : propia;
}

// The user types over the whole text of a box the window shows; the box then holds what was typed (no key
// dropped by its filter).
inline void TecleaEnPantalla(plat::TextBox& caja, const std::string& texto) {
    EXPECT_TRUE(caja.shown() && !caja.covered()) << caja.name() << " is not on screen";
    TecleaSobre(caja, texto);
    EXPECT_EQ(caja.text(), texto) << caja.name();
}
// The user types a date into a date box the window shows.
inline void TecleaEnPantalla(plat::DTPicker& caja, const plat::Date& fecha) {
    EXPECT_TRUE(caja.shown() && !caja.covered()) << caja.name() << " is not on screen";
    Teclea(caja, plat::formatDate(fecha, "dd-mm-yyyy"));
    caja.finishTyping();
    EXPECT_EQ(caja.value(), fecha) << caja.name();
}
// The user's click on a check box the window shows, when it does not hold `marcada` yet.
inline void Marca(plat::CheckBox& casilla, bool marcada) {
    EXPECT_TRUE(casilla.shown() && !casilla.covered()) << casilla.name() << " is not on screen";
    if ((casilla.value() == 1) != marcada) casilla.userClick();
    EXPECT_EQ(casilla.value(), marcada ? 1 : 0) << casilla.name();
}
// The user's click on an option or a button the window shows.
inline void PulsaEnPantalla(plat::Control& control) {
    EXPECT_TRUE(control.shown() && !control.covered()) << control.name() << " is not on screen";
    control.userClick();
}
// The user's choice of the entry at `posicion` in a list the window shows (its click runs even when the entry
// was already chosen).
inline void EligeEnPantalla(plat::ListControl& lista, int posicion) {
    EXPECT_TRUE(lista.shown() && !lista.covered()) << lista.name() << " is not on screen";
    lista.userChoose(posicion);
    EXPECT_EQ(lista.listIndex(), posicion) << lista.name();
}

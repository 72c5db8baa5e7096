#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Regional.h"
#include "platform/headless/HeadlessBackend.h"

// The edges of a number box's range: each edge taken, and a step past each refused with the box's message.
struct BordesRango {
    plat::TextBox* caja;
    const char* minimo;
    const char* maximo;
    const char* debajo;  // a step below the lowest
    const char* encima;  // a step above the highest
    std::string mensaje;
    // Figures past the range whose leading number lies inside it ("9.999", "1826,5"), as a paste brings them:
    // refused as the steps past are.
    std::vector<const char*> pegados{};
};

// An amount box of 0 to 99999999: its highest is that figure itself, a cent past it refused, and a figure pasted
// with its thousands read as the rules read it.
inline BordesRango BordesImporte(plat::TextBox& caja) {
    return {&caja, "0", "99999999", "-0,01", "100000000",
            "El número no es correcto. Debe introducir un número entre 0 y 99999999", {"99999999,5", "100.000.000"}};
}

// Each edge as the box comes to hold it (typed, pasted or loaded), then the focus moved on to `siguiente`: an
// edge goes with no word; a step past it gives one message, the box's, and keeps the focus and the number in the
// box (which the box may show in its editing form once the focus is back).
inline void CompruebaBordes(plat::headless::HeadlessBackend& ui, const BordesRango& r, plat::Control& siguiente) {
    plat::TextBox& caja = *r.caja;
    const auto deja = [&](const char* texto) {
        ui.boxes.clear();
        caja.setFocus();
        // A box the case hides is no box the user leaves.
        EXPECT_EQ(caja.form().activeControl(), &caja);
        caja.setText(texto);
        siguiente.setFocus();
    };
    for (const char* texto : {r.minimo, r.maximo}) {
        SCOPED_TRACE(caja.name() + "(" + std::to_string(caja.index()) + ") " + texto);
        deja(texto);
        EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
        EXPECT_EQ(caja.form().activeControl(), &siguiente);
    }
    std::vector<const char*> fuera = {r.debajo, r.encima};
    fuera.insert(fuera.end(), r.pegados.begin(), r.pegados.end());
    for (const char* texto : fuera) {
        SCOPED_TRACE(caja.name() + "(" + std::to_string(caja.index()) + ") " + texto);
        deja(texto);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, r.mensaje);
        EXPECT_EQ(ui.boxes[0].title, "Comunicación de error");
        EXPECT_EQ(caja.form().activeControl(), &caja);
        EXPECT_EQ(plat::Regional::parseNumber(caja.text()), plat::Regional::parseNumber(texto)) << caja.text();
    }
    // The box left holding its lowest edge.
    deja(r.minimo);
}

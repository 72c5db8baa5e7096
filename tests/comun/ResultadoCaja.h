#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/VentanaCalculo.h"
#include "platform/Control.h"
#include "platform/headless/HeadlessBackend.h"

// Whether `esperado` is a box's refusal: its caption and limits, or its range's message.
inline bool EsRechazo(const std::string& esperado) {
    return esperado.starts_with("El dato") || esperado.starts_with("El número");
}

// From its making to its end, whether `caja` was on view, its screen in front, as each message showed.
class VistaAlAvisar {
public:
    VistaAlAvisar(plat::headless::HeadlessBackend& ui, const plat::Control& caja) : ui_(ui) {
        ui_.onMessage = [this, &caja](const plat::headless::RecordedBox&) {
            vista.push_back(caja.shown() && !caja.covered());
        };
    }
    ~VistaAlAvisar() { ui_.onMessage = nullptr; }
    VistaAlAvisar(const VistaAlAvisar&) = delete;
    VistaAlAvisar& operator=(const VistaAlAvisar&) = delete;
    std::vector<bool> vista;

private:
    plat::headless::HeadlessBackend& ui_;
};

// What one calculation gave, whose case holds `texto` in `caja`. A refusal: `esperado` alone, shown over the
// box's screen when `aviso` watched it, the focus in the box and its text kept, the data screen in front, no
// conclusions and neither picture. Otherwise no message, a line of the conclusions that is `esperado`, and the
// Ok picture with a right, the Mal one without.
inline void CompruebaResultado(const plat::headless::HeadlessBackend& ui, VentanaCalculo& v, const plat::TextBox& caja,
                               const std::string& texto, const std::string& esperado, bool derecho = true,
                               const VistaAlAvisar* aviso = nullptr) {
    std::vector<std::string> mensajes;
    for (const auto& b : ui.boxes) mensajes.push_back(b.text);
    if (EsRechazo(esperado)) {
        EXPECT_EQ(mensajes, std::vector<std::string>{esperado});
        if (aviso) {
            EXPECT_EQ(aviso->vista, std::vector<bool>{true}) << "the message showed over another screen";
        }
        EXPECT_EQ(v.activeControl(), &caja);
        EXPECT_EQ(caja.text(), texto);
        EXPECT_EQ(v.Subtitulo().caption(), v.TitulosPantalla[0]);
        EXPECT_EQ(v.Conclusion().text(), "");
        EXPECT_FALSE(v.Ok().visible());
        EXPECT_FALSE(v.Mal().visible());
        return;
    }
    EXPECT_TRUE(mensajes.empty()) << mensajes.front();
    EXPECT_NE(("\r\n" + v.Conclusion().text() + "\r\n").find("\r\n" + esperado + "\r\n"), std::string::npos)
        << v.Conclusion().text();
    EXPECT_EQ(v.Ok().visible(), derecho);
    EXPECT_EQ(v.Mal().visible(), !derecho);
}

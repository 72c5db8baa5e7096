#pragma once
#include <memory>
#include <string>

#include "comun/CarpetaTemporal.h"
#include "comun/Escenarios.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "withholding/RetIrpfFrm.h"

// A fresh window of this folder, prepared and shown as an opener does.
template <class Ventana>
std::unique_ptr<Ventana> AbreVentana() {
    auto w = std::make_unique<Ventana>();
    w->Inicia();
    w->show();
    return w;
}

// The family panel of either window: one descendant or ascendant typed and added with "Añadir".
template <class Ventana>
void AnadeHijo(Ventana& w, const std::string& anio, int grado, bool entero, const std::string& adopcion) {
    w.NacimientoHijo.setText(anio);
    w.DiscapacidadHijo[grado].setValue(true);
    w.ComputoHijo.setValue(entero ? 1 : 0);
    w.AdopcionHijo.setText(adopcion);
    w.Hijos[0].userClick();
}
template <class Ventana>
void AnadeAscendiente(Ventana& w, const std::string& anio, int grado, const std::string& convivencia) {
    w.NacimientoAscen.setText(anio);
    w.DiscapacidadAscen[grado].setValue(true);
    w.ConvAscen.setText(convivencia);
    w.Ascen[0].userClick();
}

// A fresh withholding window, prepared and shown as an opener does, in a fresh folder on 15-06-2005.
class VentanaRetenciones : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        v = Abre();
    }
    static std::unique_ptr<RetIrpfFrm> Abre() { return AbreVentana<RetIrpfFrm>(); }
    // The first worked example: pay 20000, costs 1270, born 1964, situation 3.
    void CasoSoltero() {
        v->Nombre.setText("Ana Pérez");
        v->NIF.setText("12345678Z");
        v->AñoNacimiento.setText("1964");
        v->SituacionFamiliar[3].setValue(true);
        v->Retribuciones.setText("20000");
        v->Gastos.setText("1270");
    }
    void Calcula() {
        v->Navegacion("Siguiente0").userClick();
        v->Navegacion("Siguiente1").userClick();
    }

    std::unique_ptr<RetIrpfFrm> v;
};

#include "VentanaPrueba.h"

#include <charconv>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

EsqueletoCalculo VentanaPrueba::Esqueleto(Apilado apilado) {
    EsqueletoCalculo p;
    p.apilado = apilado;
    p.flechas = {{"Siguiente", 0, true, 1, true}, {"Anterior", 1, false, 0, false}};
    p.fichero = {"Prueba.nom", "PRUEBA.nom", RegistroPrueba::kLongitud, 1};
    return p;
}

VentanaPrueba::VentanaPrueba(Apilado apilado) : VentanaCalculo("VentanaPrueba", Esqueleto(apilado), Supuesto) {
    Nombre.setContainer(&Pantallas()[0]);
    Nombre.setMaxLength(50);
    Nombre.move(200, 200, 3000, 315);
    Numero.setContainer(&Pantallas()[0]);
    Numero.move(200, 700, 1000, 315);
    Horas.setContainer(&Pantallas()[0]);
    Horas.move(200, 1200, 1000, 315);
    Edad.setContainer(&Pantallas()[0]);
    Edad.move(200, 1700, 1000, 315);
    Rango(Horas, 1, 39).Si([this] { return usaHoras; });
    Rango(Edad, 17, 99).SinCerrojo();
    Rango(Numero, -32768, 32767);
}

void VentanaPrueba::IniciaTitulos() {
    TitulosPantalla[0] = "Datos del solicitante";
    TitulosPantalla[1] = "CONCLUSIONES DE PRUEBA";
}

void VentanaPrueba::LimpiaDatos() {
    Nombre.setText("");
    Numero.setText("0");
    Horas.setText("0");
    Edad.setText("30");
}

void VentanaPrueba::PreparaPantallaDatos() {
    if (!Iniciando) Nombre.setFocus();
}

void VentanaPrueba::CalculaConclusiones() {
    ++calculos;
    DatosRecogeRegistro();
    Resultado = false;
    Conclusion().setText("");
    AddConc("Número: " + std::to_string(Supuesto.Numero) + "\r\n");
    if (falla) falla();
    Resultado = Supuesto.Numero > 0;
}

void VentanaPrueba::ImprimeInforme() {
    plat::printer().print(Conclusion().text(), true);
    if (fallaInforme) throw plat::RuntimeError(plat::ErrorCode::PrinterError, "Error de impresora");
}

void VentanaPrueba::DatosLeeRegistro(std::int16_t& n) {
    if (!LeeSupuesto(n, Supuesto)) return;
    Nombre.setText(General::SinBlancos(Supuesto.Nombre.trimmed()));
    Numero.setText(std::to_string(Supuesto.Numero));
}

bool VentanaPrueba::DatosRecogeRegistro() {
    Supuesto.Nombre = Nombre.text();
    const std::string& t = Numero.text();
    int valor = 0;
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
    // As the windows' conversions fail: the caller reports it.
    if (error != std::errc() || fin != t.data() + t.size()) throw plat::RuntimeError(plat::ErrorCode::TypeMismatch, "Numero");
    Supuesto.Numero = static_cast<std::int16_t>(valor);
    return true;
}

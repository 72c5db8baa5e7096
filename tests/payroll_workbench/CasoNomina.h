#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "platform/Printer.h"
#include "platform/headless/HeadlessBackend.h"
#include "payroll/workbench/NominaFrm.h"

// A payroll case typed into the window and calculated, as the window's tests build it.

// The payroll window shown, in a folder with the epigraph and contract tables.
class VentanaNomina : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        for (const char* f : {"EPIG.NOM", "CONTRATO.NOM"}) copiaDatos(f);
        w.Inicia();
        w.show();
    }
    NominaFrm w;
};

// Chooses the first entry of the list that starts so.
inline void Elige(plat::ComboBox& lista, const std::string& inicio) {
    for (int i = 0; i < lista.listCount(); ++i)
        if (lista.list(i).starts_with(inicio)) return lista.setListIndex(i);
    FAIL() << inicio;
}

// An incidence of the month as {type, first day, last day}.
struct Incidencia {
    const char* tipo;
    const char* desde;
    const char* hasta;
};
inline void FijaIncidencias(NominaFrm& w, const std::vector<Incidencia>& incidencias) {
    for (std::size_t k = 0; k < incidencias.size(); ++k) {
        const int i = static_cast<int>(k);
        w.NomiIncidencia[i].setText(incidencias[k].tipo);
        w.NomiFechaInci1[i].setText(incidencias[k].desde);
        w.NomiFechaInci2[i].setText(incidencias[k].hasta);
    }
}
// The clerk reaches only what is on screen: a box shown, on the screen in front.
inline bool EnPantalla(const plat::Control& c) { return c.shown() && !c.covered(); }

// A box of screen 1 and what the clerk types in it.
struct Dato {
    plat::TextBox* caja;
    std::string texto;
};
// On from screen 0 to screen 1, where each of `datos` is typed when the window shows it, and on to the pay
// slip.
inline void CalculaTecleando(NominaFrm& w, const std::vector<Dato>& datos) {
    w.Navegacion("NomiSig0").userClick();
    if (w.PantallaActual == 1) {
        for (const Dato& d : datos)
            if (EnPantalla(*d.caja)) d.caja->setText(d.texto);
        w.Navegacion("NomiSig1").userClick();
    }
    if (w.PantallaActual == 2) w.Navegacion("NomiSig2").userClick();
}

// The text of cell `k` of the TC2's line `l`, and the number of lines the TC2 shows.
inline std::string CeldaTC2(NominaFrm& w, int l, int k) { return w.Tc2[NominaFrm::MiembroTC2(l, k)].text(); }
inline int LineasTC2(NominaFrm& w) {
    int n = 0;
    while (w.Tc2.exists(NominaFrm::MiembroTC2(n, 0))) ++n;
    return n;
}

// On through the month's screens to the pay slip.
inline void Calcula(NominaFrm& w) {
    w.Navegacion("NomiSig0").userClick();
    if (w.PantallaActual == 1) w.Navegacion("NomiSig1").userClick();
    if (w.PantallaActual == 2) w.Navegacion("NomiSig2").userClick();
}

// A new case of one pay line "01" in a month of 2005 for a contribution group, with the incidences given:
// screen 0 alone.
inline void NuevoMes(NominaFrm& w, int mes, int grupo, const char* importe,
                     const std::vector<Incidencia>& incidencias = {}) {
    w.BotonNuevo()->userClick();
    w.NomiNombre.setText("Ana Prueba");
    w.NomiMes.setListIndex(mes - 1);
    w.NomiCategoria.setListIndex(grupo - 1);
    w.NomiConcepto[0].setText("01");
    w.NomiImporte[0].setText(importe);
    FijaIncidencias(w, incidencias);
}

// The same with a previous month whose bases were both `baseAnterior` over 28 days.
inline void NuevoCaso(NominaFrm& w, int mes, int grupo, const char* importe,
               const std::vector<Incidencia>& incidencias = {}, const char* baseAnterior = "1500") {
    NuevoMes(w, mes, grupo, importe, incidencias);
    w.NomiBaseCCAnt.setText(baseAnterior);
    w.NomiBaseATEPAnt.setText(baseAnterior);
    w.NomiDiasAnt.setText("28");
}

// Two extra payments of `paga` each, "" for none.
inline void PagasExtra(NominaFrm& w, const std::string& paga) {
    for (int k : {0, 1}) {
        w.NomiNumPagas[k].setText(paga.empty() ? "" : "1");
        w.NomiPagaExtra[k].setText(paga);
    }
}

// The contract `codigo` of the group it begins.
inline void EligeContrato(NominaFrm& w, const std::string& codigo) {
    Elige(w.TipoContrato, codigo.substr(0, 3) + " ");
    Elige(w.NomiContrato, codigo);
}

// A part-time contract `codigo` on the weekly pattern `patron`, its previous bases both `baseAnterior` over
// 90 days.
inline void ContratoParcial(NominaFrm& w, const char* codigo, const char* patron, const char* baseAnterior) {
    EligeContrato(w, codigo);
    w.NomiDiasSemana.setText(patron);
    w.NomiBaseCCAnt.setText(baseAnterior);
    w.NomiBaseATEPAnt.setText(baseAnterior);
    w.NomiDiasAnt.setText("90");
}

// The texts printed on the first page's row at y centimetres, in print order.
inline std::vector<std::string> TextosEn(double y) {
    std::vector<std::string> r;
    for (const plat::headless::PrintOp& op : plat::headless::install().documents.back().pages.at(0))
        if (op.kind == plat::headless::PrintOp::Text && std::abs(op.y1 - y * plat::Printer::kTwipsPerCm) <= 1)
            r.push_back(op.text);
    return r;
}
// The amounts printed on the row at y centimetres (texts that read as a number), in print order.
inline std::vector<double> ImportesEn(double y) {
    std::vector<double> r;
    for (const std::string& texto : TextosEn(y)) {
        // A dot leader alone is no amount.
        if (texto.find_first_of("0123456789") == std::string::npos ||
            texto.find_first_not_of("-0123456789.,") != std::string::npos)
            continue;
        std::string t;
        for (char c : texto)
            if (c != '.') t += c == ',' ? '.' : c;
        r.push_back(std::stod(t));
    }
    return r;
}
inline double ImporteEn(double y) {
    const std::vector<double> r = ImportesEn(y);
    EXPECT_EQ(r.size(), 1u) << y;
    return r.empty() ? 0 : r[0];
}

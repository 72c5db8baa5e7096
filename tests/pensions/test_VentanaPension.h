#pragma once
#include <cctype>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "comun/Escenarios.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/RecordFile.h"
#include "platform/Regional.h"

// A fresh pension window W, prepared and shown as the menu does, in a fresh folder on 15-06-2005.
template <class W>
class VentanaPension : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        plat::Clock::setToday(plat::Date::fromYmd(2005, 6, 15));
        copiaDatos("ipc.txt");
        v = std::make_unique<W>();
        v->Inicia();
        v->show();
    }
    static plat::Date D(int d, int m, int y) { return plat::Date::fromYmd(y, m, d); }

    std::vector<std::string> Lineas() const {
        std::vector<std::string> r;
        std::string t = v->Conclusion().text();
        for (std::size_t p; (p = t.find("\r\n")) != std::string::npos; t.erase(0, p + 2)) r.push_back(t.substr(0, p));
        if (!t.empty()) r.push_back(t);
        return r;
    }
    bool Contiene(const std::string& trozo) const { return v->Conclusion().text().find(trozo) != std::string::npos; }
    // The number the conclusions write right after `delante` ("1.234,56", "85,5", "400"), or none when
    // they do not say it.
    std::optional<double> ImporteTras(const std::string& delante) const {
        const std::string t = v->Conclusion().text();
        const auto p = t.find(delante);
        if (p == std::string::npos) return std::nullopt;
        const std::size_t desde = p + delante.size();
        std::size_t fin = desde;
        while (fin < t.size() && (std::isdigit(static_cast<unsigned char>(t[fin])) || t[fin] == '.' || t[fin] == ','))
            ++fin;
        while (fin > desde && (t[fin - 1] == '.' || t[fin - 1] == ',')) --fin;
        return plat::Regional::parseNumber(t.substr(desde, fin - desde));
    }
    // The number after the first of `delante` that the conclusions write.
    std::optional<double> PrimerImporteTras(std::initializer_list<const char*> delante) const {
        for (const char* d : delante)
            if (const auto x = ImporteTras(d)) return x;
        return std::nullopt;
    }

    void Graba(const std::string& nombre) { ::Graba(*ui, *v, nombre); }
    void Carga(const std::string& nombre) { ::Carga(*ui, *v, nombre); }
    // The case saved as a new scenario, then loaded back.
    void GrabaYCarga(const std::string& nombre) {
        Graba(nombre);
        Carga(nombre);
    }
    template <class R>
    static R LeeRegistro(const char* fichero, long k) {
        R r;
        plat::RecordFile(fichero, R::Longitud).get(k, r);
        return r;
    }

    std::unique_ptr<W> v;
};

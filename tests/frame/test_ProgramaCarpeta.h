#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "frame/Arranque.h"

// The temporary current folder holds a copy of the shipped program folder and is the program folder.
class CarpetaPrograma : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        std::filesystem::copy(CALC_DATA_DIR, carpeta_, std::filesystem::copy_options::recursive);
        Arranque::CarpetaPrograma = carpeta_;
    }

    std::vector<char> bytes(const std::string& fichero) const {
        std::ifstream f(carpeta_ / fichero, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void escribe(const std::string& fichero, const std::string& contenido) const {
        std::ofstream(carpeta_ / fichero, std::ios::binary) << contenido;
    }
};

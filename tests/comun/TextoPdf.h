#pragma once
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// The text of a PDF as pdftotext reads it, laid out; pages are separated by form feeds.
inline std::string TextoDelPdf(const std::filesystem::path& pdf) {
    const std::string orden = "pdftotext -layout '" + pdf.string() + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> salida(popen(orden.c_str(), "r"), pclose);
    std::string texto;
    std::array<char, 4096> trozo{};
    while (salida && std::fgets(trozo.data(), trozo.size(), salida.get())) texto += trozo.data();
    return texto;
}

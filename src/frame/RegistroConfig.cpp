#include "RegistroConfig.h"

RegistroConfig LeeRegistroConfig(const plat::RecordFile& fichero, long k) {
    RegistroConfig r;
    if (k > fichero.count()) {
        r.Texto = "";
        r.Orden = "";
        return r;
    }
    fichero.get(k, r);
    return r;
}

std::string Recortado(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(std::string(" \0", 2));
    if (inicio == std::string::npos) return {};
    const auto fin = texto.find_last_not_of(std::string(" \0", 2));
    return texto.substr(inicio, fin - inicio + 1);
}

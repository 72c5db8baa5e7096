#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"

// The report's lines: the texts printed at one height joined, page by page.
inline std::vector<std::string> LineasInforme(const plat::headless::PrintedDocument& d) {
    std::vector<std::string> r;
    for (const auto& pagina : d.pages) {
        std::map<double, std::string> porLinea;
        for (const auto& op : pagina)
            if (op.kind == plat::headless::PrintOp::Text) porLinea[op.y1] += op.text + "|";
        for (const auto& [y, t] : porLinea) r.push_back(t);
    }
    return r;
}

// The 8-byte floating-point field at an offset of a packed record.
inline double DobleEn(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    double d;
    std::memcpy(&d, &bytes[offset], sizeof d);
    return d;
}

#include "CodePage.h"

#include <array>
#include <optional>

#include "RuntimeError.h"

namespace plat::CodePage {

namespace {

// Code points of bytes 0x80..0x9F. The five bytes the code page leaves unassigned map to the
// C1 controls of the same number, as Windows does, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighBlock[byte - 0x80] : byte;
}

std::optional<unsigned char> byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One character of a UTF-8 text starting at pos; a malformed byte counts as one character of its own
// with no code point.
struct Utf8Char {
    std::optional<char32_t> cp;
    std::size_t length;
};

Utf8Char decodeAt(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t n = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
        cp = lead & 0x07;
    } else {
        return {std::nullopt, 1};
    }
    if (pos + n > s.size()) return {std::nullopt, 1};
    for (std::size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) return {std::nullopt, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {std::nullopt, 1};
    return {cp, n};
}

int upperByte(int code) {
    if (code >= 'a' && code <= 'z') return code - 0x20;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    switch (code) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return code;
    }
}

int lowerByte(int code) {
    if (code >= 'A' && code <= 'Z') return code + 0x20;
    if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return code + 0x20;
    switch (code) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return code;
    }
}

// Maps each character through a code-page case mapping; characters outside the code page stay as they are.
template <class Map>
std::string mapCase(std::string_view utf8, Map map) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = decodeAt(utf8, pos);
        const auto byte = c.cp ? byteOf(*c.cp) : std::nullopt;
        if (byte)
            appendUtf8(out, codePointOf(static_cast<unsigned char>(map(*byte))));
        else
            out.append(utf8.substr(pos, c.length));
        pos += c.length;
    }
    return out;
}

}  // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = decodeAt(utf8, pos);
        const auto byte = c.cp ? byteOf(*c.cp) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
        pos += c.length;
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(b)));
    return out;
}

int keyCode(std::string_view utf8Char) {
    if (utf8Char.empty()) return 0;
    const Utf8Char c = decodeAt(utf8Char, 0);
    const auto byte = c.cp ? byteOf(*c.cp) : std::nullopt;
    return byte ? *byte : '?';
}

std::string charOf(int code) {
    if (code < 0 || code > 255) throw RuntimeError(ErrorCode::InvalidProcedureCall, "Llamada a procedimiento o argumento no válido");
    std::string out;
    appendUtf8(out, codePointOf(static_cast<unsigned char>(code)));
    return out;
}

std::string upper(std::string_view utf8) { return mapCase(utf8, upperByte); }

int upperCode(int code) { return code >= 0 && code <= 255 ? upperByte(code) : code; }

std::string lower(std::string_view utf8) { return mapCase(utf8, lowerByte); }

std::size_t charCount(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += decodeAt(utf8, pos).length) ++n;
    return n;
}

std::string leftChars(std::string_view utf8, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < utf8.size(); ++i) pos += decodeAt(utf8, pos).length;
    return std::string(utf8.substr(0, pos));
}

}  // namespace plat::CodePage

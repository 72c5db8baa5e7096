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

// Accents in the order they break a tie between texts that differ in nothing else.
enum Acento : unsigned char { Ninguno = 1, Agudo, Grave, Circunflejo, Caron, Anillo, Dieresis, Tilde, Cedilla, Otro };

// Where a code-page character sorts: its primary weights (one per letter it stands for: æ is "ae")
// and the accent of each.
struct Peso {
    std::array<char, 2> primario{};
    std::size_t letras = 0;
    Acento acento = Ninguno;
};

// The Spanish alphabet in code-page bytes: ñ after n.
constexpr std::string_view kAlfabeto = "abcdefghijklmn\xF1opqrstuvwxyz";

// The lower-case letters beyond a..z, as the letters of kAlfabeto they fold to. Upper case folds to
// lower case first.
struct LetraAcentuada {
    unsigned char byte;
    const char* letras;
    Acento acento;
};
constexpr LetraAcentuada kAcentuadas[] = {
    {0x83, "f", Otro},         {0x9A, "s", Caron},        {0x9C, "oe", Otro},        {0x9E, "z", Caron},
    {0xAA, "a", Otro},         {0xBA, "o", Otro},         {0xDF, "ss", Otro},        {0xE0, "a", Grave},
    {0xE1, "a", Agudo},        {0xE2, "a", Circunflejo},  {0xE3, "a", Tilde},        {0xE4, "a", Dieresis},
    {0xE5, "a", Anillo},       {0xE6, "ae", Otro},        {0xE7, "c", Cedilla},      {0xE8, "e", Grave},
    {0xE9, "e", Agudo},        {0xEA, "e", Circunflejo},  {0xEB, "e", Dieresis},     {0xEC, "i", Grave},
    {0xED, "i", Agudo},        {0xEE, "i", Circunflejo},  {0xEF, "i", Dieresis},     {0xF0, "d", Otro},
    {0xF1, "\xF1", Ninguno},   {0xF2, "o", Grave},        {0xF3, "o", Agudo},        {0xF4, "o", Circunflejo},
    {0xF5, "o", Tilde},        {0xF6, "o", Dieresis},     {0xF8, "o", Otro},         {0xF9, "u", Grave},
    {0xFA, "u", Agudo},        {0xFB, "u", Circunflejo},  {0xFC, "u", Dieresis},     {0xFD, "y", Agudo},
    {0xFE, "th", Otro},        {0xFF, "y", Dieresis},
};

bool esControl(int b) { return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// The digit a code-page character stands for: 0-9, and the superscripts ¹ ² ³ after their digit.
std::optional<std::pair<int, Acento>> digito(int b) {
    if (b >= '0' && b <= '9') return std::pair{b - '0', Ninguno};
    if (b == 0xB9) return std::pair{1, Otro};
    if (b == 0xB2 || b == 0xB3) return std::pair{b - 0xB0, Otro};
    return std::nullopt;
}

// Primary weights, all above 0 (0 ends the primary part of a key): controls, blanks, signs in
// code-page order, digits, letters. 0xFE and 0xFF lead characters outside the code page.
const std::array<Peso, 256>& pesos() {
    static const std::array<Peso, 256> tabla = [] {
        const auto peso = [](int w, Acento a) { return Peso{{static_cast<char>(w), 0}, 1, a}; };
        // The letters each lower-case letter folds to, with its accent.
        std::array<std::optional<std::pair<std::string_view, Acento>>, 256> letra;
        for (int b = 'a'; b <= 'z'; ++b) letra[b] = std::pair{kAlfabeto.substr(kAlfabeto.find(static_cast<char>(b)), 1), Ninguno};
        for (const LetraAcentuada& l : kAcentuadas) letra[l.byte] = std::pair{std::string_view(l.letras), l.acento};

        std::array<Peso, 256> t;
        int siguiente = 3;
        for (int b = 0; b < 256; ++b) {
            if (esControl(b)) t[b] = peso(1, Ninguno);
            else if (b == ' ' || b == 0xA0) t[b] = peso(2, b == ' ' ? Ninguno : Otro);
            else if (!letra[lowerByte(b)] && !digito(b)) t[b] = peso(siguiente++, Ninguno);
        }
        const int primerDigito = siguiente;
        const int primeraLetra = primerDigito + 10;
        for (int b = 0; b < 256; ++b) {
            if (const auto d = digito(b)) {
                t[b] = peso(primerDigito + d->first, d->second);
            } else if (const auto& l = letra[lowerByte(b)]) {
                t[b].letras = l->first.size();
                for (std::size_t i = 0; i < l->first.size(); ++i)
                    t[b].primario[i] = static_cast<char>(primeraLetra + kAlfabeto.find(l->first[i]));
                t[b].acento = l->second;
            }
        }
        return t;
    }();
    return tabla;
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

std::string asStored(std::string_view utf8) { return fromCp1252(toCp1252(utf8)); }

std::string firstOutside(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = decodeAt(utf8, pos);
        if (!c.cp) return "\uFFFD";  // a byte that is no UTF-8: the replacement character stands for it
        if (!byteOf(*c.cp)) return std::string(utf8.substr(pos, c.length));
        pos += c.length;
    }
    return {};
}

std::string sortKey(std::string_view utf8) {
    const std::array<Peso, 256>& tabla = pesos();
    // At most two weights per byte of text (a character outside the code page: a lead and its bytes).
    std::string key(2 * utf8.size(), '\0');
    std::string acentos(2 * utf8.size(), static_cast<char>(Ninguno));
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        const Utf8Char c = lead < 0x80 ? Utf8Char{lead, 1} : decodeAt(utf8, pos);
        const auto byte = c.cp ? byteOf(*c.cp) : std::nullopt;
        if (byte) {
            const Peso& p = tabla[*byte];
            for (std::size_t i = 0; i < p.letras; ++i, ++n) {
                key[n] = p.primario[i];
                acentos[n] = static_cast<char>(p.acento);
            }
        } else {
            // Outside the code page: after every letter, in code-point order (UTF-8 keeps it).
            key[n++] = static_cast<char>(c.cp ? 0xFE : 0xFF);
            for (std::size_t i = 0; i < c.length; ++i) key[n++] = utf8[pos + i];
        }
        pos += c.length;
    }
    key.resize(n);
    key += '\0';
    key.append(acentos, 0, n);
    return key;
}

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

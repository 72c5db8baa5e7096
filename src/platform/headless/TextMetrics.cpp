#include "TextMetrics.h"

#include "platform/CodePage.h"

namespace plat::headless {

namespace {

// Helvetica widths for codes 32..126.
constexpr int kAscii[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space .. /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 .. 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : .. @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A .. M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N .. Z
    278, 278, 278, 469, 556, 333,                                                    // [ .. `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a .. m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n .. z
    334, 260, 334, 584};                                                             // { .. ~

// Codes 128..255 of Windows-1252 (accented letters take their base letter's width).
int highWidth(int code) {
    switch (code) {
        case 0x80: return 556;  // €
        case 0xA1: return 333;  // ¡
        case 0xAA: return 370;  // ª
        case 0xBA: return 365;  // º
        case 0xB0: return 400;  // °
        case 0xB7: return 278;  // ·
        case 0xBF: return 611;  // ¿
        case 0xD1: return 722;  // Ñ
        case 0xF1: return 556;  // ñ
        case 0xC7: return 722;  // Ç
        case 0xE7: return 500;  // ç
        default: break;
    }
    if (code >= 0xC0 && code <= 0xC5) return 667;  // À..Å
    if (code >= 0xC8 && code <= 0xCB) return 667;  // È..Ë
    if (code >= 0xCC && code <= 0xCF) return 278;  // Ì..Ï
    if (code >= 0xD2 && code <= 0xD6) return 778;  // Ò..Ö
    if (code >= 0xD9 && code <= 0xDC) return 722;  // Ù..Ü
    if (code >= 0xE0 && code <= 0xE5) return 556;  // à..å
    if (code >= 0xE8 && code <= 0xEB) return 556;  // è..ë
    if (code >= 0xEC && code <= 0xEF) return 278;  // ì..ï
    if (code >= 0xF2 && code <= 0xF6) return 556;  // ò..ö
    if (code >= 0xF9 && code <= 0xFC) return 556;  // ù..ü
    return 556;
}

}  // namespace

double textWidthTwips(const Font& font, const std::string& utf8) {
    const std::string bytes = CodePage::toCp1252(utf8);
    const std::string name = CodePage::lower(font.name);
    const bool fixed = name.find("courier") != std::string::npos;
    double units = 0;
    for (unsigned char c : bytes) {
        if (fixed) units += 600;
        else if (c >= 32 && c <= 126) units += kAscii[c - 32];
        else if (c >= 128) units += highWidth(c);
    }
    if (name.find("narrow") != std::string::npos) units *= 0.82;
    return units / 1000.0 * font.size * 20.0;
}

double textHeightTwips(const Font& font) { return font.size * 20.0 * 1.15; }

}  // namespace plat::headless

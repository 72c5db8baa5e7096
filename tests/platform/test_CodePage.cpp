#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/RuntimeError.h"

namespace cp = plat::CodePage;

TEST(CodePage, SpanishLettersAreSingleBytes) {
    EXPECT_EQ(cp::toCp1252("ñ"), "\xF1");
    EXPECT_EQ(cp::toCp1252("Año señor"), "A\xF1o se\xF1or");
    EXPECT_EQ(cp::toCp1252("€"), "\x80");
    EXPECT_EQ(cp::fromCp1252("\x80\x93\x9F"), "€“Ÿ");
    EXPECT_EQ(cp::keyCode("ñ"), 0xF1);
    EXPECT_EQ(cp::keyCode("Ñandú"), 0xD1);
    EXPECT_EQ(cp::charOf(0xF1), "ñ");
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(cp::toCp1252(cp::fromCp1252(all)), all);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(cp::toCp1252("a→b"), "a?b");
    EXPECT_EQ(cp::toCp1252("日本"), "??");
    EXPECT_EQ(cp::toCp1252("x\xFFy"), "x?y");  // malformed UTF-8
    EXPECT_EQ(cp::keyCode("→"), '?');
}

TEST(CodePage, FirstOutsideNamesTheFirstCharacterThatWouldBecomeAQuestionMark) {
    EXPECT_EQ(plat::CodePage::firstOutside("Muñoz Peña, 12 € ¿sí?"), "");
    EXPECT_EQ(plat::CodePage::firstOutside(""), "");
    EXPECT_EQ(plat::CodePage::firstOutside("Ana Łukasz Ştefan"), "Ł");
    EXPECT_EQ(plat::CodePage::firstOutside("casa \xF0\x9F\x8F\xA0"), "\xF0\x9F\x8F\xA0");  // four bytes
    EXPECT_EQ(plat::CodePage::firstOutside("a\xFF" "b"), "\uFFFD") << "a byte that is no UTF-8";
}

TEST(CodePage, UpperAndLowerFollowTheCodePage) {
    EXPECT_EQ(cp::upper("año ñandú ÿ"), "AÑO ÑANDÚ Ÿ");
    EXPECT_EQ(cp::lower("AÑO ÑANDÚ"), "año ñandú");
    EXPECT_EQ(cp::upper("a→b"), "A→B");
    EXPECT_EQ(cp::upperCode(0xF1), 0xD1);
    EXPECT_EQ(cp::upperCode('a'), 'A');
    EXPECT_EQ(cp::upperCode('1'), '1');
    EXPECT_EQ(cp::upperCode(0xF7), 0xF7);  // ÷ has no case
}

TEST(CodePage, CharactersAreCountedNotBytes) {
    EXPECT_EQ(cp::charCount("año"), 3u);
    EXPECT_EQ(cp::leftChars("año", 2), "añ");
    EXPECT_EQ(cp::leftChars("año", 10), "año");
    EXPECT_THROW(cp::charOf(256), plat::RuntimeError);
}

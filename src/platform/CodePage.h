#pragma once
#include <string>
#include <string_view>

namespace plat::CodePage {

// Windows-1252 is the single-byte code page of every file on disk and of key codes.
// A character outside the code page becomes "?".
std::string toCp1252(std::string_view utf8);
std::string fromCp1252(std::string_view bytes);

// Key code (0..255) of the first UTF-8 character of text; '?' (63) when it lies outside the code page;
// 0 for an empty text.
int keyCode(std::string_view utf8Char);
// The UTF-8 text of one code-page character; RuntimeError(InvalidProcedureCall) outside 0..255, as Chr did.
std::string charOf(int code);

// Upper case of a text or key code in the code page (ñ -> Ñ, á -> Á), as UCase did; characters outside
// the code page are kept as they are.
std::string upper(std::string_view utf8);
int upperCode(int code);
std::string lower(std::string_view utf8);

// The text as a code-page field holds it: characters outside the code page become "?".
std::string asStored(std::string_view utf8);
// The first character of the text that the code page cannot hold (as UTF-8, "\uFFFD" for a byte that is
// no UTF-8); empty when it holds them all.
std::string firstOutside(std::string_view utf8);

// A key whose byte order is the Spanish order of texts: letters with their accents folded (an accent
// only breaks a tie, unaccented first), ñ a letter of its own after n, letter case ignored; blanks
// before signs, signs before digits, digits before letters, characters outside the code page last.
std::string sortKey(std::string_view utf8);

// Length of a UTF-8 text in characters (MaxLength counts characters, not bytes).
std::size_t charCount(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string leftChars(std::string_view utf8, std::size_t n);

}  // namespace plat::CodePage

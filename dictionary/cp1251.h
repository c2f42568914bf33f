#pragma once
// Windows-1251: the one byte encoding of every text inside the engine.
// Conversion to and from Unicode happens only at the edges (widgets, terminal, JSON).

#include <cstdint>
#include <string>
#include <string_view>

namespace trovik {

/// The Unicode code point of a Windows-1251 byte. 0x98, unassigned in the code page, gives U+0098.
/// Example: Cp1251ToUnicode(0xE0) == U'а' (U+0430).
char32_t Cp1251ToUnicode(unsigned char byte);

/// The Windows-1251 byte of a code point, or '?' where the code page lacks the character.
/// Example: UnicodeToCp1251(U'ё') == '\xB8'; UnicodeToCp1251(U'æ') == '?'.
char UnicodeToCp1251(char32_t cp);

/// Appends the UTF-8 form of a code point (invalid code points become U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

/// Windows-1251 text to UTF-8. Example: "\xEA\xEE\xF8\xEA\xE0" -> "кошка".
std::string Cp1251ToUtf8(std::string_view text);

/// UTF-8 text to Windows-1251; characters the code page lacks, and malformed
/// UTF-8 sequences, become "?". Example: "ёж" -> "\xB8\xE6".
std::string Utf8ToCp1251(std::string_view text);

/// Decodes one code point of UTF-8 starting at `pos` and advances `pos`;
/// a malformed sequence yields U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

/// Lower case by the Windows-1251 case mapping: A-Z, А-Я, Ё and the code page's
/// other capital letters (Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Є Ї І Ѕ). Every other byte stays.
char LowerCp1251(char c);

/// Upper case, the inverse of LowerCp1251: one character for one character.
char UpperCp1251(char c);

/// LowerCp1251 / UpperCp1251 over a whole text.
std::string LowerCp1251(std::string_view text);
std::string UpperCp1251(std::string_view text);

}  // namespace trovik

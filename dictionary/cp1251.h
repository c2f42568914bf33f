#pragma once
// Windows-1251: the one byte encoding of every text inside the engine.
// Conversion to and from Unicode happens only at the edges (widgets, terminal, JSON).

#include <array>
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

/// A Russian letter of the code page: А-Я, а-я, Ё, ё. Example: IsRussianLetter('\xB8').
inline bool IsRussianLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0xC0 || u == 0xA8 || u == 0xB8;
}

/// A Latin letter: A-Z, a-z.
inline bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

namespace detail {
// The case mapping of the code page, as two byte tables (in the header so the
// searches' inner loops inline it).
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
  constexpr CaseTables() {
    for (int i = 0; i < 256; ++i) lower[i] = upper[i] = static_cast<unsigned char>(i);
    auto pair = [this](int capital, int small) {
      lower[capital] = static_cast<unsigned char>(small);
      upper[small] = static_cast<unsigned char>(capital);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c) pair(c, c + 32);
    // Ё Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Є Ї І Ѕ and their small letters.
    constexpr int kOthers[][2] = {{0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A},
                                  {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
                                  {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xAA, 0xBA},
                                  {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : kOthers) pair(p[0], p[1]);
  }
};
inline constexpr CaseTables kCase;
}  // namespace detail

/// Lower case by the Windows-1251 case mapping: A-Z, А-Я, Ё and the code page's
/// other capital letters (Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Є Ї І Ѕ). Every other byte stays.
inline char LowerCp1251(char c) {
  return static_cast<char>(detail::kCase.lower[static_cast<unsigned char>(c)]);
}

/// Upper case, the inverse of LowerCp1251: one character for one character.
inline char UpperCp1251(char c) {
  return static_cast<char>(detail::kCase.upper[static_cast<unsigned char>(c)]);
}

/// LowerCp1251 / UpperCp1251 over a whole text.
std::string LowerCp1251(std::string_view text);
std::string UpperCp1251(std::string_view text);

/// The text spelt with "е" for "ё" (and "Е" for "Ё"), as Russian is usually typed.
/// Example: WithoutYo("ёж") == "еж".
std::string WithoutYo(std::string_view text);

}  // namespace trovik

/*
 * Maps the phonetic font's transcription bytes to IPA code points and back through one shared
 * table that both directions scan in order; bytes the table lacks show as Windows-1251.
 */
#include "phonetic.h"

#include <utility>

#include "cp1251.h"

namespace trovik {
namespace {

constexpr std::pair<unsigned char, char32_t> kTable[] = {
    {0x80, U'ə'}, {0x81, U'ɜ'}, {0x82, U'ɔ'}, {0x83, U'ɒ'}, {0x84, U'ʌ'}, {0x86, U'ɑ'},
    {0x87, U'ɪ'}, {0x88, U'ʊ'}, {0x89, U'ɛ'}, {0x8A, U'ʃ'}, {0x8B, U'ʒ'}, {0x8C, U'θ'},
    {0x8D, U'ŋ'}, {0x8E, U'ː'}, {0x8F, U'ˈ'}, {0x90, U'ˌ'}, {0x91, U'ɐ'}, {0x92, U'ʔ'},
    {0x93, U'ɡ'}, {0x94, U'ɹ'}, {0x95, U'ɚ'}, {0x96, U'ɝ'}, {0x97, U'ˑ'}, {0x99, U'\u0303'},
    {0xE6, U'æ'}, {0xF0, U'ð'},
};

bool IsPlainAscii(char32_t cp) {
  return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || cp == '.' || cp == '-' ||
         cp == ',' || cp == '(' || cp == ')' || cp == '\'';
}

}  // namespace

char32_t PhoneticToUnicode(unsigned char byte) {
  // Checked before the table, which lacks ':'; the reverse map gives the length mark back as 0x8E.
  if (byte == ':') return U'ː';
  for (const auto& [b, cp] : kTable)
    if (b == byte) return cp;
  return Cp1251ToUnicode(byte);
}

unsigned char UnicodeToPhonetic(char32_t cp) {
  // ASCII letters and the listed punctuation map to themselves; other code points outside the
  // table, such as digits, give 0.
  if (IsPlainAscii(cp)) return static_cast<unsigned char>(cp);
  for (const auto& [b, c] : kTable)
    if (c == cp) return b;
  return 0;
}

std::string PhoneticToUtf8(std::string_view bytes) {
  std::string out;
  // Each byte becomes exactly one code point.
  for (char c : bytes) AppendUtf8(out, PhoneticToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace trovik

/*
 * Maps characters between the Russian and US keyboard layouts by their position in paired byte
 * tables, so that each character can be traced back to the key that typed it. KeyOfChar reduces a
 * character to one upper-case Latin key, and JumpToLetter uses that to move through list rows.
 * OtherLayout chooses a direction by counting characters with IsMostlyLatin and then rewrites the
 * text through MapChars. All comparisons are on single Windows-1251 bytes.
 */
#include "keyboard.h"

#include <string>

namespace trovik {

// The sources are UTF-8; the tables are Windows-1251, written byte by byte.
const std::string_view CyrillicKeys =
    "\xE9\xF6\xF3\xEA\xE5\xED\xE3\xF8\xF9\xE7\xF5\xFA"  // йцукенгшщзхъ
    "\xF4\xFB\xE2\xE0\xEF\xF0\xEE\xEB\xE4\xE6\xFD"      // фывапролджэ
    "\xFF\xF7\xF1\xEC\xE8\xF2\xFC\xE1\xFE"              // ячсмитьбю
    "\xB8"                                              // ё
    "\xC9\xD6\xD3\xCA\xC5\xCD\xC3\xD8\xD9\xC7\xD5\xDA"  // ЙЦУКЕНГШЩЗХЪ
    "\xD4\xDB\xC2\xC0\xCF\xD0\xCE\xCB\xC4\xC6\xDD"      // ФЫВАПРОЛДЖЭ
    "\xDF\xD7\xD1\xCC\xC8\xD2\xDC"                      // ЯЧСМИТЬ
    ".\xA8\xC1\xDE,;";                                  // .ЁБЮ,;

// Must keep the same length and order as CyrillicKeys. KeyOfChar and OtherLayout take a position
// found in one table and read the other table at that position.
const std::string_view LatinKeys =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`"
    "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM/~<>?|";

// Only ever searched as a set, so order and repeats do not matter. The characters ".", "," and ";"
// are in both this table and LatinKeys, so they count on both sides and cancel out in
// IsMostlyLatin.
const std::string_view CyrillicChars =
    "\xB8\xE9\xF6\xF3\xEA\xE5\xED\xE3\xF8\xF9\xE7\xF5\xFA\xF4\xFB\xE2\xE0\xEF\xF0\xEE\xEB\xE4\xE6"
    "\xFD\xFF\xF7\xF1\xEC\xE8\xF2\xFC\xE1\xFE."                                     // ёйц...бю.
    "\xA8\xC9\xD6\xD3\xCA\xC5\xCD\xC3\xD8\xD9\xC7\xD5\xDA\xD4\xDB\xC2\xC0\xCF\xD0\xCE\xCB\xC4\xC6"
    "\xDD\xDF\xD7\xD1\xCC\xC8\xD2\xDC\xC1\xDE."                                     // ЁЙЦ...БЮ.
    "\xD5\xDA\xC6\xDD\xC1\xDE,\xA8;,";                                              // ХЪЖЭБЮ,Ё;,

namespace {
// Only a-z move up by 32. The upper half of the table already holds capitals and punctuation.
std::string MakeKeyUpperLatin() {
  std::string s(LatinKeys);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}
// KeyUpperLatin views this string's buffer, so it has to be defined first in this file.
const std::string kKeyUpperLatin = MakeKeyUpperLatin();
}  // namespace

const std::string_view KeyUpperLatin = kKeyUpperLatin;

// Counts occurrences in `text`, not in `table`: "aab" against a table holding "a" gives 2.
std::size_t CountTableChars(std::string_view text, std::string_view table) {
  std::size_t n = 0;
  for (char c : text)
    if (table.find(c) != std::string_view::npos) ++n;
  return n;
}

// Uses the first position of each character in `from`, so a later duplicate in `from` never takes
// effect.
void MapChars(std::string& text, std::string_view from, std::string_view to) {
  for (char& c : text)
    if (const auto p = from.find(c); p != std::string_view::npos) c = to[p];
}

// A Russian character goes through its position to the upper-cased Latin key, so "ф" at position
// 12 gives "A". The ASCII ".", "," and ";" are in CyrillicKeys too, so they also go through the
// table. Any other character is upper-cased if a-z and otherwise returned unchanged.
char KeyOfChar(char ch) {
  if (const auto p = CyrillicKeys.find(ch); p != std::string_view::npos) return KeyUpperLatin[p];
  return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
}

// A tie counts as Latin, so empty text or text of digits only is treated as Latin.
bool IsMostlyLatin(std::string_view text) {
  return CountTableChars(text, LatinKeys) >= CountTableChars(text, CyrillicChars);
}

std::string OtherLayout(std::string_view text) {
  // The US keys "{", "}", ":" and '"' are the shifted "[", "]", ";" and "'": on the Russian
  // layout they give the capitals of the letters those keys hold.
  static const std::string latin = std::string(LatinKeys) + "{}:\"";
  // Both tables are built once, on the first call. The four added keys are appended after the
  // plain ones, so MapChars still finds each plain key's first position. The reverse direction
  // uses the plain tables only.
  static const std::string cyrillic = std::string(CyrillicKeys) + "\xD5\xDA\xC6\xDD";  // ХЪЖЭ
  std::string out(text);
  // "ghbdtn" has 6 Latin characters and no Cyrillic ones, so it maps to Russian.
  if (IsMostlyLatin(text))
    MapChars(out, latin, cyrillic);
  else
    MapChars(out, CyrillicKeys, LatinKeys);
  return out;
}

int JumpToLetter(int minRow, char ch, int currentRow, int rowCount,
                 const std::function<std::string_view(int)>& rowText) {
  if (ch == '(' || ch == '"') return currentRow;
  const char k = KeyOfChar(ch);
  int r = currentRow + 1;
  // The first pass runs from the row below currentRow to the end. The second starts again at row
  // 0, so the search wraps around and can land on currentRow itself.
  for (int pass = 0; pass < 2; ++pass, r = 0) {
    for (; r < rowCount; ++r) {
      std::string_view t = rowText(r);
      while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
      // Rows above minRow are still scanned but are never returned.
      if (!t.empty() && KeyOfChar(t.front()) == k && r >= minRow) return r;
    }
  }
  return currentRow;
}

}  // namespace trovik

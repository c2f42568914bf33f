#pragma once
// The two keyboard layouts the dictionary's users type with, US English (QWERTY) and
// Russian (ЙЦУКЕН), as tables of Windows-1251 characters, and the operations built on them.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace trovik {

/// Characters of the Russian layout, key by key (69); pairs position by position with LatinKeys.
extern const std::string_view CyrillicKeys;
/// Characters of the US layout on the same keys (69).
extern const std::string_view LatinKeys;
/// Characters that count as Russian text (78, used as a set).
extern const std::string_view CyrillicChars;
/// LatinKeys with a-z upper-cased.
extern const std::string_view KeyUpperLatin;

/// How many characters of `text` occur anywhere in `table`.
std::size_t CountTableChars(std::string_view text, std::string_view table);

/// Replaces each character of `text` found in `from` (first position p) by `to`[p].
void MapChars(std::string& text, std::string_view from, std::string_view to);

/// The comparison key of a typed character: the same key for "a", "A", "ф" and "Ф" ("A").
/// Examples: KeyOfChar('б') == ',', KeyOfChar('Б') == '<', KeyOfChar('.') == '/'.
char KeyOfChar(char ch);

/// True when the text has at least as many characters of LatinKeys as of CyrillicChars.
bool IsMostlyLatin(std::string_view text);

/// The text as it would have come out with the same keys pressed in the other layout:
/// mostly Latin text (IsMostlyLatin) becomes Russian, other text US English. Letters and
/// the punctuation keys that hold х ъ ж э б ю ё move both ways, shifted ones too ("{" is
/// "Х", ":" is "Ж", "\"" is "Э"); characters of no key stay.
/// Examples: OtherLayout("ghbdtn") == "привет", OtherLayout("'nj") == "это",
/// OtherLayout("руддщ") == "hello".
std::string OtherLayout(std::string_view text);

/// The row that typing `ch` in the list selects: the first row below `currentRow` whose text
/// (leading blanks skipped) starts with a character of the same key, else the first such row
/// from the top; rows below `minRow` are never chosen. Returns `currentRow` when nothing
/// matches or when `ch` is "(" or a double quote.
///
///     rows {"apple","apricot","banana"}, current 2, JumpToLetter(1, 'a', 2, 3, row) == 1
int JumpToLetter(int minRow, char ch, int currentRow, int rowCount,
                 const std::function<std::string_view(int)>& rowText);

}  // namespace trovik

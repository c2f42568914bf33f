#pragma once
// The text rules every part of the engine shares. Texts are Windows-1251 bytes;
// positions count from 1, and 0 means "not there".

#include <cstdint>
#include <string>
#include <string_view>

namespace trovik {

/// Some searches and replacements look only this far past their starting point.
inline constexpr std::size_t kWindow = 5001;

/// Removes leading and trailing characters with codes 0x00..0x20.
/// Example: Trim("  a b\t") == "a b".
std::string_view Trim(std::string_view text);

/// Position (from 1) of the first occurrence of `needle` in `text`; 0 when there is
/// none or when either text is empty. Example: Pos("b", "abc") == 2.
std::size_t Pos(std::string_view needle, std::string_view text);

/// Up to `count` characters from position `from` (1-based); empty past the end.
/// Example: Copy("abcdef", 3, 2) == "cd".
std::string_view Copy(std::string_view text, std::size_t from, std::size_t count);

/// Left-to-right, non-overlapping replacement. Each search looks only at the 5001
/// characters that start at the beginning of the text or right after the previous
/// replacement; an occurrence outside that window ends the replacing.
/// Examples: ReplaceAll("a-b-d", "-", "") == "abd"; ReplaceAll("aaa", "a", "aa") == "aaaaaa".
std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replacement);

/// The key of both searches: Windows-1251 lower case, then every "-" and every "'"
/// removed (through ReplaceAll). Example: NormalizeKey("Don't-Know") == "dontknow".
std::string NormalizeKey(std::string_view text);

/// Decimal text to a 32-bit integer: -1 for an empty text; otherwise leading white
/// space, one optional sign, digits up to the first non-digit (none gives 0). The value
/// wraps as 32-bit arithmetic does. Examples: " 42abc" -> 42, "abc" -> 0, "-5" -> -5.
std::int32_t ParseIndex(std::string_view text);

/// The leading integer of a text as ParseIndex reads it, but 0 for an empty text.
std::int32_t LeadingInteger(std::string_view text);

/// Position (from 1) of the headword gap, the first pair of spaces; 0 when absent.
/// A line has a headword only when the gap exists and stands at position 2 or later.
std::size_t HeadwordGap(std::string_view line);

/// The headword of a dictionary line (the text before the gap), or an empty view when
/// the line has none. Example: Headword("cat  [kat] n.") == "cat".
std::string_view Headword(std::string_view line);

}  // namespace trovik

#pragma once
// The order of the dictionary file, which the prefix lookup's binary search relies on and
// the importer writes.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trovik {

/// A line's sort key: NormalizeKey of its headword, or "" for a line without a headword
/// (such lines sort first).
///
///     SortKey("Cat's-eye  n. stone") == "catseye"; SortKey("  no headword") == ""
std::string SortKey(std::string_view line);

/// Whether key `a` sorts before key `b`: byte by byte on unsigned codes, a proper prefix
/// first.
///
///     KeyBefore("cat", "catalogue"); KeyBefore("zoo", "\xE0")  // Cyrillic after Latin
bool KeyBefore(std::string_view a, std::string_view b);

/// Puts lines (std::string or std::string_view) into the dictionary's order; lines of
/// equal keys keep their order.
template <class Line>
void SortIntoDictionaryOrder(std::vector<Line>& lines) {
  std::vector<std::pair<std::string, Line>> keyed;
  keyed.reserve(lines.size());
  for (Line& line : lines) {
    std::string key = SortKey(line);
    keyed.emplace_back(std::move(key), std::move(line));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return KeyBefore(a.first, b.first); });
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = std::move(keyed[i].second);
}

}  // namespace trovik

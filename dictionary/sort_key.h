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

/// The place of a headword among those of an equal key: 0 for the key itself, the plain
/// lower-case spelling ("may", "well"); 1 for other lower-case spellings ("we'll", "-time");
/// 2 for spellings with capitals ("May", "'Em"). The file puts the plain spelling first,
/// so the prefix lookup lands on the word as typed.
int SpellingRank(std::string_view headword);

/// What a line sorts by: its key (SortKey), then SpellingRank, then the headword's bytes,
/// all compared as unsigned codes (KeyBefore).
///
///     "well  ..." < "we'll  ..." < "Well  ..." < "wellbeing  ..."
struct LineOrder {
  std::string key;
  int spelling;
  std::string_view headword;

  explicit LineOrder(std::string_view line);
  bool operator<(const LineOrder& other) const;
};

/// Puts lines (std::string or std::string_view) into the dictionary's order (LineOrder);
/// lines of equal headwords keep their order.
template <class Line>
void SortIntoDictionaryOrder(std::vector<Line>& lines) {
  std::vector<std::pair<LineOrder, std::size_t>> order;
  order.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) order.emplace_back(LineOrder(lines[i]), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Line> sorted;
  sorted.reserve(lines.size());
  for (const auto& entry : order) sorted.push_back(std::move(lines[entry.second]));
  lines = std::move(sorted);
}

}  // namespace trovik

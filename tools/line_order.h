#pragma once
// The order of the dictionary's lines: by the normalised headword, which the prefix
// lookup's binary search needs, and among lines of equal keys the plain spelling first, so
// the search lands on the word as typed ("well" before "we'll", "may" before "May").

#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// The place of a headword among those of an equal key: 0 for the key itself, the plain
/// lower-case spelling ("may", "well"); 1 for other lower-case spellings ("we'll", "-time");
/// 2 for spellings with capitals ("May", "'Em").
int SpellingRank(std::string_view headword);

/// What a line sorts by: its key (NormalizeKey of the headword), then SpellingRank, then
/// the headword's bytes, all compared as unsigned Windows-1251 codes.
///
///     "well  ..." < "we'll  ..." < "Well  ..." < "wellbeing  ..."
struct LineOrder {
  std::string key;
  int spelling;
  std::string_view headword;

  explicit LineOrder(std::string_view line);
  bool operator<(const LineOrder& other) const;
};

/// Puts lines into the dictionary's order; lines of equal headwords keep their order.
void SortIntoDictionaryOrder(std::vector<std::string>& lines);

}  // namespace trovik

/*
 * Sorts dictionary lines by a tuple of normalised key, spelling rank and headword bytes; each
 * LineOrder keeps a view into its line's headword, so the line must outlive it.
 */
#include "line_order.h"

#include <algorithm>
#include <tuple>

#include "cp1251.h"
#include "text_rules.h"

namespace trovik {

int SpellingRank(std::string_view headword) {
  const std::string lower = LowerCp1251(headword);
  // Any byte that lowering changes marks a capital, which ranks 2 before the key is looked at:
  // "May" gets 2.
  if (lower != headword) return 2;
  return NormalizeKey(headword) == headword ? 0 : 1;
}

LineOrder::LineOrder(std::string_view line)
    : key(NormalizeKey(Headword(line))), spelling(SpellingRank(Headword(line))), headword(Headword(line)) {}

bool LineOrder::operator<(const LineOrder& other) const {
  // std::string and std::string_view compare their bytes as unsigned codes.
  return std::tie(key, spelling, headword) < std::tie(other.key, other.spelling, other.headword);
}

void SortIntoDictionaryOrder(std::vector<std::string>& lines) {
  std::vector<std::pair<LineOrder, std::size_t>> order;
  order.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) order.emplace_back(LineOrder(lines[i]), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  // The moves come only after sorting is done, since the LineOrder views compared there point into
  // these strings.
  for (const auto& [o, i] : order) sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}

}  // namespace trovik

#include "sort_key.h"

#include "cp1251.h"
#include "text_rules.h"

namespace trovik {

std::string SortKey(std::string_view line) { return NormalizeKey(Headword(line)); }

bool KeyBefore(std::string_view a, std::string_view b) {
  // The standard comparison of char strings compares as unsigned char, a proper prefix first.
  return a.compare(b) < 0;
}

int SpellingRank(std::string_view headword) {
  if (LowerCp1251(headword) != headword) return 2;
  return NormalizeKey(headword) == headword ? 0 : 1;
}

LineOrder::LineOrder(std::string_view line)
    : key(SortKey(line)), spelling(SpellingRank(Headword(line))), headword(Headword(line)) {}

bool LineOrder::operator<(const LineOrder& other) const {
  if (key != other.key) return KeyBefore(key, other.key);
  if (spelling != other.spelling) return spelling < other.spelling;
  return KeyBefore(headword, other.headword);
}

}  // namespace trovik

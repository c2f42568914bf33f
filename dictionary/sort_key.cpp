#include "sort_key.h"

#include "text_rules.h"

namespace trovik {

std::string SortKey(std::string_view line) { return NormalizeKey(Headword(line)); }

bool KeyBefore(std::string_view a, std::string_view b) {
  // The standard comparison of char strings compares as unsigned char, a proper prefix first.
  return a.compare(b) < 0;
}

}  // namespace trovik

#include "find_in_item.h"

#include <vector>

#include "cp1251.h"
#include "markup.h"

namespace trovik {
namespace {

/// Knuth–Morris–Pratt failure table: fail[k] is the length of the longest proper
/// border of pattern[0..k].
std::vector<std::size_t> BorderTable(std::string_view pattern) {
  std::vector<std::size_t> fail(pattern.size(), 0);
  for (std::size_t k = 1, len = 0; k < pattern.size(); ++k) {
    while (len > 0 && pattern[k] != pattern[len]) len = fail[len - 1];
    if (pattern[k] == pattern[len]) ++len;
    fail[k] = len;
  }
  return fail;
}

}  // namespace

// Marking an occurrence and searching again right behind its closing mark is the same as
// searching the unmarked text on from the occurrence's end; so one scan of the upper-case
// text with the matcher restarted after each hit finds them all, in linear time.
std::string MarkOccurrences(std::string_view plainText, std::string_view searchText) {
  if (searchText.empty() || searchText.size() > plainText.size()) return std::string(plainText);
  const std::string upper = UpperCp1251(plainText);
  const std::string query = UpperCp1251(searchText);
  const std::vector<std::size_t> fail = BorderTable(query);
  const std::size_t n = query.size();

  std::string out;
  std::size_t copied = 0;   // characters of plainText already in out
  std::size_t matched = 0;  // length of the query prefix matched so far
  for (std::size_t k = 0; k < upper.size(); ++k) {
    while (matched > 0 && upper[k] != query[matched]) matched = fail[matched - 1];
    if (upper[k] == query[matched]) ++matched;
    if (matched < n) continue;
    const std::size_t start = k + 1 - n;
    if (out.empty()) out.reserve(plainText.size() + plainText.size() / 4);
    out.append(plainText.substr(copied, start - copied));
    out += {kAccentMarker, kBoldMarker};
    out.append(plainText.substr(start, n));  // the occurrence in its own letter case
    out += {kBoldMarker, kAccentMarker};
    copied = k + 1;
    matched = 0;  // occurrences do not overlap
  }
  out.append(plainText.substr(copied));
  return out;
}

}  // namespace trovik

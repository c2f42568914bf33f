#pragma once
// A dictionary of realistic shape for benchmarks: sorted lines of
// "headword  [transcription] article" averaging ~125 bytes, like the shipped one.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text_rules.h"

namespace trovik::bench {

inline std::string GenerateDictionary(std::size_t lines, unsigned seed = 7) {
  std::mt19937 rng(seed);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto word = [&](int lo, int hi) {
    std::string w(static_cast<std::size_t>(pick(lo, hi)), 'a');
    for (char& c : w) c = static_cast<char>('a' + pick(0, 25));
    return w;
  };
  std::vector<std::pair<std::string, std::string>> entries;  // key, line
  entries.reserve(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    std::string head = word(3, 11);
    if (pick(0, 9) == 0) head += "-" + word(2, 6);
    if (pick(0, 20) == 0) head += " " + word(3, 8);
    std::string line = head + "  [" + word(3, 9) + "] _n. ";
    for (int sense = 1; line.size() < static_cast<std::size_t>(pick(90, 160)); ++sense)
      line += std::to_string(sense) + ") \xEA\xEE\xF8\xEA\xE0 " + word(2, 8) + "; " + word(4, 9) + ", ";
    entries.emplace_back(NormalizeKey(head), std::move(line));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [key, line] : entries) text += line + "\r\n";
  return text;
}

}  // namespace trovik::bench

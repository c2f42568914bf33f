/*
 * Builds a repeatable synthetic dictionary text for benchmarks: random lowercase headwords, some
 * hyphenated or two-word, each with a bracketed transcription and numbered senses. Lines are
 * sorted into dictionary order and joined with CRLF, and the same seed and count always give the
 * same text.
 */
#pragma once
// A dictionary of realistic shape for benchmarks: sorted lines of
// "headword  [transcription] article" averaging ~125 bytes, like the shipped one.

#include <random>
#include <string>
#include <vector>

#include "sort_key.h"

namespace trovik::bench {

inline std::string GenerateDictionary(std::size_t lines, unsigned seed = 7) {
  std::mt19937 rng(seed);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const auto word = [&](int lo, int hi) {
    std::string w(static_cast<std::size_t>(pick(lo, hi)), 'a');
    for (char& c : w) c = static_cast<char>('a' + pick(0, 25));
    return w;
  };
  std::vector<std::string> entries;
  entries.reserve(lines);
  for (std::size_t i = 0; i < lines; ++i) {
    std::string head = word(3, 11);
    if (pick(0, 9) == 0) head += "-" + word(2, 6);
    if (pick(0, 20) == 0) head += " " + word(3, 8);
    std::string line = head + "  [" + word(3, 9) + "] _n. ";
    // The length limit is drawn afresh (90..160) at every check, so a line ends after the first
    // sense that takes it past that check's draw.
    for (int sense = 1; line.size() < static_cast<std::size_t>(pick(90, 160)); ++sense)
      line += std::to_string(sense) + ") \xEA\xEE\xF8\xEA\xE0 " + word(2, 8) + "; " + word(4, 9) + ", ";
    entries.push_back(std::move(line));
  }
  SortIntoDictionaryOrder(entries);
  std::string text;
  for (const std::string& line : entries) text += line + "\r\n";
  return text;
}

}  // namespace trovik::bench

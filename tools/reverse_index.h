#pragma once
// Russian -> English lines generated from the English entries.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "entry_rebuild.h"

namespace trovik {

/// A Russian translation found in an English entry, with where it stands there.
struct TranslationItem {
  std::string text;      // Windows-1251, e.g. "кошка"
  int part = 0;          // homonym or part of speech: 0 for the first that translates anything
  int sense = 0;         // sense within its part: 0 for the part's first that translates anything
  int position = 0;      // 0 for the first translation of that sense
  bool labelled = false; // a usage label ("_разг.", "_ам.") stands before it in its sense or part
  bool example = false;  // the translation of a short example ("thanks спасибо"), not of the headword
  std::string english;   // for an example: its English ("thanks"); else empty
};

/// The translations of an entry: for each piece, the comma- and semicolon-separated
/// items before its first example (the first ";"-chunk holding Latin letters or "="),
/// without labels and parenthesised asides. Sub-senses count only when their parent
/// gave no example (otherwise they translate the example, not the headword). Then the
/// short examples of every piece whose Russian is a single item: up to three English
/// words and up to three Russian ones.
///
///     "`1)` _зоол. кот; кошка (домашняя); tom cat кот"
///       -> кот (0,0,0), кошка (0,0,1), кот (0,0,0, example "tom cat")
std::vector<TranslationItem> TranslationItems(const std::vector<Block>& blocks);

/// Collects translations entry by entry and writes one line per Russian item:
/// "кошка  cat; pussycat; drag", at most `kMaxWords` English words, the likeliest first.
/// A word ranks by what the dictionary tells of it: whether the item is the first
/// translation of the first sense of the word's entry (or of one of its parts of
/// speech), how early it stands otherwise, and how common the word is, which the size of
/// its entry shows. Translations of examples come after the translations of headwords.
///
/// An item spelt with "ё" also gets a line spelt with "е", so it is found either way;
/// when an item spelt with "е" is there too, the two make one line, each spelling's
/// words behind it in braces, the likelier first: "все  {всё} everything; all; {все} all".
class ReverseIndex {
 public:
  static constexpr std::size_t kMaxWords = 10;

  void Add(std::string_view headword, const std::vector<Block>& blocks);
  /// The lines, unsorted; `yoLines` receives how many of them are "е" spellings.
  std::vector<std::string> Lines(std::size_t& yoLines) const;

 private:
  struct Hit {
    double cost;          // lower ranks first
    std::size_t word;     // into words_
  };
  struct Ranked {
    std::string words;    // "cat; pussycat"
    double best;          // cost of the first word
  };
  std::size_t WordIndex(std::string_view word);
  Ranked RankedWords(std::vector<Hit> hits) const;

  std::vector<std::string> words_;  // headwords, then English of examples, by first sight
  std::unordered_map<std::string, std::size_t> wordIndex_;
  using Items = std::unordered_map<std::string, std::vector<Hit>>;
  Items items_;
  std::vector<const Items::value_type*> order_;  // items in first-seen order, for a stable result
};

}  // namespace trovik

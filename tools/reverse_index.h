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
  std::string text;   // Windows-1251, e.g. "кошка"
  int sense = 0;      // 0 for the entry's first piece that translates anything
  int position = 0;   // 0 for the first translation of that piece
};

/// The translations of an entry: for each piece, the comma- and semicolon-separated
/// items before its first example (the first ";"-chunk holding Latin letters or "="),
/// without labels and parenthesised asides. Sub-senses count only when their parent
/// gave no example (otherwise they translate the example, not the headword).
///
///     "`1)` _зоол. кот; кошка (домашняя); tom cat кот" -> кот (0,0), кошка (0,1)
std::vector<TranslationItem> TranslationItems(const std::vector<Block>& blocks);

/// Collects translations entry by entry and writes one line per Russian item:
/// "кошка  cat; drag; pussycat", English headwords ranked by where the item stood in their
/// entries (first sense first; within a sense the first two translations alike, then later
/// ones), then shorter headwords, then source order; at most `kMaxWords`.
/// An item spelt with "ё" also gets a line spelt with "е" ("еж  {ёж} hedgehog"), so it is
/// found either way.
class ReverseIndex {
 public:
  static constexpr std::size_t kMaxWords = 10;

  void Add(std::string_view headword, const std::vector<Block>& blocks);
  /// The lines, unsorted; `yoLines` receives how many of them are "е" spellings.
  std::vector<std::string> Lines(std::size_t& yoLines) const;

 private:
  struct Hit {
    int sense, position;
    std::size_t entry;
  };
  std::vector<std::string> headwords_;  // by entry order
  using Items = std::unordered_map<std::string, std::vector<Hit>>;
  Items items_ = Items(1 << 17);
  std::vector<const Items::value_type*> order_;  // items in first-seen order, for a stable result
};

}  // namespace trovik

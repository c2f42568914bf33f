#include "reverse_index.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "cp1251.h"
#include "english_phrase.h"
#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Drops "(...)", "{...}" and "[...]" asides and "_label." / "_label " labels.
std::string StripAsides(std::string_view text) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (OpensBracket(c)) {
      ++depth;
    } else if (ClosesBracket(c) && depth > 0) {
      --depth;
    } else if (depth == 0 && c == kLabelStart) {
      while (i + 1 < text.size() && text[i + 1] != ' ' && text[i] != '.') ++i;
    } else if (depth == 0 && !(c == ' ' && !out.empty() && out.back() == ' ')) {
      out += c;  // spaces left around a removed aside collapse
    }
  }
  return out;
}

// Splits at `sep` outside brackets.
std::vector<std::string_view> SplitOutside(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (OpensBracket(c)) ++depth;
    if (ClosesBracket(c) && depth > 0) --depth;
    if (c == sep && depth == 0) {
      parts.push_back(text.substr(from, i - from));
      from = i + 1;
    }
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A Russian word or phrase fit to be a headword: Cyrillic letters, spaces, "-" and the
// "." of abbreviations such as "кого-л.", starting with a letter, short enough to read.
bool IsRussianItem(std::string_view item) {
  if (item.empty() || item.size() > 40 || !IsRussianLetter(item[0])) return false;
  return std::all_of(item.begin(), item.end(), [](char c) { return IsRussianLetter(c) || c == ' ' || c == '-' || c == '.'; });
}

bool HasYo(std::string_view text) { return text.find_first_of("\xB8\xA8") != std::string_view::npos; }

// A label in Russian ("_разг.", "_ам.", "_мор."): a usage of a style, a region or a field,
// unlike the grammatical ones in Latin ("_n.", "_pl.").
bool HasUsageLabel(std::string_view text) {
  for (std::size_t p = text.find(kLabelStart); p != std::string_view::npos && p + 1 < text.size();
       p = text.find(kLabelStart, p + 1))
    if (IsRussianLetter(text[p + 1])) return true;
  return false;
}

// Russian text followed by a transcription: "_поэт. часто [waɪnd]" notes how the word is
// said, it does not translate it.
bool IsPronunciationNote(std::string_view text) {
  int depth = 0;
  bool russian = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == kAsideOpen) ++depth;
    else if ((c == ')' || c == kAsideClose) && depth > 0) --depth;
    else if (depth == 0 && c == kTranscriptionOpen) return russian;
    else if (depth == 0 && c == kLabelStart) i = std::min(text.find_first_of(". ", i), text.size());
    else if (depth == 0) russian = russian || IsRussianLetter(c);
  }
  return false;
}

// An item as it stands in the text: trimmed, without a closing "!" or "?".
std::string_view ItemText(std::string_view text) {
  std::string_view item = Trim(text);
  while (!item.empty() && (item.back() == '!' || item.back() == '?')) item = Trim(item.substr(0, item.size() - 1));
  return item;
}

std::size_t WordCount(std::string_view text) {
  return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

// Plain English words: letters, single spaces, "-" and "'".
bool IsEnglishWords(std::string_view text) {
  return !text.empty() && IsLatinLetter(text[0]) &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return IsLatinLetter(c) || c == ' ' || c == '-' || c == '\'';
         });
}

// How much each thing the dictionary tells of a word weighs in its rank (see Add).
constexpr double kSense = 2.0;     // per earlier sense of its part that translates something
constexpr double kPosition = 1.5;  // per earlier translation in the same sense
constexpr double kPart = 0.5;      // per earlier part of speech or homonym
constexpr double kLabelled = 2.0;  // a usage label stands before it: "_ам. осень"
constexpr double kExample = 20.0;  // the item translates an example, not the word
constexpr double kRepeat = 1.0;    // per further place of the item in the same entry
constexpr double kCommon = 0.75;   // per doubling of the entry's size

}  // namespace

std::vector<TranslationItem> TranslationItems(const std::vector<Block>& blocks) {
  std::vector<TranslationItem> items;
  int parts = 0;         // parts that translated something so far
  int part = -1;         // this part's index among them, -1 until it translates
  int senses = 0;        // senses of this part that translated something
  bool partLabelled = false;
  bool parentHadExample = false;
  for (const Block& block : blocks) {
    if (block.kind == BlockKind::Homonym || block.kind == BlockKind::PartOfSpeech) {
      part = -1;
      senses = 0;
      partLabelled = HasUsageLabel(block.text);
    }
    const bool sub = block.kind == BlockKind::SubSense;
    if (sub && parentHadExample) continue;
    bool example = false;
    bool labelled = partLabelled;
    int position = 0;
    for (std::string_view chunk : SplitOutside(block.text, ';')) {
      const std::string plain = StripAsides(chunk);
      if (std::any_of(plain.begin(), plain.end(), [](char c) { return IsLatinLetter(c) || c == '='; })) {
        example = true;
        break;
      }
      labelled = labelled || HasUsageLabel(chunk);
      for (std::string_view raw : SplitOutside(chunk, ',')) {
        if (IsPronunciationNote(raw)) continue;
        const std::string plainItem = StripAsides(raw);
        const std::string_view item = ItemText(plainItem);
        if (!IsRussianItem(item)) continue;
        if (part < 0) part = parts++;
        items.push_back({std::string(item), part, senses, position++, labelled, false, {}});
      }
    }
    if (!sub) parentHadExample = example;
    if (position > 0) ++senses;
  }
  // Short examples, wherever they stand: "thanks спасибо".
  for (const Block& block : blocks) {
    for (const Chunk& c : ChunksOf(block.text)) {
      if (!c.translated) continue;
      std::string_view english = Trim(std::string_view(block.text).substr(c.phraseBegin, c.englishEnd - c.phraseBegin));
      while (!english.empty() && (english.back() == '!' || english.back() == '?')) english.remove_suffix(1);
      const std::string russian = StripAsides(std::string_view(block.text).substr(c.englishEnd, c.end - c.englishEnd));
      const std::string_view item = ItemText(russian);
      if (WordCount(english) > 3 || !IsEnglishWords(english) || WordCount(item) > 3 || !IsRussianItem(item)) continue;
      items.push_back({std::string(item), parts, 0, 0, false, true, std::string(english)});
    }
  }
  return items;
}

void ReverseIndex::Add(std::string_view headword, const std::vector<Block>& blocks) {
  std::size_t size = 0;
  for (const Block& b : blocks) size += b.text.size() + 1;
  // A bigger entry is a commoner word: "work" has 13,000 characters, "lucubrate" 60.
  const double common = std::log2(static_cast<double>(size) + 16);
  const std::size_t head = WordIndex(headword);
  for (TranslationItem& item : TranslationItems(blocks)) {
    const double where = kSense * std::min(item.sense, 6) + kPosition * std::min(item.position, 6) +
                         kPart * std::min(item.part, 3) + (item.labelled ? kLabelled : 0.0) +
                         (item.example ? kExample : 0.0);
    auto [it, fresh] = items_.try_emplace(std::move(item.text));
    if (fresh) order_.push_back(&*it);
    it->second.push_back({where - kCommon * common, item.example ? WordIndex(item.english) : head});
  }
}

std::size_t ReverseIndex::WordIndex(std::string_view word) {
  auto [it, fresh] = wordIndex_.try_emplace(std::string(word), words_.size());
  if (fresh) words_.emplace_back(word);
  return it->second;
}

ReverseIndex::Ranked ReverseIndex::RankedWords(std::vector<Hit> hits) const {
  // A word costs what its best place costs, less a little for each further place: "кошка"
  // stands twice in "cat". Hits of a word come together once sorted by word.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.word < b.word; });
  std::vector<Hit> words;
  for (std::size_t i = 0; i < hits.size();) {
    Hit best = hits[i];
    std::size_t j = i + 1;
    for (; j < hits.size() && hits[j].word == best.word; ++j) best.cost = std::min(best.cost, hits[j].cost);
    best.cost -= kRepeat * static_cast<double>(std::min<std::size_t>(j - i - 1, 3));
    words.push_back(best);
    i = j;
  }
  // Equal costs keep the order in which the words were first seen.
  std::stable_sort(words.begin(), words.end(), [](const Hit& a, const Hit& b) { return a.cost < b.cost; });
  Ranked ranked{{}, words.empty() ? 0.0 : words.front().cost};
  for (std::size_t i = 0; i < words.size() && i < kMaxWords; ++i) {
    if (i > 0) ranked.words += "; ";
    ranked.words += words_[words[i].word];
  }
  return ranked;
}

std::vector<std::string> ReverseIndex::Lines(std::size_t& yoLines) const {
  // The items spelt with "ё", by their spelling with "е": "все" -> {"всё"}.
  std::unordered_map<std::string, std::vector<const Items::value_type*>> withYo;
  for (const Items::value_type* item : order_)
    if (HasYo(item->first)) withYo[WithoutYo(item->first)].push_back(item);

  std::vector<std::string> lines;
  lines.reserve(order_.size() + withYo.size());
  yoLines = 0;
  // The line of a spelling with "е": its own words, and those of each spelling with "ё"
  // behind it in braces, the likelier first; its own spelling needs none when first.
  auto addPlainLine = [&](const std::string& plain, const Items::value_type* own,
                          const std::vector<const Items::value_type*>& yos) {
    const std::string* ownSpelling = own ? &own->first : nullptr;
    std::vector<std::pair<const std::string*, Ranked>> segments;
    if (own) segments.emplace_back(ownSpelling, RankedWords(own->second));
    for (const Items::value_type* yo : yos) segments.emplace_back(&yo->first, RankedWords(yo->second));
    std::stable_sort(segments.begin(), segments.end(), [](const auto& a, const auto& b) { return a.second.best < b.second.best; });
    std::string line = plain + " ";
    for (std::size_t i = 0; i < segments.size(); ++i) {
      line += i == 0 ? " " : "; ";
      if (i > 0 || segments[i].first != ownSpelling) line += "{" + *segments[i].first + "} ";
      line += segments[i].second.words;
    }
    lines.push_back(std::move(line));
  };
  static const std::vector<const Items::value_type*> kNone;
  for (const Items::value_type* item : order_) {
    if (!HasYo(item->first)) {
      const auto yos = withYo.find(item->first);
      addPlainLine(item->first, item, yos == withYo.end() ? kNone : yos->second);
      continue;
    }
    lines.push_back(item->first + "  " + RankedWords(item->second).words);
    // The "е" spelling's line, once, unless that spelling is an item of its own.
    const std::string plain = WithoutYo(item->first);
    const auto& yos = withYo.at(plain);
    if (yos.front() == item && items_.find(plain) == items_.end()) {
      addPlainLine(plain, nullptr, yos);
      ++yoLines;
    }
  }
  return lines;
}

}  // namespace trovik

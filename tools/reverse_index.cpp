#include "reverse_index.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {

bool IsCyrillicByte(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }
bool IsLatinByte(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Opens(char c) { return c == '(' || c == kAsideOpen || c == kTranscriptionOpen; }
bool Closes(char c) { return c == ')' || c == kAsideClose || c == kTranscriptionClose; }

// Drops "(...)", "{...}" and "[...]" asides and "_label." / "_label " labels.
std::string StripAsides(std::string_view text) {
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (Opens(c)) {
      ++depth;
    } else if (Closes(c) && depth > 0) {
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
    if (Opens(c)) ++depth;
    if (Closes(c) && depth > 0) --depth;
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
  if (item.empty() || item.size() > 40 || !IsCyrillicByte(static_cast<unsigned char>(item[0]))) return false;
  return std::all_of(item.begin(), item.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return IsCyrillicByte(c) || c == ' ' || c == '-' || c == '.';
  });
}

std::string WithoutYo(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\xB8') c = '\xE5';  // ё -> е
    if (c == '\xA8') c = '\xC5';  // Ё -> Е
  }
  return out;
}

}  // namespace

std::vector<TranslationItem> TranslationItems(const std::vector<Block>& blocks) {
  std::vector<TranslationItem> items;
  int sense = 0;
  bool parentHadExample = false;
  for (const Block& block : blocks) {
    const bool sub = block.kind == BlockKind::SubSense;
    if (sub && parentHadExample) continue;
    bool example = false;
    int position = 0;
    for (std::string_view chunk : SplitOutside(block.text, ';')) {
      const std::string plain = StripAsides(chunk);
      if (std::any_of(plain.begin(), plain.end(), [](char c) { return IsLatinByte(static_cast<unsigned char>(c)) || c == '='; })) {
        example = true;
        break;
      }
      for (std::string_view part : SplitOutside(plain, ',')) {
        std::string_view item = Trim(part);
        while (!item.empty() && (item.back() == '!' || item.back() == '?')) item = Trim(item.substr(0, item.size() - 1));
        if (IsRussianItem(item)) items.push_back({std::string(item), sense, position++});
      }
    }
    if (!sub) parentHadExample = example;
    if (position > 0) ++sense;
  }
  return items;
}

void ReverseIndex::Add(std::string_view headword, const std::vector<Block>& blocks) {
  const std::size_t entry = headwords_.size();
  headwords_.emplace_back(headword);
  for (TranslationItem& item : TranslationItems(blocks)) {
    auto [it, fresh] = items_.try_emplace(std::move(item.text));
    if (fresh) order_.push_back(&*it);
    it->second.push_back({item.sense, item.position, entry});
  }
}

std::vector<std::string> ReverseIndex::Lines(std::size_t& yoLines) const {
  std::vector<std::string> lines;
  lines.reserve(order_.size() + order_.size() / 8);
  yoLines = 0;
  for (const Items::value_type* entry : order_) {
    const std::string* item = &entry->first;
    std::vector<Hit> hits = entry->second;
    // The first two translations of a sense count alike ("кот; кошка"), and among equals
    // the shorter headword, usually the plainer word, comes first: cat before pussycat.
    auto rank = [this](const Hit& h) {
      return std::tuple(h.sense, std::max(h.position, 1), headwords_[h.entry].size(), h.entry);
    };
    std::sort(hits.begin(), hits.end(), [&](const Hit& a, const Hit& b) { return rank(a) < rank(b); });
    std::string words;
    std::unordered_set<std::string_view> seen;
    std::size_t count = 0;
    for (const Hit& hit : hits) {
      const std::string& word = headwords_[hit.entry];
      if (!seen.insert(word).second) continue;
      if (count++ == kMaxWords) break;
      if (!words.empty()) words += "; ";
      words += word;
    }
    lines.push_back(*item + "  " + words);
    if (item->find_first_of("\xB8\xA8") != std::string::npos) {
      lines.push_back(WithoutYo(*item) + "  {" + *item + "} " + words);
      ++yoLines;
    }
  }
  return lines;
}

}  // namespace trovik

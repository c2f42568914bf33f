#include "word_forms.h"

#include <algorithm>
#include <array>

#include "cp1251.h"
#include "forms_table.h"
#include "sort_key.h"
#include "text_rules.h"

namespace trovik {
namespace {

bool IsCyrillicByte(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }
bool IsLatinByte(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The labels of an English form that the article refers to its headword: "_p. от go".
constexpr std::array<std::string_view, 8> kFormLabels = {"p", "pl", "p-p", "pres-p", "comp", "sup", "obj", "pres"};

const std::string kFrom = "\xEE\xF2";   // от
const std::string kAnd = "\xE8";        // и
const std::string kVerb = "\xE3\xEB.";  // гл.

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// "_p." "(_comp." "_p.." -> true for a form label.
bool IsFormLabel(std::string_view word) {
  if (word.starts_with('(')) word.remove_prefix(1);
  if (!word.starts_with('_') || !word.ends_with('.')) return false;
  word.remove_prefix(1);
  while (word.ends_with('.')) word.remove_suffix(1);
  return std::find(kFormLabels.begin(), kFormLabels.end(), word) != kFormLabels.end();
}

// The English word a reference token begins with: "go", "mouse)" -> "mouse", "ax(e)" -> "ax".
std::string_view EnglishWord(std::string_view token) {
  std::size_t n = 0;
  while (n < token.size() && (IsLatinByte(static_cast<unsigned char>(token[n])) || token[n] == '-' || token[n] == '\''))
    ++n;
  return n > 0 && IsLatinByte(static_cast<unsigned char>(token[0])) ? token.substr(0, n) : std::string_view{};
}

// A homonym or sense number after a reference: "1", "II,", "2,".
bool IsNumbering(std::string_view token) {
  while (token.ends_with(',') || token.ends_with(';') || token.ends_with(')')) token.remove_suffix(1);
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == 'I' || c == 'V' || c == 'X';
  });
}

// The stem of an English word whose ending doubled its last consonant ("stopped" -> "stop",
// "biggest" -> "big"): Hunspell's English affixes cannot double, so such words are roots of
// their own there, with nothing that leads to their stem. "" when the word has no such ending.
std::string UndoubledStem(std::string_view key) {
  for (std::string_view ending : {"ing", "ed", "er", "est"}) {
    if (key.size() < ending.size() + 4 || !key.ends_with(ending)) continue;
    const std::string_view stem = key.substr(0, key.size() - ending.size());
    const char c = stem.back();
    if (c == stem[stem.size() - 2] && IsLatinByte(static_cast<unsigned char>(c)) &&
        std::string_view("aeiou").find(c) == std::string_view::npos)
      return std::string(stem.substr(0, stem.size() - 1));
  }
  return {};
}

// The article's text with the renderer's markers dropped and line breaks as spaces, so a
// reference reads the same however the article is set.
std::string PlainArticle(std::string_view article) {
  std::string plain;
  for (char c : article) {
    if (c == '`' || c == '\\' || c == '@') continue;
    plain += c == '|' ? ' ' : c;
  }
  return plain;
}

}  // namespace

std::uint32_t Commonness(std::string_view line) {
  const std::string_view head = Headword(line);
  const std::size_t size = std::min<std::size_t>(line.size() - head.size(), 0xFFFF);
  if (head.empty() || !IsCyrillicByte(static_cast<unsigned char>(head[0]))) return static_cast<std::uint32_t>(size);
  const std::size_t words = static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) + 1;
  return static_cast<std::uint32_t>(std::min<std::size_t>(words, 0xFFFF) << 16 | size);
}

WordForms::WordForms(const std::vector<std::string>& lines) {
  ids_.reserve(lines.size());
  for (const std::string& line : lines) {
    const std::string_view head = Headword(line);
    if (head.empty()) continue;
    const auto [it, fresh] = ids_.try_emplace(NormalizeKey(head), static_cast<std::uint32_t>(keys_.size()));
    if (fresh) {
      keys_.push_back(it->first);
      weights_.push_back(0);
    }
    weights_[it->second] = std::max(weights_[it->second], Commonness(line));
  }
}

std::uint32_t WordForms::HeadwordId(std::string_view key) const {
  const auto it = ids_.find(key);
  return it == ids_.end() ? kNone : it->second;
}

void WordForms::Add(std::string form, std::uint32_t base, bool referred) {
  if (form.empty() || base == kNone || WithoutYo(form) == WithoutYo(keys_[base])) return;
  // Russian is mostly typed without "ё": its forms are found under "е" too.
  if (form.find_first_of("\xB8\xA8") != std::string::npos) pairs_.push_back({WithoutYo(form), base, referred});
  pairs_.push_back({std::move(form), base, referred});
}

std::size_t WordForms::Merge(std::size_t settled) {
  // Forms in the dictionary's order, so the engine finds them by the same binary search.
  const auto before = [](const Pair& a, const Pair& b) {
    if (a.form != b.form) return KeyBefore(a.form, b.form);
    return a.base != b.base ? a.base < b.base : a.referred > b.referred;
  };
  const auto middle = pairs_.begin() + static_cast<std::ptrdiff_t>(settled);
  std::sort(middle, pairs_.end(), before);
  std::inplace_merge(pairs_.begin(), middle, pairs_.end(), before);
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end(),
                           [](const Pair& a, const Pair& b) { return a.form == b.form && a.base == b.base; }),
               pairs_.end());
  return pairs_.size() - settled;
}

std::size_t WordForms::AddHunspell(const HunspellAffixes& affixes, std::string_view dicText) {
  const std::size_t settled = pairs_.size();
  std::vector<std::string> forms;
  affixes.ForEachRoot(dicText, [&](const HunspellRoot& root) {
    // A root of one letter ("w/DNXTGVJ") makes words of its own ("wing", "west"), no forms.
    if (!affixes.IsWord(root) || root.word.size() < 2) return;
    const std::string key = NormalizeKey(root.word);
    std::uint32_t base = HeadwordId(key);
    if (base == kNone && key.find_first_of("\xB8\xA8") != std::string::npos) base = HeadwordId(WithoutYo(key));
    forms.clear();
    if (base == kNone) {
      const std::string stem = UndoubledStem(key);
      if (stem.empty() || (base = HeadwordId(stem)) == kNone) return;
      forms.push_back(root.word);  // "stopped" is itself a form of "stop"
    }
    affixes.Expand(root, forms);
    for (const std::string& form : forms) Add(NormalizeKey(form), base, false);
  });
  return Merge(settled);
}

std::size_t WordForms::AddCrossReferences(const std::vector<std::string>& lines) {
  const std::size_t settled = pairs_.size();
  // The line's headword is a form of the word it refers to.
  const auto refer = [&](const std::string& form, std::string_view word) {
    if (!word.empty()) Add(form, HeadwordId(NormalizeKey(word)), true);
  };
  for (const std::string& line : lines) {
    const std::string_view head = Headword(line);
    if (head.empty() || !IsLatinByte(static_cast<unsigned char>(head[0]))) continue;
    const std::string key = NormalizeKey(head);
    const std::string article = PlainArticle(std::string_view(line).substr(head.size()));
    const std::vector<std::string_view> w = Words(article);
    for (std::size_t i = 1; i + 1 < w.size(); ++i) {
      if (w[i] == kFrom && IsFormLabel(w[i - 1])) {
        // "от much 1 и many 1": a word, its numbering, then maybe "и" and another word.
        std::size_t j = i + 1;
        refer(key, EnglishWord(w[j++]));
        while (j < w.size() && IsNumbering(w[j])) ++j;
        if (j + 1 < w.size() && w[j] == kAnd) refer(key, EnglishWord(w[j + 1]));
      } else if (w[i] == "to" && w[i - 1] == kVerb) {
        refer(key, EnglishWord(w[i + 1]));  // "прошедшее время ед. ч. гл. to be"
      } else if (w[i - 1] == "(_pl.") {
        // A plural written out in full, "(_pl. admen)", shares the headword's beginning;
        // "(_pl. -os)" and "(_pl. os)" give only an ending.
        const std::string_view rest = std::string_view(article).substr(static_cast<std::size_t>(w[i].data() - article.data()));
        const std::string_view item = Trim(rest.substr(0, rest.find_first_of(",[)")));
        const bool plain = std::all_of(item.begin(), item.end(), [](char c) {
          return IsLatinByte(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'';
        });
        if (plain && item.size() >= 3 && LowerCp1251(item.substr(0, 2)) == LowerCp1251(head.substr(0, 2)))
          Add(NormalizeKey(item), HeadwordId(key), true);
      }
    }
  }
  return Merge(settled);
}

std::vector<std::string> WordForms::TableLines() const {
  // Each form's headwords: those the dictionary refers to first, then the more common.
  const auto first = [this](const Pair* a, const Pair* b) {
    if (a->referred != b->referred) return a->referred;
    if (weights_[a->base] != weights_[b->base]) return weights_[a->base] > weights_[b->base];
    return keys_[a->base] < keys_[b->base];
  };
  std::vector<std::string> lines;
  std::vector<const Pair*> bases;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    bases.push_back(&pairs_[i]);
    if (i + 1 < pairs_.size() && pairs_[i + 1].form == pairs_[i].form) continue;
    std::sort(bases.begin(), bases.end(), first);
    std::string line = pairs_[i].form;
    for (const Pair* p : bases) line.append(1, '\t').append(keys_[p->base]);
    lines.push_back(std::move(line));
    bases.clear();
  }
  return lines;
}

std::size_t WordForms::BaseCount() const {
  std::vector<bool> used(keys_.size());
  for (const Pair& p : pairs_) used[p.base] = true;
  return static_cast<std::size_t>(std::count(used.begin(), used.end(), true));
}

std::vector<SpellingEntry> WordForms::SpellingEntries() const {
  std::vector<SpellingEntry> entries;
  entries.reserve(keys_.size());
  for (std::size_t id = 0; id < keys_.size(); ++id) entries.push_back({std::string(keys_[id]), weights_[id]});
  return entries;
}

std::vector<std::string> WordForms::Problems(const std::vector<std::string>& tableLines) const {
  std::vector<std::string> problems;
  const auto problem = [&](const std::string& line, const char* what) {
    if (problems.size() < 10) problems.push_back("\"" + line + "\": " + what);
  };
  for (std::size_t i = 0; i < tableLines.size(); ++i) {
    const std::string& line = tableLines[i];
    const std::string_view form = FormOfLine(line);
    if (i > 0 && !KeyBefore(FormOfLine(tableLines[i - 1]), form)) problem(line, "out of order or repeated");
    const std::vector<std::string_view> bases = FormBases(line, form);
    if (form.empty() || bases.empty()) problem(line, "a form without a headword");
    for (std::string_view base : bases) {
      if (HeadwordId(base) == kNone) problem(line, "a headword that is none");
      if (base == form) problem(line, "a form equal to its headword");
    }
  }
  return problems;
}

}  // namespace trovik

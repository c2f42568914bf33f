#include "text_search.h"

#include <algorithm>

#include "cp1251.h"
#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {

constexpr unsigned char kSmallYo = 0xB8, kSmallYe = 0xE5;

// Each byte as the text search compares it: lower case, "ё" as "е", every blank a space.
struct FoldTable {
  std::array<unsigned char, 256> to{};
  constexpr FoldTable() {
    for (int i = 0; i < 256; ++i) to[i] = detail::kCase.lower[i];
    to[kSmallYo] = to[0xA8] = kSmallYe;  // ё, Ё
    for (int i = 1; i <= 0x20; ++i) to[i] = ' ';
  }
};
constexpr FoldTable kFold;

unsigned char Fold(char c) { return kFold.to[static_cast<unsigned char>(c)]; }

// Letters (every character with a case), digits, "-" and "'" make words.
bool IsWordChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return detail::kCase.lower[b] != detail::kCase.upper[b] || (c >= '0' && c <= '9') || c == '-' || c == '\'';
}

struct Found {
  bool ownWord;
  std::size_t at;             // where the phrase stands in the article
  std::size_t articleLength;
  std::int32_t line;
};

bool Before(const Found& a, const Found& b) {
  if (a.ownWord != b.ownWord) return a.ownWord;
  if (a.at != b.at) return a.at < b.at;
  if (a.articleLength != b.articleLength) return a.articleLength < b.articleLength;
  return a.line < b.line;
}

// The keys of a phrase's words, as headwords are compared: "sixes", "and", "sevens".
std::vector<std::string> WordKeys(std::string_view phrase) {
  std::vector<std::string> keys;
  std::size_t start = 0;
  while (start <= phrase.size()) {
    const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
    if (std::string key = NormalizeKey(phrase.substr(start, end - start)); !key.empty())
      keys.push_back(std::move(key));
    start = end + 1;
  }
  return keys;
}

}  // namespace

std::string TextPhrase(std::string_view text) {
  std::string phrase;
  phrase.reserve(std::min<std::size_t>(text.size(), 4096));
  for (char c : Trim(text)) {
    const unsigned char f = Fold(c);
    if (f == ' ' && !phrase.empty() && phrase.back() == ' ') continue;
    phrase += static_cast<char>(f);
  }
  return phrase;
}

PhraseFinder::PhraseFinder(std::string_view text) : phrase_(TextPhrase(text)) {
  if (Empty()) return;
  const std::size_t m = phrase_.size();
  // Horspool over the folded text: the shift of a raw byte is that of its folded byte.
  std::array<std::size_t, 256> folded;
  folded.fill(m);
  for (std::size_t j = 0; j + 1 < m; ++j) folded[static_cast<unsigned char>(phrase_[j])] = m - 1 - j;
  for (int b = 0; b < 256; ++b) shift_[static_cast<std::size_t>(b)] = folded[kFold.to[static_cast<std::size_t>(b)]];
  boundedStart_ = IsWordChar(phrase_.front());
  boundedEnd_ = IsWordChar(phrase_.back());
}

std::size_t PhraseFinder::FindIn(std::string_view text, std::size_t from) const {
  const std::size_t m = phrase_.size();
  if (Empty() || from > text.size() || text.size() - from < m) return std::string_view::npos;
  const unsigned char last = static_cast<unsigned char>(phrase_[m - 1]);
  const std::size_t end = text.size() - m;  // the last place an occurrence can start
  for (std::size_t i = from; i <= end;) {
    const char tail = text[i + m - 1];
    if (Fold(tail) == last) {
      std::size_t j = m - 1;
      while (j > 0 && Fold(text[i + j - 1]) == static_cast<unsigned char>(phrase_[j - 1])) --j;
      if (j == 0 && !(boundedStart_ && i > 0 && IsWordChar(text[i - 1])) &&
          !(boundedEnd_ && i + m < text.size() && IsWordChar(text[i + m])))
        return i;
    }
    i += shift_[static_cast<unsigned char>(tail)];
  }
  return std::string_view::npos;
}

std::vector<std::int32_t> FindText(const Dictionary& dictionary, std::string_view text, std::size_t maxRows) {
  const PhraseFinder finder(text);
  if (finder.Empty() || maxRows == 0) return {};
  const std::vector<std::string> words = WordKeys(finder.Phrase());
  std::vector<Found> found;
  const std::size_t lines = std::min<std::size_t>(dictionary.size(), INT32_MAX);
  for (std::size_t i = 0; i < lines; ++i) {
    const std::string_view line = dictionary[i];
    const std::size_t gap = HeadwordGap(line);
    if (gap < 2) continue;  // no headword, nothing to list
    const std::string_view article = line.substr(gap + 1);
    const std::size_t at = finder.FindIn(article);
    if (at == std::string_view::npos) continue;
    const std::string head = NormalizeKey(WithoutYo(line.substr(0, gap - 1)));
    found.push_back({std::find(words.begin(), words.end(), head) != words.end(), at, article.size(),
                     static_cast<std::int32_t>(i)});
  }
  const std::size_t kept = std::min(maxRows, found.size());
  std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept), found.end(), Before);
  std::vector<std::int32_t> rows(kept);
  for (std::size_t r = 0; r < kept; ++r) rows[r] = found[r].line;
  return rows;
}

std::string MarkPhrase(std::string_view plainText, std::string_view text) {
  const PhraseFinder finder(text);
  const std::size_t n = finder.Phrase().size();
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = finder.FindIn(plainText); at != std::string_view::npos;
       at = finder.FindIn(plainText, at + n)) {
    out.append(plainText.substr(copied, at - copied));
    out += {kAccentMarker, kBoldMarker};
    out.append(plainText.substr(at, n));  // in its own letter case
    out += {kBoldMarker, kAccentMarker};
    copied = at + n;
  }
  out.append(plainText.substr(copied));
  return out;
}

}  // namespace trovik

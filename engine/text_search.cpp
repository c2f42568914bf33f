#include "text_search.h"

#include <algorithm>
#include <cstring>

#include "cp1251.h"
#include "markup.h"
#include "text_rules.h"

namespace trovik {
namespace {

constexpr unsigned char kSmallYo = 0xB8, kCapitalYo = 0xA8, kSmallYe = 0xE5;

// Each byte of a text as the text search compares it: lower case, "ё" as "е", every blank
// but a line end a space.
struct FoldTable {
  std::array<unsigned char, 256> to{};
  constexpr FoldTable() {
    for (int i = 0; i < 256; ++i) to[i] = detail::kCase.lower[i];
    to[kSmallYo] = to[kCapitalYo] = kSmallYe;
    for (int i = 1; i <= 0x20; ++i)
      if (i != '\r' && i != '\n') to[i] = ' ';
  }
};
constexpr FoldTable kFold;

unsigned char Fold(char c) { return kFold.to[static_cast<unsigned char>(c)]; }

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Letters (every character with a case), digits, "-" and "'" make words.
bool IsWordChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return detail::kCase.lower[b] != detail::kCase.upper[b] || (c >= '0' && c <= '9') || c == '-' || c == '\'';
}

// Sixteen bytes at a time, in the compiler's portable vectors (SSE2 on x86-64, NEON on ARM).
constexpr std::size_t kBlock = 16;
using Block = unsigned char __attribute__((vector_size(kBlock)));
using BlockMask = signed char __attribute__((vector_size(kBlock)));

Block Splat(unsigned char b) { return Block{} + b; }

bool Any(BlockMask m) {
  std::uint64_t half[2];
  std::memcpy(half, &m, sizeof half);
  return (half[0] | half[1]) != 0;
}

// How common a folded character is in English and Russian text, per mille (rounded); a
// character not listed counts as rare. The two rarest of a phrase are tested first.
struct Commonness {
  std::array<unsigned char, 256> of{};
  constexpr Commonness() {
    constexpr const char* kLatin = "etaoinshrdlcumwfgypbvkjxqz";
    constexpr unsigned char kLatinRate[] = {127, 91, 82, 75, 70, 67, 63, 61, 60, 43, 40, 28, 28,
                                            24,  24, 22, 20, 20, 19, 15, 10, 8,  2,  2,  1,  1};
    for (int i = 0; i < 26; ++i) of[static_cast<unsigned char>(kLatin[i])] = kLatinRate[i];
    // о е а и н т с р в л к м д п у я ы ь г з б ч й х ж ш ю ц щ э ф ъ
    constexpr unsigned char kCyrillic[] = {0xEE, 0xE5, 0xE0, 0xE8, 0xED, 0xF2, 0xF1, 0xF0, 0xE2, 0xEB, 0xEA,
                                           0xEC, 0xE4, 0xEF, 0xF3, 0xFF, 0xFB, 0xFC, 0xE3, 0xE7, 0xE1, 0xF7,
                                           0xE9, 0xF5, 0xE6, 0xF8, 0xFE, 0xF6, 0xF9, 0xFD, 0xF4, 0xFA};
    constexpr unsigned char kCyrillicRate[] = {110, 85, 80, 74, 67, 63, 55, 47, 45, 44, 35, 32, 30, 28, 26, 20,
                                               19,  17, 17, 16, 16, 14, 12, 10, 9,  7,  6,  5,  4,  3,  3,  1};
    for (int i = 0; i < 32; ++i) of[kCyrillic[i]] = kCyrillicRate[i];
    for (const char c : {' ', '.', ',', ';', ')'}) of[static_cast<unsigned char>(c)] = 255;
  }
};
constexpr Commonness kCommonness;

// A headword that is one of the phrase's words, compared as keys: "-" and "'" left out.
bool IsOneOf(std::string_view head, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    std::size_t k = 0;
    for (char c : head) {
      if (c == '-' || c == '\'') continue;
      if (k == word.size() || Fold(c) != static_cast<unsigned char>(word[k])) return false;
      ++k;
    }
    return k == word.size();
  });
}

// The keys of a phrase's words: "sixes", "and", "sevens".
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

struct Found {
  bool ownWord;
  std::size_t at;  // where the phrase stands in the article
  std::size_t articleLength;
  std::int32_t line;
};

bool Before(const Found& a, const Found& b) {
  if (a.ownWord != b.ownWord) return a.ownWord;
  if (a.at != b.at) return a.at < b.at;
  if (a.articleLength != b.articleLength) return a.articleLength < b.articleLength;
  return a.line < b.line;
}

}  // namespace

std::string TextPhrase(std::string_view text) {
  std::string phrase;
  phrase.reserve(std::min<std::size_t>(text.size(), 4096));
  for (char c : Trim(text)) {
    if (IsBlank(c)) {
      if (phrase.back() != ' ') phrase += ' ';  // Trim leaves no blank first
      continue;
    }
    phrase += static_cast<char>(Fold(c));
  }
  return phrase;
}

PhraseFinder::ByteTest PhraseFinder::TestFor(unsigned char folded) {
  // Bytes that differ in bit 0x20 only (the two cases of a Latin letter or of А-Я) share a
  // test; a test that lets a few other bytes through costs only a closer look.
  ByteTest test;
  for (int b = 0; b < 256; ++b) {
    if (kFold.to[static_cast<std::size_t>(b)] != folded) continue;
    const auto key = static_cast<unsigned char>(b | 0x20);
    bool shared = false;
    for (int t = 0; t < test.count; ++t) shared = shared || test.value[static_cast<std::size_t>(t)] == key;
    if (shared) continue;
    if (test.count == 4) return {{0xFF}, {0xFF}, 1};  // every byte passes
    test.mask[static_cast<std::size_t>(test.count)] = 0x20;
    test.value[static_cast<std::size_t>(test.count)] = key;
    ++test.count;
  }
  return test;
}

PhraseFinder::PhraseFinder(std::string_view text) : phrase_(TextPhrase(text)) {
  if (Empty()) return;
  const auto rarer = [this](std::size_t a, std::size_t b) {
    return kCommonness.of[static_cast<unsigned char>(phrase_[a])] < kCommonness.of[static_cast<unsigned char>(phrase_[b])];
  };
  std::size_t rarest = 0, second = 1;
  if (rarer(second, rarest)) std::swap(rarest, second);
  for (std::size_t j = 2; j < phrase_.size(); ++j) {
    if (rarer(j, rarest)) {
      second = rarest;
      rarest = j;
    } else if (rarer(j, second)) {
      second = j;
    }
  }
  near_ = std::min(rarest, second);
  far_ = std::max(rarest, second);
  nearTest_ = TestFor(static_cast<unsigned char>(phrase_[near_]));
  farTest_ = TestFor(static_cast<unsigned char>(phrase_[far_]));
  boundedStart_ = IsWordChar(phrase_.front());
  boundedEnd_ = IsWordChar(phrase_.back());
}

bool PhraseFinder::StandsAt(std::string_view text, std::size_t at) const {
  const std::size_t m = phrase_.size();
  for (std::size_t j = 0; j < m; ++j)
    if (Fold(text[at + j]) != static_cast<unsigned char>(phrase_[j])) return false;
  return !(boundedStart_ && at > 0 && IsWordChar(text[at - 1])) &&
         !(boundedEnd_ && at + m < text.size() && IsWordChar(text[at + m]));
}

std::size_t PhraseFinder::FindIn(std::string_view text, std::size_t from) const {
  const std::size_t m = phrase_.size();
  if (Empty() || from > text.size() || text.size() - from < m) return std::string_view::npos;
  const auto passes = [](const Block& bytes, const ByteTest& test) {
    BlockMask any = (bytes | Splat(test.mask[0])) == Splat(test.value[0]);
    for (std::size_t t = 1; t < static_cast<std::size_t>(test.count); ++t)
      any |= (bytes | Splat(test.mask[t])) == Splat(test.value[t]);
    return any;
  };
  // Sixteen places at once: where the two rare characters could stand; only those places
  // are compared in full.
  std::size_t i = from;
  for (; text.size() - i >= m - 1 + kBlock; i += kBlock) {
    Block nearBytes, farBytes;
    std::memcpy(&nearBytes, text.data() + i + near_, kBlock);
    std::memcpy(&farBytes, text.data() + i + far_, kBlock);
    const BlockMask places = passes(nearBytes, nearTest_) & passes(farBytes, farTest_);
    if (!Any(places)) continue;
    for (std::size_t j = 0; j < kBlock; ++j)
      if (places[j] && StandsAt(text, i + j)) return i + j;
  }
  for (; i + m <= text.size(); ++i)
    if (StandsAt(text, i)) return i;
  return std::string_view::npos;
}

std::vector<std::int32_t> FindText(const Dictionary& dictionary, std::string_view text, std::size_t maxRows) {
  const PhraseFinder finder(text);
  if (finder.Empty() || maxRows == 0) return {};
  const std::vector<std::string> words = WordKeys(finder.Phrase());
  const std::string_view content = dictionary.AllText();
  const auto startOf = [&](std::size_t k) { return static_cast<std::size_t>(dictionary[k].data() - content.data()); };

  // One scan of the whole content; each hit is placed in its line, the line's first hit in
  // its article counts, and the scan goes on at the next line.
  std::vector<Found> found;
  std::size_t k = 0;  // the line of the last hit: later hits are in it or after it
  for (std::size_t at = finder.FindIn(content); at != std::string_view::npos;) {
    // A few lines forwards (hits come close together), else a binary search of the rest.
    for (int step = 0; k + 1 < dictionary.size() && startOf(k + 1) <= at; ++k) {
      if (++step < 8) continue;
      for (std::size_t hi = dictionary.size(); hi - k > 1;) {
        const std::size_t mid = k + (hi - k) / 2;
        (startOf(mid) <= at ? k : hi) = mid;
      }
      break;
    }
    if (k > INT32_MAX) break;
    const std::string_view line = dictionary[k];
    const std::size_t start = startOf(k), gap = HeadwordGap(line);
    const std::size_t article = start + gap + 1;  // the article follows the two spaces
    if (gap < 2) {  // no headword, nothing to list
      at = finder.FindIn(content, start + line.size());
    } else if (at < article) {  // in the headword
      at = finder.FindIn(content, article);
    } else {
      found.push_back({IsOneOf(line.substr(0, gap - 1), words), at - article, line.size() - (gap + 1),
                       static_cast<std::int32_t>(k)});
      at = finder.FindIn(content, start + line.size());
    }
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

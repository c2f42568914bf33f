/*
 * Builds and reads a binary index of spelling keys with weights, used to find keys within a few
 * edits of a typed word. SpellingIndexBytes drops keys it cannot store, sorts by length and then
 * bytes, and keeps one entry per key. It writes a header with a start for each length band, then
 * the 64-bit letter signatures, then the 32-bit weights, then the keys packed end to end. The
 * constructor checks that layout against the byte count and keeps views into the bytes. Near scans
 * only the bands within reach, skips candidates by signature, and ranks the rest by EditDistance.
 */
#include "spelling_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace trovik {
namespace {

constexpr std::string_view kMagic = "TRVSPL1\n";
// Written in machine byte order: a machine of the other order reads a different number and rejects
// the index.
constexpr std::uint32_t kByteOrder = 1;
constexpr std::size_t kMaxKey = 255;
constexpr std::size_t kBands = kMaxKey + 2;  // lengths 0..255, and the end
// 8 bytes of magic, three 32-bit numbers (byte order, count, longest) and 257 band starts: 1048
// bytes.
constexpr std::size_t kHeader = kMagic.size() + 3 * 4 + kBands * 4;

// Raw bytes in machine order. Get copies them out with memcpy, so unaligned offsets are fine.
template <typename T>
void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Get(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

std::string SpellingIndexPathFor(const std::string& dictionaryPath) {
  return (std::filesystem::path(dictionaryPath).parent_path() / "spelling.bin").string();
}

// Records which letters occur, not how often: "cat" sets bits 2, 0 and 19. One edit changes at
// most two bits, since a substitution drops one letter and adds another. This is why Near can skip
// any candidate whose signature differs in more than 2 × maxEdits bits.
std::uint64_t LetterSignature(std::string_view key) {
  std::uint64_t bits = 0;
  for (char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    int bit;
    if (c >= 'a' && c <= 'z')
      bit = c - 'a';
    else if (c >= 0xE0)  // а-я
      bit = 26 + (c - 0xE0);
    else if (c == 0xB8)  // ё
      bit = 58;
    else if (c >= '0' && c <= '9')
      bit = 59;
    else if (c == ' ')
      bit = 60;
    else
      bit = 61 + c % 3;
    bits |= std::uint64_t{1} << bit;
  }
  return bits;
}

// Counts substitutions, insertions, deletions and swaps of adjacent characters as one edit each
// ("ab" to "ba" is 1). Returns the exact distance when it is within `limit`, otherwise limit + 1.
int EditDistance(std::string_view a, std::string_view b, int limit) {
  const int over = limit + 1;
  // Distance is symmetric, so the shorter string runs down the rows and the longer one across. A
  // length gap larger than `limit` decides the answer without building the table.
  if (a.size() > b.size()) std::swap(a, b);
  if (limit < 0 || b.size() - a.size() > static_cast<std::size_t>(limit)) return std::max(over, 0);
  // Three rows of the distance table over b, each computed only within `limit` of its
  // diagonal (cells further off exceed the limit anyway); a row whose smallest cell
  // exceeds the limit ends the count, since the cells only grow from there.
  const std::size_t n = b.size(), k = static_cast<std::size_t>(limit);
  // Keys are short: their rows fit on the stack, and only longer texts take the heap.
  std::array<int, 3 * 260> onStack;
  std::vector<int> onHeap;
  int* cells = onStack.data();
  // The 780 cells on the stack cover keys up to 259 characters.
  if (3 * (n + 1) > onStack.size()) {
    onHeap.resize(3 * (n + 1));
    cells = onHeap.data();
  }
  // Cells outside the band keep this limit + 1 value, so reading them never lowers a minimum.
  std::fill(cells, cells + 3 * (n + 1), over);
  int* before = cells;
  int* previous = before + n + 1;
  int* current = previous + n + 1;
  // The first row is the cost of building b's prefix from nothing: j insertions.
  for (std::size_t j = 0; j <= std::min(n, k); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t from = i > k ? i - k : 1, to = std::min(n, i + k);
    // The left border holds i deletions while column 0 is still within the band.
    current[from - 1] = from == 1 && i <= k ? static_cast<int>(i) : over;
    int smallest = current[from - 1];
    for (std::size_t j = from; j <= to; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // A swap of adjacent characters reads the row two back, which is why three rows are kept.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
      current[j] = std::min(d, over);
      smallest = std::min(smallest, current[j]);
    }
    if (to < n) current[to + 1] = over;  // the next row reads one cell past its band
    if (smallest > limit) return over;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[n], over);
}

std::string SpellingIndexBytes(std::vector<SpellingEntry> entries) {
  // Bands only cover lengths 1 to 255.
  std::erase_if(entries, [](const SpellingEntry& e) { return e.key.empty() || e.key.size() > kMaxKey; });
  // Weights are compared with a and b swapped, so within equal keys the heaviest entry comes first
  // and unique keeps it.
  std::sort(entries.begin(), entries.end(), [](const SpellingEntry& a, const SpellingEntry& b) {
    return std::tuple(a.key.size(), std::string_view(a.key), b.weight) <
           std::tuple(b.key.size(), std::string_view(b.key), a.weight);
  });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const SpellingEntry& a, const SpellingEntry& b) { return a.key == b.key; }),
                entries.end());

  std::uint32_t band[kBands] = {};
  std::size_t longest = 0;
  for (const SpellingEntry& e : entries) {
    // Counting at size + 1 and then summing makes band[L] the number of shorter keys. For key
    // lengths {3, 3, 5}, band[3] = 0, band[4] = 2 and band[6] = 3.
    ++band[e.key.size() + 1];
    longest = std::max(longest, e.key.size());
  }
  for (std::size_t length = 1; length < kBands; ++length) band[length] += band[length - 1];

  std::string out(kMagic);
  Put(out, kByteOrder);
  Put(out, static_cast<std::uint32_t>(entries.size()));
  Put(out, static_cast<std::uint32_t>(longest));
  for (std::uint32_t start : band) Put(out, start);
  for (const SpellingEntry& e : entries) Put(out, LetterSignature(e.key));
  for (const SpellingEntry& e : entries) Put(out, e.weight);
  for (const SpellingEntry& e : entries) out += e.key;
  return out;
}

SpellingIndex::SpellingIndex(std::string_view bytes) {
  // Each failed check returns before any member is set.
  if (bytes.size() < kHeader || bytes.substr(0, kMagic.size()) != kMagic) return;
  const char* p = bytes.data() + kMagic.size();
  const auto order = Get<std::uint32_t>(p), count = Get<std::uint32_t>(p + 4), longest = Get<std::uint32_t>(p + 8);
  if (order != kByteOrder || longest > kMaxKey) return;
  // band[L] .. band[L + 1] are the keys of length L: the bands must follow each other
  // and end at the count, with no key of length 0 and none past the longest.
  std::uint32_t band[kBands];
  for (std::size_t length = 0; length < kBands; ++length) {
    band[length] = Get<std::uint32_t>(p + 12 + 4 * length);
    if (band[length] > count || (length > 0 && band[length] < band[length - 1])) return;
  }
  // band[1] = 0 rules out empty keys, and band[longest + 1] = count rules out keys longer than
  // longest.
  if (band[0] != 0 || band[1] != 0 || band[longest + 1] != count) return;
  std::size_t keyBytes = 0, bandKeys[kBands] = {};
  // Each length's keys start after all shorter keys' bytes. With two keys of length 3 and one of
  // length 5, the length-5 band starts at byte 6.
  for (std::size_t length = 0; length + 1 < kBands; ++length) {
    bandKeys[length] = keyBytes;
    keyBytes += length * (band[length + 1] - band[length]);
  }
  // Each entry has an 8-byte signature and a 4-byte weight, 12 bytes, and the keys add their
  // lengths.
  if (bytes.size() != kHeader + std::size_t{count} * 12 + keyBytes) return;

  std::copy(std::begin(band), std::end(band), band_);
  std::copy(std::begin(bandKeys), std::end(bandKeys), bandKeys_);
  count_ = count;
  longest_ = longest;
  // The members are views into `bytes`, which must outlive the index.
  signatures_ = bytes.data() + kHeader;
  weights_ = signatures_ + std::size_t{count} * 8;
  keys_ = bytes.substr(kHeader + std::size_t{count} * 12);
}

std::vector<std::string_view> SpellingIndex::Near(std::string_view key, int maxEdits, std::size_t limit) const {
  // A key longer than longest_ + maxEdits cannot reach any stored key.
  if (key.empty() || maxEdits < 0 || limit == 0 || key.size() > longest_ + static_cast<std::size_t>(maxEdits))
    return {};
  const std::uint64_t signature = LetterSignature(key);
  struct Hit {
    int distance;
    std::uint32_t weight;
    std::string_view key;
  };
  std::vector<Hit> hits;
  // No stored key is empty, so the scan never starts below length 1.
  const std::size_t shortest = key.size() > static_cast<std::size_t>(maxEdits) ? key.size() - maxEdits : 1;
  const std::size_t longest = std::min<std::size_t>(longest_, key.size() + maxEdits);
  for (std::size_t length = shortest; length <= longest; ++length) {
    for (std::uint32_t i = band_[length]; i < band_[length + 1]; ++i) {
      if (std::popcount(signature ^ Get<std::uint64_t>(signatures_ + std::size_t{i} * 8)) > 2 * maxEdits) continue;
      // A key's place is its band's byte offset plus its index within the band times the length.
      const std::string_view candidate = keys_.substr(bandKeys_[length] + (i - band_[length]) * length, length);
      const int distance = EditDistance(key, candidate, maxEdits);
      if (distance <= maxEdits) hits.push_back({distance, Get<std::uint32_t>(weights_ + std::size_t{i} * 4), candidate});
    }
  }
  // Ranks by smaller distance, then heavier weight, then key bytes.
  const auto nearer = [](const Hit& a, const Hit& b) {
    return std::tuple(a.distance, b.weight, a.key) < std::tuple(b.distance, a.weight, b.key);
  };
  const std::size_t kept = std::min(limit, hits.size());
  // Only the first `kept` hits are put in order.
  std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept), hits.end(), nearer);
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < kept; ++i) keys.push_back(hits[i].key);
  return keys;
}

}  // namespace trovik

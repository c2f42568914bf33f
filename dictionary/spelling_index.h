#pragma once
// The spelling index: every headword key of the dictionary with a letter signature and a
// weight (how common the headword is), so the headwords within an edit or two of a
// misspelt key are found without reading the dictionary. A binary file beside the
// dictionary, written by the importer and mapped by the engine:
//
//   "TRVSPL1\n", u32 1 (byte order), u32 count, u32 longest key length (at most 255),
//   u32 band[257] (index of the first key of each length; band[256] == count),
//   u64 signature[count], u32 weight[count], then the keys' bytes, back to back.
//
// Keys are grouped by length (the band gives each length's run), each group sorted byte
// by byte; a key's length is its group's, so no offsets are stored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// The spelling index of a dictionary file: "spelling.bin" in the same folder.
std::string SpellingIndexPathFor(const std::string& dictionaryPath);

/// The letters of a key as a set of 64 bits: a-z, а-я and ё have a bit each, digits share
/// one, the space one, anything else one of three. One edit changes at most two bits, so two
/// keys whose signatures differ in more than 2k bits lie more than k edits apart.
std::uint64_t LetterSignature(std::string_view key);

/// The optimal-string-alignment distance of two texts (insertions, deletions, substitutions,
/// and transpositions of neighbours, each one edit), or `limit` + 1 when it exceeds `limit`.
/// Examples: EditDistance("recieve", "receive", 2) == 1; EditDistance("ca", "abc", 2) == 3.
int EditDistance(std::string_view a, std::string_view b, int limit);

struct SpellingEntry {
  std::string key;           // a NormalizeKey form, 1 to 255 bytes
  std::uint32_t weight = 0;  // larger: more common
};

/// The index file's bytes for a set of keys (duplicates keep the larger weight; empty keys
/// and keys longer than 255 bytes are left out).
std::string SpellingIndexBytes(std::vector<SpellingEntry> entries);

/// A read-only view of an index file's bytes. Bytes that are no sound index give an empty
/// index, so a damaged file costs suggestions, never a crash.
class SpellingIndex {
 public:
  SpellingIndex() = default;
  explicit SpellingIndex(std::string_view bytes);

  std::size_t size() const { return count_; }
  /// The longest key (0 for an empty index).
  std::size_t LongestKey() const { return longest_; }

  /// Up to `limit` keys within `maxEdits` edits of `key`, nearest first, then the heaviest,
  /// then in byte order. The time is bounded by the keys of lengths within `maxEdits` of
  /// the key's: a key longer than every indexed key + `maxEdits` finds nothing at once.
  ///
  ///     index of {"receive", "recipe"}: Near("recieve", 2, 5) == {"receive", "recipe"}
  std::vector<std::string_view> Near(std::string_view key, int maxEdits, std::size_t limit) const;

 private:
  std::string_view keys_;
  const char* signatures_ = nullptr;  // count_ u64 values, read with memcpy (no alignment assumed)
  const char* weights_ = nullptr;     // count_ u32 values
  std::uint32_t count_ = 0, longest_ = 0;
  std::uint32_t band_[257] = {};      // the first key of each length
  std::size_t bandKeys_[257] = {};    // where the keys of each length start in keys_
};

}  // namespace trovik

#pragma once
// The text search: the entries whose article holds a phrase (an idiom, an example, a word
// that is no headword), found by a scan of the dictionary in memory. No Qt.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"

namespace trovik {

/// A text search lists at most this many entries.
inline constexpr std::size_t kMaxTextRows = 200;
/// A phrase shorter than this (after TextPhrase) is in too many entries to search for.
inline constexpr std::size_t kShortestTextPhrase = 3;

/// A phrase as the text search compares it: trimmed, each run of blanks one space, lower
/// case, "ё" as "е" (Windows-1251).
///
///     TextPhrase("  На  седьмом НЕБЁ ") == "на седьмом небе"
std::string TextPhrase(std::string_view text);

/// Finds a phrase in texts as the text search compares them: letter case and "ё"/"е" aside,
/// and on word boundaries (letters, digits, "-" and "'" make words), so "thick" is found in
/// "Thick and fast" but not in "thickness" or "thick-skinned". A blank of the phrase matches
/// any blank but a line end, so nothing is found across lines. A phrase shorter than
/// kShortestTextPhrase finds nothing.
///
///     PhraseFinder f("in a nutshell");
///     f.FindIn("ореховая скорлупа; In a Nutshell кратко") == 19
class PhraseFinder {
 public:
  explicit PhraseFinder(std::string_view text);
  /// The phrase as compared (TextPhrase of the text).
  const std::string& Phrase() const { return phrase_; }
  /// Whether it finds nothing at all (too short).
  bool Empty() const { return phrase_.size() < kShortestTextPhrase; }
  /// Where (from 0) the first occurrence at or after `from` starts; npos when there is none.
  std::size_t FindIn(std::string_view text, std::size_t from = 0) const;

 private:
  // The raw bytes that fold to one character of the phrase, as up to four tests
  // (byte | mask) == value that sixteen bytes at a time pass through.
  struct ByteTest {
    std::array<unsigned char, 4> mask{}, value{};
    int count = 0;
  };
  static ByteTest TestFor(unsigned char folded);
  bool StandsAt(std::string_view text, std::size_t at) const;

  std::string phrase_;
  // Two of the phrase's characters, the rarest in text, that every place is tested for first.
  std::size_t near_ = 0, far_ = 0;  // their places in the phrase, near_ < far_
  ByteTest nearTest_, farTest_;
  bool boundedStart_ = false, boundedEnd_ = false;  // whether the phrase starts/ends a word
};

/// The dictionary lines whose article (the text after the headword gap) holds the phrase,
/// best first, at most `maxRows`: headwords that are one of the phrase's own words first,
/// then the earlier the phrase stands in the article, then the shorter article, then the
/// dictionary's order. Lines without a headword are never listed. One pass over the
/// dictionary's content, sixteen bytes at a time, whatever the phrase.
///
///     FindText(d, "through thick and thin")   // the line of "thick" first
std::vector<std::int32_t> FindText(const Dictionary& dictionary, std::string_view text,
                                   std::size_t maxRows = kMaxTextRows);

/// Find in item's marks ("@`" ... "`@") around every occurrence PhraseFinder finds in a
/// pane's plain text. Example: MarkPhrase("Thick, thickness", "thick") == "@`Thick`@, thickness".
std::string MarkPhrase(std::string_view plainText, std::string_view text);

}  // namespace trovik

#pragma once

#include <string_view>

namespace trovik {

/// The article part taken from a line is at most this long (before trimming): every
/// article of the dictionary whole (the longest, "go", has about 11,000 characters), and
/// still a bound on a hostile file's line of many megabytes.
inline constexpr std::size_t kMaxArticle = 1'000'000;

/// A dictionary line cut into what the two panes show.
struct EntryParts {
  std::string_view head;     // headword, gap and transcription; empty when the line has no gap
  std::string_view article;  // at most kMaxArticle characters, not yet trimmed
};

/// Splits a line: through the first "]" when a "[" comes before it, else the headword
/// alone; a "_" in the head cuts it there and starts the article at that "_".
///
///     "cat  [kat] _n. 1) feline" -> head "cat  [kat]", article " _n. 1) feline"
///     "run _v.  1) go"           -> head "run ",       article "_v.  1) go"
EntryParts SplitEntryLine(std::string_view line);

}  // namespace trovik

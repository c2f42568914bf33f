#pragma once

#include <string_view>

namespace trovik {

/// The article part taken from a line is at most this long (before trimming).
inline constexpr std::size_t kMaxArticle = 10000;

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

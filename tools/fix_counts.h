#pragma once

#include <cstddef>

namespace trovik {

/// What the importer changed in the source text; it reports these after an import.
struct FixCounts {
  std::size_t gluedNumbers = 0;        // "10)снимать", "_III[bæŋk]": a space put after the number
  std::size_t hyphensRejoined = 0;     // "egg-" at a line end + "shell" -> "egg-shell"
  std::size_t reservedRewritten = 0;   // "\pi", "знак |": characters the renderer would take as markers
  std::size_t spaceRunsCollapsed = 0;  // "a   b" -> "a b"
  std::size_t strayDigitsRemoved = 0;  // "Gopster3" -> "Gopster"
  std::size_t transcriptionsCopied = 0;  // the first transcription stood deep in the entry
  std::size_t unencodable = 0;         // characters neither Windows-1251 nor the phonetic table holds
};

}  // namespace trovik

// The importer's rebuild of one entry and the Russian items it yields: any text gives a
// line whose markers come in the pairs the importer documents, chunks inside their piece,
// and Russian lines with a headword. Input: a dictd article, UTF-8 or not.
#include <cstdint>

#include "english_phrase.h"
#include "entry_rebuild.h"
#include "fuzz_check.h"
#include "output_check.h"
#include "reverse_index.h"
#include "text_rules.h"

using namespace trovik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzz::AsText(data, size);
  FixCounts fixes;
  const RebuiltEntry entry = RebuildEntry(body, fixes);

  for (const std::string& problem : LineFormProblems(entry.line))
    FUZZ_CHECK(problem.find("grave accent") == std::string::npos && problem.find("backslash") == std::string::npos);

  for (const Block& block : entry.blocks) {
    std::size_t previousEnd = 0;
    for (const Chunk& c : ChunksOf(block.text)) {
      FUZZ_CHECK(previousEnd <= c.begin && c.begin <= c.phraseBegin && c.phraseBegin <= c.englishEnd &&
                 c.englishEnd <= c.end && c.end <= block.text.size());
      const std::string_view phrase = std::string_view(block.text).substr(c.phraseBegin, c.englishEnd - c.phraseBegin);
      FUZZ_CHECK(EnglishPhraseLength(phrase) == phrase.size());  // a phrase is a phrase on its own
      previousEnd = c.end;
    }
  }

  ReverseIndex index;
  index.Add(entry.headword.empty() ? "x" : entry.headword, entry.blocks);
  std::size_t yo = 0;
  for (const std::string& line : index.Lines(yo)) FUZZ_CHECK(HeadwordGap(line) >= 2);
  return 0;
}

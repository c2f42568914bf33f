// Find in item with a fuzzed search text, on its own and in the engine's article pane.
// Input: search text "\n" dictionary bytes (the first line with a headword is shown).
#include "engine_checks.h"
#include "find_in_item.h"
#include "stepwise_forms.h"

using namespace trovik;

namespace {

// What rendering a pane's own plain text again gives, when nothing in it is a marker.
std::string Rerendered(std::string_view plain) {
  std::string t(Trim(plain));
  if (t.ends_with(']')) t.push_back(' ');
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view search = fuzz::TakeLine(rest);

  // The marking alone, on the rest as an article's plain text.
  const std::string marked = MarkOccurrences(rest, search);
  if (rest.size() <= 4096) FUZZ_CHECK(marked == test::StepwiseMarkOccurrences(std::string(rest), search));
  FUZZ_CHECK(marked.size() >= rest.size() && (marked.size() - rest.size()) % 4 == 0);

  // In the engine: show the first entry with a headword, then mark.
  Engine e;
  e.SetDictionary(Dictionary::FromBytes(std::string(rest)));
  for (std::size_t i = 0; i < e.GetDictionary().size(); ++i) {
    const std::string_view head = Headword(e.GetDictionary()[i]);
    if (head.empty()) continue;
    e.SetSearchText(head);
    e.RunSearch();
    break;
  }
  fuzz::CheckShownEntry(e, 0);
  const std::string before = PlainText(e.PaneRuns(Pane::Article));
  e.FindInItem(search);
  fuzz::CheckRuns(e.PaneRuns(Pane::Article), e.GetPaneStyle(Pane::Article));
  // A search text without markers, brackets or blanks only adds marks: the article's
  // text stays as it was.
  const bool plainSearch = std::none_of(search.begin(), search.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || std::string_view("`\\@[]{}|").find(c) != std::string_view::npos;
  });
  if (plainSearch) FUZZ_CHECK(PlainText(e.PaneRuns(Pane::Article)) == Rerendered(before));
  return 0;
}

// A dictionary line through the entry display: split, markup pre-pass, styled runs.
// Input: the line (any bytes).
#include "entry_display.h"
#include "entry_split.h"
#include "fuzz_check.h"
#include "premark.h"
#include "render.h"
#include "stepwise_forms.h"

using namespace trovik;

namespace {

// The text without the pre-pass's markers and underscores, braces read as parentheses:
// what the pre-pass must leave unchanged.
std::string Unmarked(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == kLabelStart || c == kAccentMarker || c == kBoldMarker) continue;
    out.push_back(c == kAsideOpen ? '(' : c == kAsideClose ? ')' : c);
  }
  return out;
}

std::size_t CountOf(std::string_view text, std::string_view set) {
  std::size_t n = 0;
  for (char c : text) n += set.find(c) != std::string_view::npos;
  return n;
}

// The pre-pass keeps every character: it only turns "_" into a marker, braces into
// parentheses, and inserts markers.
std::string CheckedPreMark(std::string_view input) {
  std::string text(input);
  PreMarkArticle(text);
  if (input.size() <= 4096) FUZZ_CHECK(text == test::StepwisePreMark(std::string(input)));
  FUZZ_CHECK(text.size() >= input.size());
  FUZZ_CHECK(Unmarked(text) == Unmarked(input));
  const std::size_t inserted = text.size() - input.size();
  const std::size_t markersAdded = CountOf(text, "@`") - CountOf(input, "@`");
  const std::size_t underscoresTaken = CountOf(input, "_") - CountOf(text, "_");
  FUZZ_CHECK(markersAdded == inserted + underscoresTaken);
  FUZZ_CHECK(underscoresTaken <= inserted);
  return text;
}

void CheckedRender(std::string text, const PaneStyle& pane) {
  const auto runs = RenderMarkedText(text, pane, ColorScheme::Dark());
  fuzz::CheckRenderedText(text);
  fuzz::CheckRuns(runs, pane, &text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = fuzz::AsText(data, size);
  const EntryParts parts = SplitEntryLine(line);

  // The split, case by case, positions from 0.
  const std::size_t sep = line.find("  "), open = line.find(kTranscriptionOpen),
                    close = line.find(kTranscriptionClose);
  if (sep == std::string_view::npos || sep == 0) {
    FUZZ_CHECK(parts.head.empty() && parts.article.empty());
  } else {
    const bool bracketed = open != std::string_view::npos && close != std::string_view::npos && open < close;
    std::size_t headLength = bracketed ? close + 1 : sep;
    std::size_t articleStart = bracketed ? close + 1 : sep + 2;
    if (const std::size_t u = line.substr(0, headLength).find(kLabelStart); u != std::string_view::npos)
      headLength = articleStart = u;
    FUZZ_CHECK(parts.head == line.substr(0, headLength));
    FUZZ_CHECK(parts.article == line.substr(std::min(articleStart, line.size()), kMaxArticle));
  }

  // The entry display hands the renderer the parts as the pre-pass marks them.
  CheckedPreMark(parts.head);
  const MarkedEntry marked = MarkEntryLine(line);
  FUZZ_CHECK(marked.article == CheckedPreMark(Trim(parts.article)));
  CheckedRender(marked.head, kHeadPaneStyle);
  CheckedRender(marked.article, kArticlePaneStyle);

  // Markers written in the dictionary text itself reach the renderer too.
  CheckedRender(std::string(line), kHeadPaneStyle);
  CheckedPreMark(line);
  return 0;
}

#pragma once
// The entry display: a dictionary line split into head and article, each marked up by the
// pre-pass and rendered into the runs its pane shows.

#include <string>
#include <string_view>
#include <vector>

#include "styled_run.h"

namespace trovik {

/// A line's two parts as the pre-pass leaves them, ready to render.
struct MarkedEntry {
  std::string head;     // headword and transcription, runs of two spaces made one
  std::string article;  // trimmed
};

/// Splits a line (SplitEntryLine) and runs the markup pre-pass on each part.
///
///     "cat  [kat] _n. 1) feline" -> head "cat [kat]", article "@n.@ `1)` feline"
MarkedEntry MarkEntryLine(std::string_view line);

/// What the two panes show of a line.
struct EntryRuns {
  std::vector<StyledRun> head;     // the upper pane, RxRichEdit2
  std::vector<StyledRun> article;  // RxRichEdit1
};

/// MarkEntryLine, then each part rendered (RenderMarkedText) in its pane's style.
EntryRuns RenderEntryLine(std::string_view line, const ColorScheme& colors,
                          const PaneStyle& head = kHeadPaneStyle, const PaneStyle& article = kArticlePaneStyle);

}  // namespace trovik

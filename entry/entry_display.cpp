/*
 * Turns one dictionary line into the two panes' runs: SplitEntryLine cuts it, PreMarkArticle marks
 * each part, and RenderMarkedText styles each part in its pane's font, so rendering depends on the
 * pre-pass's markers.
 */
#include "entry_display.h"

#include "entry_split.h"
#include "premark.h"
#include "render.h"
#include "text_rules.h"

namespace trovik {

MarkedEntry MarkEntryLine(std::string_view line) {
  const EntryParts parts = SplitEntryLine(line);
  MarkedEntry marked{std::string(parts.head), std::string(Trim(parts.article))};
  PreMarkArticle(marked.head);
  // Makes the headword gap single, so "cat  [kat]" shows as "cat [kat]".
  marked.head = ReplaceAll(marked.head, "  ", " ");
  PreMarkArticle(marked.article);
  return marked;
}

EntryRuns RenderEntryLine(std::string_view line, const ColorScheme& colors, const PaneStyle& head,
                          const PaneStyle& article) {
  MarkedEntry marked = MarkEntryLine(line);
  return {RenderMarkedText(marked.head, head, colors), RenderMarkedText(marked.article, article, colors)};
}

}  // namespace trovik

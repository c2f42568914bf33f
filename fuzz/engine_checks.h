#pragma once
// Invariants of the engine's result list, shared by the search targets.

#include <algorithm>

#include "cp1251.h"
#include "engine.h"
#include "fuzz_check.h"
#include "sort_key.h"
#include "text_rules.h"

namespace trovik::fuzz {

/// The list and ResultLines agree: never fewer than one row, one valid line index per
/// row, the hint telling the count.
inline void CheckList(const Engine& e) {
  const auto& lines = e.ResultLines();
  FUZZ_CHECK(e.RowCount() == std::max<int>(1, static_cast<int>(lines.size())));
  FUZZ_CHECK(e.SelectedRow() >= 0 && e.SelectedRow() < e.RowCount());
  for (std::size_t r = 0; r < lines.size(); ++r) {
    FUZZ_CHECK(lines[r] >= 0 && static_cast<std::size_t>(lines[r]) < e.GetDictionary().size());
    FUZZ_CHECK(r == 0 || lines[r - 1] < lines[r]);  // file order
    FUZZ_CHECK(!e.RowText(static_cast<int>(r)).empty());
  }
  if (lines.empty()) FUZZ_CHECK(e.RowText(0).empty());
  FUZZ_CHECK(e.Hint() == (lines.empty() ? "" : "Found: " + std::to_string(lines.size())));
}

/// Shows the entry of a row picked by `pick` and checks both panes.
inline void CheckShownEntry(Engine& e, std::size_t pick) {
  e.SelectRow(static_cast<int>(pick % static_cast<std::size_t>(e.RowCount())));
  e.PaintSelectedRow();
  if (!e.ResultLines().empty()) FUZZ_CHECK(e.LastShownRow() == e.SelectedRow());
  CheckRuns(e.PaneRuns(Pane::Head), e.GetPaneStyle(Pane::Head));
  CheckRuns(e.PaneRuns(Pane::Article), e.GetPaneStyle(Pane::Article));
}

/// The dictionary's lines sorted as a dictionary file must be.
inline std::string SortedDictionary(const Dictionary& d) {
  std::vector<std::string_view> lines;
  for (std::size_t i = 0; i < d.size(); ++i) lines.push_back(d[i]);
  SortIntoDictionaryOrder(lines);
  std::string bytes;
  for (const std::string_view line : lines) bytes.append(line).push_back('\n');
  return bytes;
}

}  // namespace trovik::fuzz

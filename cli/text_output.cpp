/*
 * Renders the engine's state as UTF-8 terminal text. FormatList gives one headword per result row,
 * and FormatRuns turns a pane's styled runs into text, with escape sequences when asked.
 * FormatResult joins the count, the list, the head and article panes and, optionally, the label
 * explanations. Engine text is Windows-1251 and is converted here; runs in the phonetic font go
 * through PhoneticToUtf8 instead.
 */
#include "text_output.h"

#include <set>

#include "cp1251.h"
#include "phonetic.h"
#include "text_rules.h"

namespace trovik::cli {

std::string FormatRuns(const std::vector<StyledRun>& runs, const ColorScheme& colors, bool ansi) {
  std::string out;
  for (const StyledRun& r : runs) {
    if (ansi) {
      // Each run starts with a reset, so bold or colour never carries over to the next run. A bold
      // run of colour 0x0000FF gives ESC[0;1;38;2;255;0;0m, with the low byte as red.
      out += "\x1b[0";
      if (r.bold) out += ";1";
      if (r.italic) out += ";3";
      if (r.color != kWindowText && r.color != colors.TextColor) {
        out += ";38;2;" + std::to_string(r.color & 0xFFu) + ';' + std::to_string((r.color >> 8) & 0xFFu) +
               ';' + std::to_string((r.color >> 16) & 0xFFu);
      }
      out += 'm';
    }
    out += r.font == kPhoneticFont ? PhoneticToUtf8(r.text) : Cp1251ToUtf8(r.text);
  }
  // The closing reset is written only when at least one run opened a sequence.
  if (ansi && !runs.empty()) out += "\x1b[0m";
  return out;
}

std::string FormatList(const Engine& e, bool marked) {
  std::string out;
  for (std::size_t i = 0; i < e.ResultLines().size(); ++i) {
    const int row = static_cast<int>(i);
    out += Cp1251ToUtf8(e.RowText(row));
    // RescuedFrom takes no row, so every rescued row is marked with the same text.
    if (marked && e.RowVia(row) != RescueKind::None) out += " \u2190 " + Cp1251ToUtf8(e.RescuedFrom());
    out += '\n';
  }
  return out;
}

namespace {

std::string LabelsSection(const Engine& e) {
  std::string out;
  std::set<std::string_view> listed;
  for (const StyledRun& run : e.PaneRuns(Pane::Article)) {
    const std::string_view explanation = e.ExplainLabel(run);
    const std::string_view label = Trim(run.text);
    // The same label is listed once, at its first occurrence, compared after trimming; the set
    // holds views into the engine's runs.
    if (explanation.empty() || !listed.insert(label).second) continue;
    out += Cp1251ToUtf8(label) + " - " + Cp1251ToUtf8(explanation) + '\n';
  }
  return out.empty() ? out : "\nLabels:\n" + out;
}

}  // namespace

std::string FormatResult(const Engine& e, bool ansi, bool labels) {
  std::string out = "Found: " + std::to_string(e.ResultLines().size()) + '\n';
  out += FormatList(e, true);
  const auto& head = e.PaneRuns(Pane::Head);
  const auto& article = e.PaneRuns(Pane::Article);
  // The entry block appears only when a pane has runs, which happens after main selected a row.
  if (!head.empty() || !article.empty()) {
    out += '\n';
    out += FormatRuns(head, e.Colors(), ansi) + '\n';
    out += FormatRuns(article, e.Colors(), ansi) + '\n';
    if (labels) out += LabelsSection(e);
  }
  return out;
}

}  // namespace trovik::cli

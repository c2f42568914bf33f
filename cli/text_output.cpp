#include "text_output.h"

#include "cp1251.h"
#include "phonetic.h"

namespace trovik::cli {

std::string FormatRuns(const std::vector<StyledRun>& runs, const ColorScheme& colors, bool ansi) {
  std::string out;
  for (const StyledRun& r : runs) {
    if (ansi) {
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
  if (ansi && !runs.empty()) out += "\x1b[0m";
  return out;
}

std::string FormatList(const Engine& e, bool marked) {
  std::string out;
  for (std::size_t i = 0; i < e.ResultLines().size(); ++i) {
    const int row = static_cast<int>(i);
    out += Cp1251ToUtf8(e.RowText(row));
    if (marked && e.RowVia(row) != RescueKind::None) out += " \u2190 " + Cp1251ToUtf8(e.RescuedFrom());
    out += '\n';
  }
  return out;
}

std::string FormatResult(const Engine& e, bool ansi) {
  std::string out = "Found: " + std::to_string(e.ResultLines().size()) + '\n';
  out += FormatList(e, true);
  const auto& head = e.PaneRuns(Pane::Head);
  const auto& article = e.PaneRuns(Pane::Article);
  if (!head.empty() || !article.empty()) {
    out += '\n';
    out += FormatRuns(head, e.Colors(), ansi) + '\n';
    out += FormatRuns(article, e.Colors(), ansi) + '\n';
  }
  return out;
}

}  // namespace trovik::cli

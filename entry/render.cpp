#include "render.h"

namespace trovik {

void ReplaceCharsWithMap(std::string&, std::string_view, std::string_view) {}  // TODO

std::vector<StyledRun> RenderMarkedText(std::string& WorkText, const PaneStyle& pane, const ColorScheme& colors) {
  // TODO
  if (WorkText.empty()) return {};
  return {StyledRun{WorkText, kTextFont, pane.fontSize, 1, colors.TextColor, pane.bold, false}};
}

std::string PlainText(const std::vector<StyledRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

}  // namespace trovik

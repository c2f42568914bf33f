#include "render.h"

#include <algorithm>

#include "markup.h"
#include "text_rules.h"

namespace trovik {

void ReplaceCharsWithMap(std::string& text, std::string_view first, std::string_view second) {
  const std::size_t pairs = std::min(first.size(), second.size());
  for (std::size_t k = 0; k < pairs; ++k)
    std::replace(text.begin(), text.end(), first[k], second[k]);
}

namespace {

/// The insertion point's attributes and the toggles of one render.
class Renderer {
 public:
  Renderer(const PaneStyle& pane, const ColorScheme& colors) : colors_(colors) {
    attr_.font = kTextFont;
    attr_.size = pane.fontSize;
    attr_.charset = 1;  // the pane's own character set
    attr_.color = colors.TextColor;
    attr_.bold = pane.bold;
    attr_.italic = false;
  }

  void Append(char ch) { attr_.text.push_back(ch); }

  /// Writes the pending text as one run; nothing when none is pending.
  void Flush() {
    if (attr_.text.empty()) return;
    runs_.push_back(attr_);
    attr_.text.clear();
  }

  void Apply(char marker) {
    switch (marker) {
      case kBoldMarker:
        attr_.bold = !boldSeen_;
        boldSeen_ = !boldSeen_;
        break;
      case kItalicMarker:
        attr_.italic = !italicSeen_;
        italicSeen_ = !italicSeen_;
        break;
      case kAccentMarker:
        attr_.color = accentSeen_ ? colors_.TextColor : colors_.AccentColor;
        accentSeen_ = !accentSeen_;
        break;
      case kTranscriptionOpen:
        savedColor_ = attr_.color;
        attr_.charset = 0;
        attr_.font = kPhoneticFont;
        attr_.color = colors_.PhoneticColor;
        break;
      case kTranscriptionClose:
        attr_.font = kTextFont;
        attr_.charset = 1;
        attr_.color = savedColor_;
        break;
      default:
        break;
    }
  }

  std::vector<StyledRun> Finish() {
    Flush();
    return std::move(runs_);
  }

 private:
  const ColorScheme& colors_;
  StyledRun attr_;  // insertion attributes, its text the pending text
  std::vector<StyledRun> runs_;
  bool boldSeen_ = false, italicSeen_ = false, accentSeen_ = false;
  Color savedColor_ = kWindowText;
};

bool IsMarker(char ch) {
  return ch == kBoldMarker || ch == kItalicMarker || ch == kAccentMarker || ch == kTranscriptionOpen ||
         ch == kTranscriptionClose;
}

}  // namespace

std::vector<StyledRun> RenderMarkedText(std::string& WorkText, const PaneStyle& pane,
                                        const ColorScheme& colors) {
  ReplaceCharsWithMap(WorkText, std::string{kAsideOpen}, "(");
  ReplaceCharsWithMap(WorkText, std::string{kAsideClose}, ")");
  WorkText = std::string(Trim(WorkText));
  // After trimming: an outer line break still breaks the line.
  ReplaceCharsWithMap(WorkText, std::string{kLineBreak}, "\n");

  Renderer renderer(pane, colors);
  // The length is read on every step: a final "]" lengthens the text by a space.
  for (std::size_t j = 0; j < WorkText.size(); ++j) {
    const char ch = WorkText[j];
    if (ch == kTranscriptionClose) {
      renderer.Append(ch);  // the bracket belongs to the transcription's run
      if (j + 1 == WorkText.size()) WorkText.push_back(' ');
    }
    if (IsMarker(ch)) {
      renderer.Flush();
      renderer.Apply(ch);
    }
    if (ch == kTranscriptionOpen || !IsMarker(ch)) renderer.Append(ch);
  }
  return renderer.Finish();
}

std::string PlainText(const std::vector<StyledRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

}  // namespace trovik

#pragma once
// What a rendered pane holds: a sequence of styled runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// A 24-bit colour in 0x00BBGGRR order (red in the low byte), or kWindowText.
using Color = std::uint32_t;
/// The system's window-text colour: what the renderer's saved colour starts as.
inline constexpr Color kWindowText = 0xFF000008;

/// The four colours the list and the panes paint with.
struct ColorScheme {
  Color TextColor;
  Color BackColor;
  Color AccentColor;
  Color PhoneticColor;

  static constexpr ColorScheme Light() { return {0x000000, 0xEEFDFC, 0x0000FF, 0x008000}; }
  static constexpr ColorScheme Dark() { return {0xCECECE, 0x242424, 0x4D4DF2, 0x5FC44D}; }
  bool operator==(const ColorScheme&) const = default;
};

/// Font names of ordinary text and of transcriptions.
inline constexpr std::string_view kTextFont = "Verdana";
inline constexpr std::string_view kPhoneticFont = "PhoneticTM";

/// One stretch of a pane written in one insertion. Texts are Windows-1251 bytes
/// (a line break is "\n"); inside a transcription they are phonetic-font glyph codes.
struct StyledRun {
  std::string text;
  std::string_view font;  // kTextFont or kPhoneticFont
  int size = 9;           // points
  int charset = 1;        // 0 inside a transcription, else 1
  Color color = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const StyledRun&) const = default;
};

/// The font a pane is designed with, which a render starts from.
struct PaneStyle {
  int fontSize;  // points
  bool bold;
};

/// The designed fonts of the two panes: the upper pane (RxRichEdit2, headword and
/// transcription) 12 points bold, the article pane (RxRichEdit1) 9 points.
inline constexpr PaneStyle kHeadPaneStyle{12, true};
inline constexpr PaneStyle kArticlePaneStyle{9, false};

/// The pane's plain text: the runs' texts joined.
std::string PlainText(const std::vector<StyledRun>& runs);

}  // namespace trovik

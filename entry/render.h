#pragma once
// Rendering marked text into styled runs.

#include <string>
#include <string_view>
#include <vector>

#include "styled_run.h"

namespace trovik {

/// Replaces, for each position i of `first` in turn, every occurrence of first[i] in
/// `text` by second[i] (both sets of the same length).
void ReplaceCharsWithMap(std::string& text, std::string_view first, std::string_view second);

/// Renders `WorkText` as a pane shows it, and changes `WorkText` on the way ("{" "}" to
/// "(" ")", trimmed, "|" to a line break, a space appended after a final "]").
/// The grave accent toggles bold, the backslash italic, "@" the accent colour; "[" ... "]"
/// is a transcription in kPhoneticFont, charset 0, PhoneticColor. No run is empty.
///
///     upper pane {12, bold}, "cat [kat]" ->
///       {"cat ", Verdana, bold, TextColor}, {"[kat]", PhoneticTM, bold, charset 0,
///        PhoneticColor}, {" ", Verdana, bold, charset 1, TextColor}
std::vector<StyledRun> RenderMarkedText(std::string& WorkText, const PaneStyle& pane,
                                        const ColorScheme& colors);

}  // namespace trovik

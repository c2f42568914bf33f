#pragma once
// Writing an entry's styled runs into one of the two rich-text panes.

#include <vector>

#include "styled_run.h"

class QTextEdit;

namespace trovik {

/// How transcription runs are drawn.
enum class PhoneticGlyphs {
  Ipa,         ///< bytes mapped to IPA (PhoneticToUtf8), in a font that has the glyphs
  PhoneticTM,  ///< bytes as Windows-1252 characters in the registered "PhoneticTM" font
};

/// Replaces the pane's text by the runs, one insertion per run, with the pane kept from
/// painting meanwhile; the caret ends at 0 and the view at the top.
void WriteRuns(QTextEdit* pane, const std::vector<StyledRun>& runs, PhoneticGlyphs glyphs);

}  // namespace trovik

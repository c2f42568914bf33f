#pragma once
// Writing an entry's styled runs into one of the two rich-text panes.

#include <QPoint>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "styled_run.h"

class QTextEdit;

namespace trovik {

/// How transcription runs are drawn.
enum class PhoneticGlyphs {
  Ipa,         ///< bytes mapped to IPA (PhoneticToUtf8), in a font that has the glyphs
  PhoneticTM,  ///< bytes as Windows-1252 characters in the registered "PhoneticTM" font
};

/// What a run's tool tip says (Windows-1251), empty for none.
using RunTooltip = std::function<std::string_view(const StyledRun&)>;

/// Replaces the pane's text by the runs, one insertion per run, with the pane kept from
/// painting meanwhile; the caret ends at 0 and the view at the top. A run's tool tip, if
/// any, goes with its text (TooltipAt finds it).
void WriteRuns(QTextEdit* pane, const std::vector<StyledRun>& runs, PhoneticGlyphs glyphs,
               const RunTooltip& tooltip = {});

/// The tool tip of the character under a point of the pane's viewport, or an empty text
/// when the point is on no character or its run has none.
QString TooltipAt(const QTextEdit* pane, QPoint viewportPoint);

}  // namespace trovik

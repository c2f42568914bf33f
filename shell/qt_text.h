#pragma once
// Conversions at the edge between the engine (Windows-1251 bytes, 0x00BBGGRR colours)
// and the widgets (QString, QColor).

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "styled_run.h"

namespace trovik {

/// Windows-1251 bytes as a QString. Example: "\xEA\xEE\xF2" -> "кот".
QString ToQString(std::string_view cp1251);
/// A QString as Windows-1251 bytes; characters the code page lacks become "?".
std::string ToCp1251(const QString& text);
/// A 0x00BBGGRR colour (red in the low byte). Example: 0x0000FF -> red.
/// kWindowText gives the system's window-text colour.
QColor ToQColor(Color color);
/// A designed face ("Verdana", "Arial", "MS Sans Serif") with a face that has its glyphs
/// behind it; the size is kept within main_settings::kFontPoints (1 to 400 points).
QFont DesignFont(const QString& face, int points, bool bold);

}  // namespace trovik

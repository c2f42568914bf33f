/*
 * Converts at the boundary between the engine's Windows-1251 text and 0x00BBGGRR colours and Qt's
 * QString, QColor and QFont. Text goes through UTF-8 in both directions, and fonts get a fallback
 * family and a clamped size.
 */
#include "qt_text.h"

#include <QGuiApplication>
#include <QPalette>

#include "cp1251.h"
#include "main_settings.h"

namespace trovik {

QString ToQString(std::string_view cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

std::string ToCp1251(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

QColor ToQColor(Color color) {
  // The sentinel is tested first, so it is never split into bytes as if it were a colour.
  if (color == kWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
  // 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QFont DesignFont(const QString& face, int points, bool bold) {
  QFont font;
  // DejaVu Sans covers glyphs the designed face lacks.
  font.setFamilies({face, "DejaVu Sans"});
  font.setPointSize(main_settings::kFontPoints.Clamp(points));
  font.setBold(bold);
  return font;
}

}  // namespace trovik

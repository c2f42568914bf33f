#include "pane_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "phonetic.h"
#include "qt_text.h"

namespace trovik {
namespace {

// Families tried in order: the designed face, then one with Cyrillic and IPA glyphs.
const QStringList kTextFamilies{"Verdana", "DejaVu Sans"};
const QStringList kIpaFamilies{"DejaVu Sans"};
const QStringList kPhoneticTmFamilies{"PhoneticTM"};

// The PhoneticTM font draws its glyphs at the Windows-1252 code points of the bytes.
QString Windows1252(const std::string& bytes) {
  static constexpr char16_t k80To9F[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text += (b >= 0x80 && b <= 0x9F) ? QChar(k80To9F[b - 0x80]) : QChar(b);
  }
  return text;
}

}  // namespace

void WriteRuns(QTextEdit* pane, const std::vector<StyledRun>& runs, PhoneticGlyphs glyphs, const RunTooltip& tooltip) {
  // Kept from painting while rewritten, so the pane shows once, complete. (Disabling it
  // too would push the focus out of it.)
  pane->setUpdatesEnabled(false);
  pane->clear();
  QTextCursor cursor(pane->document());
  // One edit block: the document lays itself out once, not after every run (an article of
  // 280,000 runs takes seconds instead of minutes).
  cursor.beginEditBlock();
  for (const StyledRun& run : runs) {
    QTextCharFormat format;
    const bool phonetic = run.font == kPhoneticFont;
    QString text;
    if (!phonetic) {
      format.setFontFamilies(kTextFamilies);
      text = ToQString(run.text);
    } else if (glyphs == PhoneticGlyphs::PhoneticTM) {
      format.setFontFamilies(kPhoneticTmFamilies);
      text = Windows1252(run.text);
    } else {
      format.setFontFamilies(kIpaFamilies);
      text = QString::fromStdString(PhoneticToUtf8(run.text));
    }
    format.setFontPointSize(run.size > 0 ? run.size : 1);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setForeground(ToQColor(run.color));
    if (tooltip)
      if (const std::string_view tip = tooltip(run); !tip.empty()) format.setToolTip(ToQString(tip));
    cursor.insertText(text, format);
  }
  cursor.endEditBlock();
  pane->setTextCursor(QTextCursor(pane->document()));
  pane->verticalScrollBar()->setValue(0);
  pane->horizontalScrollBar()->setValue(0);
  pane->setUpdatesEnabled(true);
}

QString TooltipAt(const QTextEdit* pane, QPoint viewportPoint) {
  const QPoint inDocument(viewportPoint.x() + pane->horizontalScrollBar()->value(),
                          viewportPoint.y() + pane->verticalScrollBar()->value());
  if (pane->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit) < 0) return {};
  // The nearest place between two characters; the point lies on the one before it or on
  // the one after, whichever side of it the point is.
  QTextCursor cursor = pane->cursorForPosition(viewportPoint);
  if (viewportPoint.x() >= pane->cursorRect(cursor).x() && !cursor.atBlockEnd())
    cursor.movePosition(QTextCursor::NextCharacter);
  return cursor.charFormat().toolTip();
}

}  // namespace trovik

// Styled runs written into a rich-text pane.
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "pane_writer.h"
#include "qt_text.h"

using namespace trovik;

namespace {

// The character format at a position of the pane's text (the character after it).
QTextCharFormat FormatAt(QTextEdit& pane, int position) {
  // QTextCursor::charFormat gives the format of the character before the cursor, so moving one
  // past `position` reads the character at `position` itself.
  QTextCursor cursor(pane.document());
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

}  // namespace

class TestPaneWriter : public QObject {
  Q_OBJECT
 private slots:
  void writesEachRunWithItsStyle() {
    QTextEdit pane;
    pane.setPlainText("old text");
    const std::vector<StyledRun> runs{
        {"cat ", kTextFont, 12, 1, 0x000000, true, false},
        {"[k\xE6t]", kPhoneticFont, 12, 0, 0x008000, true, false},
        {"\xEA\xEE\xF2\n", kTextFont, 12, 1, kWindowText, false, true},
        {"\xEA\xEE\xF2", kTextFont, 9, 1, 0x0000FF, false, false},
    };
    // The runs put "cat " at positions 0–3, the bracketed transcription at 4–8, the italic line
    // with its newline at 9–12 and the last run at 13–15, which the checks below read back.
    WriteRuns(&pane, runs, PhoneticGlyphs::Ipa);
    // The pane's old text is replaced, not appended to.
    QCOMPARE(pane.toPlainText(), QString("cat [kæt]кот\nкот"));
    // WriteRuns leaves the cursor at the start of the text and the pane enabled with updates on.
    QCOMPARE(pane.textCursor().position(), 0);
    QVERIFY(pane.updatesEnabled() && pane.isEnabled());

    QVERIFY(FormatAt(pane, 0).font().bold());
    const QTextCharFormat ipa = FormatAt(pane, 5);
    // With PhoneticGlyphs::Ipa the phonetic font is shown in the DejaVu Sans family.
    QCOMPARE(ipa.fontFamilies().toStringList().value(0), QString("DejaVu Sans"));
    QCOMPARE(ipa.foreground().color(), QColor(0, 0x80, 0));
    const QTextCharFormat italic = FormatAt(pane, 9);
    QVERIFY(italic.fontItalic() && !italic.font().bold());
    // kWindowText takes the application palette's window-text colour instead of a fixed RGB value.
    QCOMPARE(italic.foreground().color(), QGuiApplication::palette().color(QPalette::WindowText));
    const QTextCharFormat accent = FormatAt(pane, 14);
    // Colours are BGR: the run's 0x0000FF has its low byte as red, giving (255, 0, 0).
    QCOMPARE(accent.foreground().color(), QColor(255, 0, 0));
    QCOMPARE(accent.fontPointSize(), 9.0);
  }

  void showsTranscriptionsInTheRegisteredPhoneticFont() {
    QTextEdit pane;
    // With PhoneticGlyphs::PhoneticTM the run keeps its bytes as Windows-1252 and the PhoneticTM
    // family.
    WriteRuns(&pane, {{"[k\xE6t\x80]", kPhoneticFont, 9, 0, 0, false, false}}, PhoneticGlyphs::PhoneticTM);
    // Windows-1252 characters: 0xE6 is æ there too, 0x80 the euro sign.
    QCOMPARE(pane.toPlainText(), QString::fromUtf8("[kæt€]"));
    QCOMPARE(FormatAt(pane, 1).fontFamilies().toStringList().value(0), QString("PhoneticTM"));
  }

  void emptiesThePane() {
    QTextEdit pane;
    pane.setPlainText("old");
    // An empty run list still clears the earlier text.
    WriteRuns(&pane, {}, PhoneticGlyphs::Ipa);
    QVERIFY(pane.toPlainText().isEmpty());
  }

  void convertsColoursFromBgrOrder() {
    QCOMPARE(ToQColor(0xEEFDFC), QColor(252, 253, 238));
    QCOMPARE(ToQColor(0x4D4DF2), QColor(242, 77, 77));
  }
};

QTEST_MAIN(TestPaneWriter)
#include "test_pane_writer.moc"

/*
 * A Qt Test group for taking a word or a phrase from text and from the system clipboard.
 * ClipboardWordFromText works on Windows-1251 bytes and is called directly. ReadClipboardWord and
 * SelectionWords read the real clipboard, so each of their tests sets the clipboard first, and the
 * words compare as Windows-1251 bytes. In a word, leading blanks and control codes are skipped,
 * only the first non-blank line counts, and delimiters such as the hyphen, comma and backslash end
 * it while an apostrophe stays. SelectionPhrase works on QString and keeps whole words, hyphens
 * included.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "clipboard_word.h"
#include "test_groups.h"

namespace trovik::test {
namespace {

// NUL, a control code, a non-character and a lone surrogate before "x y".
QString Junk() {
  // Building the QString from a QChar array with an explicit length keeps the leading NUL, which
  // would end a string literal.
  const QChar junk[] = {QChar(0), QChar(1), QChar(0xFFFF), QChar(0xD800), QChar(u'x'), QChar(u' '), QChar(u'y')};
  return QString(junk, 7);
}

// Copies exactly size bytes, so NULs and high Windows-1251 bytes survive into the QByteArray that
// QCOMPARE checks.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

class ClipboardTest : public QObject {
  Q_OBJECT
 private slots:
  void word_of_text_data() {
    QTest::addColumn<QByteArray>("text");  // Windows-1251
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("leading spaces, comma") << QByteArray("   cat, dog and mouse") << QByteArray("cat");
    QTest::newRow("hyphen cuts") << QByteArray("well-known") << QByteArray("well");
    QTest::newRow("apostrophe stays") << QByteArray("don't") << QByteArray("don't");
    // Text whose first character is a full stop or a slash gives an empty word, not the text after
    // that character.
    QTest::newRow("starts with a full stop") << QByteArray(".net") << QByteArray("");
    QTest::newRow("starts with a slash") << QByteArray(" /usr/bin") << QByteArray("");
    QTest::newRow("backslash cuts") << QByteArray("a\\b") << QByteArray("a");
    QTest::newRow("every delimiter cuts") << QByteArray("x!y?z%$*;:") << QByteArray("x");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("only blanks") << QByteArray(" \t\r\n ") << QByteArray("");
    QTest::newRow("first line only") << QByteArray("first\nsecond") << QByteArray("first");
    QTest::newRow("CR LF line end") << QByteArray("first\r\nsecond") << QByteArray("first");
    QTest::newRow("blank lines before the word") << QByteArray("\r\n\n  word \nnext") << QByteArray("word");
    // The literal is split so that \x1f does not absorb the hex digits "abc". 0x01 and 0x1F before
    // the word and 0x02 after it are trimmed, while 0x7F stays part of the word.
    QTest::newRow("control characters trimmed") << QByteArray("\x01\x1f" "abc\x7f" "\x02", 7)
                                                << QByteArray("abc\x7f");
    // The explicit length 4 keeps the leading NUL, which would otherwise end the literal.
    QTest::newRow("NUL at the start trimmed") << QByteArray("\0abc", 4) << QByteArray("abc");
    // High Windows-1251 bytes count as word characters; the "!" ends the word.
    QTest::newRow("Russian word") << QByteArray("\xEA\xEE\xF8\xEA\xE0!") << QByteArray("\xEA\xEE\xF8\xEA\xE0");
  }
  void word_of_text() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, word);
    QCOMPARE(Bytes(ClipboardWordFromText(std::string_view(text.constData(), text.size()))), word);
  }

  void word_of_clipboard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("word");  // Windows-1251
    QTest::newRow("English") << QStringLiteral("  Hello, world") << QByteArray("Hello");
    // The clipboard's Unicode text is turned into Windows-1251 before the word is cut, so the
    // expected word is given as those bytes.
    QTest::newRow("Russian") << QStringLiteral("  ёжик в тумане") << QByteArray("\xB8\xE6\xE8\xEA");
    // A character the code page lacks becomes "?", itself a delimiter.
    QTest::newRow("characters the code page lacks") << QStringLiteral("naïve 日本") << QByteArray("na");
    // The emoji, a surrogate pair in QString, ends the word the same way a character the code page
    // lacks does.
    QTest::newRow("outside the basic plane") << QStringLiteral("smile\U0001F600") << QByteArray("smile");
    QTest::newRow("multi-line") << QStringLiteral("\n\n  line one\nline two") << QByteArray("line");
    // The result is empty although "x y" follows: once the control codes are trimmed, the text
    // starts with characters the code page lacks, and text starting with a delimiter gives no
    // word, as in the ".net" row.
    QTest::newRow("binary junk") << Junk()
                                 << QByteArray("");
  }
  void word_of_clipboard() {
    QFETCH(QString, text);
    QFETCH(QByteArray, word);
    QGuiApplication::clipboard()->setText(text);
    QCOMPARE(Bytes(ReadClipboardWord()), word);
  }

  // A clipboard holding only an image, and an empty clipboard, both give an empty string.
  void no_text_gives_an_empty_word() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QCOMPARE(ReadClipboardWord(), std::string());
    QGuiApplication::clipboard()->clear();
    QCOMPARE(ReadClipboardWord(), std::string());
  }

  // trovik --selection: the selected text's phrase, or the clipboard's when nothing is selected.
  void selection_phrase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("a word") << QStringLiteral("cat") << QStringLiteral("cat");
    // Inner blanks collapse to one space, surrounding punctuation is dropped, and only the first
    // line is used.
    QTest::newRow("punctuation around") << QStringLiteral("  (ice  cream),\nmore") << QStringLiteral("ice cream");
    QTest::newRow("quotes, Russian") << QStringLiteral("«кошка»") << QStringLiteral("кошка");
    QTest::newRow("apostrophe and hyphen inside") << QStringLiteral("don't well-known.") << QStringLiteral("don't well-known");
    QTest::newRow("blank lines first") << QStringLiteral("\n\t\n  dog \r\nnext") << QStringLiteral("dog");
    QTest::newRow("no letters") << QStringLiteral(" ... ") << QString();
    // "one" to "ten" is 48 characters, and adding " eleven" would make 55, so the phrase stops at
    // "ten"; a single word longer than 49 is cut at 49.
    QTest::newRow("long: whole words within 49")
        << QStringLiteral("one two three four five six seven eight nine ten eleven")
        << QStringLiteral("one two three four five six seven eight nine ten");
    QTest::newRow("long word: 49 characters") << QString(60, QLatin1Char('x')) << QString(49, QLatin1Char('x'));
  }
  void selection_phrase() {
    QFETCH(QString, text);
    QFETCH(QString, phrase);
    QCOMPARE(SelectionPhrase(text), phrase);
  }

  void selection_words_fall_back_to_the_clipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clears the selection where the platform has one, so SelectionWords has to fall back to the
    // clipboard text.
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
    clipboard->setText(QStringLiteral("  \"apple pie\", said she"));
    // The fallback drops the leading blanks and the opening quote but keeps the rest of the line
    // as one entry, inner quote and comma included.
    QCOMPARE(SelectionWords(), QStringList{QStringLiteral("apple pie\", said she")});
    clipboard->clear();
    // An empty clipboard gives an empty list, not a list holding one empty string.
    QCOMPARE(SelectionWords(), QStringList());
  }

  // Ten megabytes on the clipboard: the word of the first line, and the whole line when it
  // has no delimiter (the caller refuses it by its length).
  void huge_text() {
    const QString tail(10'000'000, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(QStringLiteral("word\n") + tail);
    QCOMPARE(ReadClipboardWord(), std::string("word"));
    // The leading blanks are dropped and the line runs up to its newline, so the result is exactly
    // the ten million x's.
    QGuiApplication::clipboard()->setText(QStringLiteral("  ") + tail + QStringLiteral("\nmore"));
    QCOMPARE(ReadClipboardWord().size(), std::size_t{10'000'000});
  }
};

}  // namespace

// The factory that main.cpp maps the group name clipboard to; the caller owns the returned object.
std::unique_ptr<QObject> MakeClipboardTest() { return std::make_unique<ClipboardTest>(); }

}  // namespace trovik::test

#include "test_clipboard_word.moc"

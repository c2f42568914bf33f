#include "clipboard_word.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "cp1251.h"
#include "text_rules.h"

namespace trovik {

const std::string_view WordDelimiters = ".,;:/\\-!?%$* ";

std::string ClipboardWordFromText(std::string_view text) {
  std::string_view word = Trim(text);
  // A paste into a single-line field keeps only the first line.
  word = word.substr(0, word.find_first_of("\r\n"));
  word = word.substr(0, word.find_first_of(WordDelimiters));
  return std::string(Trim(word));
}

std::string ReadClipboardWord() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return {};
  const QString text = clipboard->text();
  // Only the first non-blank line can hold the word: cut it out before converting, so a
  // clipboard of many megabytes costs no more than its first line.
  qsizetype start = 0;
  while (start < text.size() && text[start].unicode() <= 32) ++start;
  qsizetype end = start;
  while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
  const QByteArray line = text.mid(start, end - start).toUtf8();
  return ClipboardWordFromText(Utf8ToCp1251(std::string_view(line.constData(), line.size())));
}

QString SelectionPhrase(const QString& text) {
  constexpr qsizetype kMaxPhrase = 49;  // as for a clipboard word
  // Only the start of the first line with a letter or digit counts, however long the text.
  qsizetype start = 0;
  while (start < text.size() && !text[start].isLetterOrNumber()) ++start;
  const qsizetype stop = std::min(text.size(), start + 1000);
  qsizetype end = start;
  while (end < stop && text[end] != u'\n' && text[end] != u'\r') ++end;
  while (end > start && !text[end - 1].isLetterOrNumber()) --end;
  QString phrase = text.mid(start, end - start).simplified();
  if (phrase.size() > kMaxPhrase) {
    const qsizetype space = phrase.lastIndexOf(' ', kMaxPhrase);
    phrase.truncate(space > 0 ? space : kMaxPhrase);
  }
  return phrase;
}

QStringList SelectionWords() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return {};
  QString phrase;
  if (clipboard->supportsSelection()) phrase = SelectionPhrase(clipboard->text(QClipboard::Selection));
  if (phrase.isEmpty()) phrase = SelectionPhrase(clipboard->text(QClipboard::Clipboard));
  return phrase.isEmpty() ? QStringList() : QStringList{phrase};
}

}  // namespace trovik

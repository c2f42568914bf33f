#include "clipboard_word.h"

#include <QClipboard>
#include <QGuiApplication>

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

}  // namespace trovik

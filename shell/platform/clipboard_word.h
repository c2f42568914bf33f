#pragma once

#include <QStringList>
#include <string>
#include <string_view>

namespace trovik {

/// The delimiters at which a clipboard text is cut: ".,;:/\-!?%$* ".
extern const std::string_view WordDelimiters;

/// The word of a clipboard text (Windows-1251): its first line, trimmed, cut before the
/// first delimiter, trimmed again. Example: "  cat, dog" -> "cat".
std::string ClipboardWordFromText(std::string_view text);

/// The word of the clipboard's current text, converted to Windows-1251 ("?" for characters
/// it lacks); empty when the clipboard holds no text.
std::string ReadClipboardWord();

/// What `trovik --selection` looks up in a selected text: its first non-blank line, with
/// what is neither letter nor digit cut from both ends and each run of white space made
/// one space; a phrase of 50 characters or more is cut after its last whole word within 49.
/// Example: "  (ice  cream),\nmore" -> "ice cream".
QString SelectionPhrase(const QString& text);

/// The phrase of the text selected in any program (the primary selection), or of the
/// clipboard when none is selected, as the one command-line word; none when both are empty.
QStringList SelectionWords();

}  // namespace trovik

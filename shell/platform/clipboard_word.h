#pragma once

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

}  // namespace trovik

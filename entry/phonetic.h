#pragma once
// The phonetic byte table: inside "[" and "]" a byte is a glyph code of the phonetic
// font. Displays without a font named "PhoneticTM" show these bytes as IPA; the
// dictionary importer writes IPA as these bytes.

#include <string>
#include <string_view>

namespace trovik {

/// The IPA code point a transcription byte stands for. Bytes outside the table show as
/// their Windows-1251 character; ":" shows as the length mark. Examples:
/// PhoneticToUnicode(0x80) == U'ə', PhoneticToUnicode(':') == U'ː', PhoneticToUnicode('k') == U'k'.
char32_t PhoneticToUnicode(unsigned char byte);

/// The transcription byte of an IPA code point, or 0 when the table has none.
/// ASCII letters and . - , ( ) ' are themselves. Example: UnicodeToPhonetic(U'ʃ') == 0x8A.
unsigned char UnicodeToPhonetic(char32_t cp);

/// A transcription's bytes as UTF-8 IPA. Example: "[k\xE6t]" -> "[kæt]".
std::string PhoneticToUtf8(std::string_view bytes);

}  // namespace trovik

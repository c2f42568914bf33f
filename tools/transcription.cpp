/*
 * Rewrites a UTF-8 transcription into the phonetic table's bytes one character at a time, applying
 * the data's own readings before the table lookup.
 */
#include "transcription.h"

#include "cp1251.h"
#include "phonetic.h"

namespace trovik {

std::string TranscriptionToPhonetic(std::string_view ipa, FixCounts& fixes) {
  std::string out;
  out.reserve(ipa.size());
  for (std::size_t pos = 0; pos < ipa.size();) {
    const char32_t cp = DecodeUtf8(ipa, pos);
    // A following ":" is only peeked at here; the next pass copies it as the length mark, so "ʊ:"
    // gives u and then ":".
    const bool long_ = pos < ipa.size() && ipa[pos] == ':';
    char32_t shown = cp;
    switch (cp) {
      case U'ɜ': shown = long_ ? U'ɜ' : U'ə'; break;
      case U'ɘ': shown = U'ɔ'; break;
      case U'ʊ': shown = long_ ? U'u' : U'ʊ'; break;
      case U'↗': shown = U'ˈ'; break;
      case U'↘': shown = U'ˌ'; break;
      default: break;
    }
    if (shown == U':') {
      out += ':';  // shown as the length mark
      continue;
    }
    const unsigned char byte = UnicodeToPhonetic(shown);
    if (byte == 0) {
      ++fixes.unencodable;
      out += '?';
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace trovik

#pragma once
// The data's transcriptions, re-encoded as bytes of the phonetic table.

#include <string>
#include <string_view>

#include "fix_counts.h"

namespace trovik {

/// The phonetic bytes of a transcription written in the data's IPA (UTF-8, without the
/// brackets). The data's own readings apply: "ɜ:" is the vowel of "bird" (ɜː), "ɜ" alone a
/// schwa (ə), "ɘ" stands for ɔ, "ʊ:" is a long u (uː), "↗" and "↘" are the primary and
/// secondary stress marks, ":" the length mark. A character the table lacks becomes "?"
/// and is counted in `fixes.unencodable`.
///
///     PhoneticToUtf8(TranscriptionToPhonetic("↗lɘ:", fixes)) == "ˈlɔː"
std::string TranscriptionToPhonetic(std::string_view ipa, FixCounts& fixes);

}  // namespace trovik

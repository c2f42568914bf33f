#pragma once
// The importer's checks of its own output, so a faulty rebuild is caught before it is written.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// Problems found in one line's form: no headword gap at position 2 or later, an "@", a
/// grave accent not in a pair around a number ("`12)`", "`II`") or an English heading
/// ("`go about`"), a backslash not in a pair around an English phrase ("\\to go\\"), "["
/// "]" not around a transcription, unbalanced "{" "}". Empty when the line is sound.
///
///     LineFormProblems("cat  [k\xE6t] `1)` \xEA\xEE\xF2").empty()
///     LineFormProblems("cat  a\\b") == {"a backslash that marks no English phrase"}
std::vector<std::string> LineFormProblems(std::string_view line);

/// The words (runs of Latin or Cyrillic letters and digits) and transcriptions of a source
/// entry that its line lacks, or, when none is lacking, "the words out of their order" if
/// the article's words do not follow the source's. `sourceWords` and
/// `sourceTranscriptions` are Windows-1251.
std::vector<std::string> MissingFromLine(std::string_view line, std::vector<std::string_view> sourceWords,
                                         std::vector<std::string_view> sourceTranscriptions);

/// Splits Windows-1251 text into words: runs of Latin and Cyrillic letters and digits,
/// outside transcriptions. Example: WordsOf("cat [kat] 1) кот") == {"cat", "1", "кот"}.
std::vector<std::string_view> WordsOf(std::string_view text);

/// The "[...]" runs of a text, brackets included.
std::vector<std::string_view> TranscriptionsOf(std::string_view text);

/// Index of the first line that should stand before the previous one (LineOrder), or
/// `lines.size()` when the order is right.
std::size_t FirstOutOfOrder(const std::vector<std::string>& lines);

/// How many plain spellings stand after another spelling of their key ("we'll" before
/// "well"): what the described search would show instead of the word typed.
std::size_t PlainAfterVariant(const std::vector<std::string>& lines);

}  // namespace trovik

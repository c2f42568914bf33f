#pragma once
// Small dictd dictionaries written by the tests themselves, and a readable form of
// dictionary lines (UTF-8, transcriptions as IPA).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_files.h"

namespace trovik::test {

/// Writes BASE.index and BASE.dict (or BASE.dict.dz, gzip-compressed) holding the
/// articles in the given order; each pair is (index word, article text).
void WriteDictd(const std::string& base, const std::vector<std::pair<std::string, std::string>>& articles,
                bool compressed);

/// A dictionary line as a person reads it: UTF-8, transcription bytes as IPA.
/// Example: Readable("cat  [k\xE6t] \xEA\xEE\xF2") == "cat  [kæt] кот".
std::string Readable(std::string_view line);

}  // namespace trovik::test

#pragma once
// Small dictd dictionaries written by the tests themselves, and a readable form of
// dictionary lines (UTF-8, transcriptions as IPA).

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace trovik::test {

/// A fresh empty folder under the system's temporary folder, removed at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// The dictd base64 digits of a number. Example: DictdNumber(98) == "Bi".
std::string DictdNumber(std::uint64_t n);

/// Writes BASE.index and BASE.dict (or BASE.dict.dz, gzip-compressed) holding the
/// articles in the given order; each pair is (index word, article text).
void WriteDictd(const std::string& base, const std::vector<std::pair<std::string, std::string>>& articles,
                bool compressed);

/// A dictionary line as a person reads it: UTF-8, transcription bytes as IPA.
/// Example: Readable("cat  [k\xE6t] \xEA\xEE\xF2") == "cat  [kæt] кот".
std::string Readable(std::string_view line);

}  // namespace trovik::test

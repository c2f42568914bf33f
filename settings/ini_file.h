#pragma once
// The settings file format: INI text read and updated in place, without Qt, so it
// can be tested (and fuzzed) on its own.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trovik {

/// A settings file that could not be written; what() is "Unable to write to <file>".
class SettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An INI text held as its lines. Section and key names match without regard to letter
/// case; writing a key replaces its value in place, adds a missing key at the end of its
/// section (creating the section at the end of the file when needed), and leaves every
/// other line as it was.
///
///     IniFile ini = IniFile::Parse("[Other]\nx=1\n[main]\nleft=5\n");
///     ini.Read("MAIN", "Left");        // "5"
///     ini.Write("MAIN", "Top", "7");   // "[Other]\nx=1\n[main]\nleft=5\nTop=7\n"
class IniFile {
 public:
  /// Lines end at LF, and each keeps its CR before the LF, so Text() gives back the same
  /// bytes, only ending the last line when it is unterminated. Lines that Write adds end
  /// like the file's first line (CR LF or LF).
  static IniFile Parse(std::string_view text);
  /// The file's content, or an empty file when it is missing or cannot be read.
  static IniFile Load(const std::string& path);

  /// The key's value with blanks trimmed; "" when the section or key is missing.
  std::string Read(std::string_view section, std::string_view key) const;
  void Write(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;
  /// Replaces the file as a whole (a temporary file in the same folder, flushed to disk,
  /// then renamed over it), so a crash never leaves half a file. Throws SettingsWriteError.
  void Save(const std::string& path) const;

 private:
  // Index of the section's header line, or -1.
  long FindSection(std::string_view section) const;

  // Each line without its LF, with its CR if it had one.
  std::vector<std::string> lines_;
  bool crlf_ = false;  // the first line ends in CR LF: added lines do too
};

/// A setting as an integer: the value's leading integer (see LeadingInteger: " 12ab" is 12,
/// "abc" is 0, wrapping at 32 bits), or `fallback` when the value is empty or missing.
std::int32_t ReadIntSetting(const IniFile& file, std::string_view section, std::string_view key,
                            std::int32_t fallback);
/// Writes a setting as plain decimal text: a minus sign when negative, no blanks, no
/// leading zeros. Example: -12 -> "-12".
void WriteIntSetting(IniFile& file, std::string_view section, std::string_view key, std::int32_t value);

}  // namespace trovik

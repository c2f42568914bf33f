/*
 * Holds an INI file as its raw lines, so a read, change and save keeps every untouched byte. Parse
 * splits the text into lines and takes the CR LF style from the first line. Read and Write find a
 * section header, then scan its key lines up to the next header. Text joins the lines back with LF
 * before Save replaces the file on disk. ReadIntSetting and WriteIntSetting convert values through
 * that same Read and Write.
 */
#include "ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "text_rules.h"
#include "whole_file.h"

namespace trovik {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Only ASCII letters fold, so Cyrillic and other bytes above 127 must match exactly.
    const auto lx = (x >= 'A' && x <= 'Z') ? x + 32 : x, ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
    if (lx != ly) return false;
  }
  return true;
}

// Whether the line is a section header ("[MAIN]"), and its name.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  const std::size_t close = line.find(']');
  // A header without "]" still counts, with everything after "[" as its name: "[MAIN" names
  // "MAIN".
  name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// Splits "key = value" (comment lines and lines without "=" are no keys).
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return false;
  // The first "=" splits, so "a=b=c" gives key "a" and value "b=c".
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return !key.empty();
}

[[noreturn]] void Unwritable(const std::string& path) {
  throw SettingsWriteError("Unable to write to " + path);
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool unterminated = end == std::string_view::npos;
    if (unterminated) end = text.size();
    std::string& line = ini.lines_.emplace_back(text.substr(start, end - start));
    // Only the first line decides the style: "a\r\nb\n" marks the file as CR LF, and lines Write
    // adds get a CR.
    if (ini.lines_.size() == 1) ini.crlf_ = line.ends_with('\r');
    // A missing final line end is written back as the file's own.
    if (unterminated && ini.crlf_ && !line.ends_with('\r')) line += '\r';
    // Text "" gives no lines and "x\n" gives one, since the loop stops once start passes the end.
    start = end + 1;
  }
  return ini;
}

IniFile IniFile::Load(const std::string& path) {
  try {
    return Parse(ReadWholeFile(path));
  } catch (const FileError&) {
    // Any read failure gives an empty IniFile, so Read returns "" and Write begins a new text.
    return {};
  }
}

long IniFile::FindSection(std::string_view section) const {
  std::string_view name;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (SectionName(lines_[i], name) && SameName(name, section)) return static_cast<long>(i);
  return -1;
}

std::string IniFile::Read(std::string_view section, std::string_view key) const {
  const long header = FindSection(section);
  if (header < 0) return {};
  std::string_view name, k, v;
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < lines_.size(); ++i) {
    // The scan stops at the next header; a key repeated within the section gives its first value.
    if (SectionName(lines_[i], name)) break;
    if (KeyLine(lines_[i], k, v) && SameName(k, key)) return std::string(v);
  }
  return {};
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::string eol = crlf_ ? "\r" : "";
  const std::string setting = std::string(key) + "=" + std::string(value);
  const long header = FindSection(section);
  if (header < 0) {
    // A blank line separates the new section from any non-blank text above it.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back(eol);
    lines_.push_back("[" + std::string(section) + "]" + eol);
    lines_.push_back(setting + eol);
    return;
  }
  std::string_view name, k, v;
  std::size_t insertAt = static_cast<std::size_t>(header) + 1;  // after the section's last non-blank line
  for (std::size_t i = insertAt; i < lines_.size(); ++i) {
    if (SectionName(lines_[i], name)) break;
    if (KeyLine(lines_[i], k, v) && SameName(k, key)) {
      // The line keeps its own line end, even where it differs from the file's.
      lines_[i] = std::string(k) + "=" + std::string(value) + (lines_[i].ends_with('\r') ? "\r" : "");
      return;
    }
    // Blank lines after the section's last key stay after the added key: "[A]\nx=1\n\n[B]" gets
    // "y=2" right after "x=1".
    if (!Trim(lines_[i]).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<long>(insertAt), setting + eol);
}

std::string IniFile::Text() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += '\n';
  }
  return out;
}

void IniFile::Save(const std::string& path) const {
  // An existing file that refuses writing stays as it is, even though the folder would
  // let us replace it.
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  // A path that is not a regular file, or is not writable, is refused before any temporary file is
  // made.
  if (exists && (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0)) Unwritable(path);

  try {
    // An existing file's permission bits carry over; a new file gets 0644.
    ReplaceWholeFile(path, Text(), exists ? (st.st_mode & 07777) : 0644);
  } catch (const FileError&) {
    Unwritable(path);
  }
}

std::int32_t ReadIntSetting(const IniFile& file, std::string_view section, std::string_view key,
                            std::int32_t fallback) {
  const std::string text = file.Read(section, key);
  // A value that is present but not numeric gives LeadingInteger's 0, not fallback.
  return text.empty() ? fallback : LeadingInteger(text);
}

void WriteIntSetting(IniFile& file, std::string_view section, std::string_view key, std::int32_t value) {
  file.Write(section, key, std::to_string(value));
}

}  // namespace trovik

// The settings file's reader and writer on any text, with a fuzzed section, key and value.
// Input: section "\n" key "\n" value "\n" file text.
#include "fuzz_check.h"
#include "ini_file.h"
#include "main_settings.h"
#include "text_rules.h"

using namespace trovik;

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// What a setting's name can be: one line, no blanks at either end. A key holds no "=" and
// does not start like a comment or a section header; a section name holds no "]".
bool UsableSection(std::string_view s) { return Trim(s) == s && s.find(']') == std::string_view::npos; }
bool UsableKey(std::string_view k) {
  return !k.empty() && Trim(k) == k && k.find('=') == std::string_view::npos &&
         k.front() != ';' && k.front() != '#' && k.front() != '[';
}

// A text that Text() made, cut into its lines (each without its LF).
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) lines.push_back(fuzz::TakeLine(text));
  return lines;
}

// Write(section, key, value) changed `before` into `after` in one place only: it replaced
// the key's line (which keeps its own name and line end), inserted one line, or added
// the section at the end; every other line is there unchanged and in order.
void CheckOneChange(const std::string& before, const std::string& after, std::string_view section,
                    std::string_view key, std::string_view value, bool crlf) {
  const std::vector<std::string_view> old = Lines(before), neu = Lines(after);
  std::size_t p = 0;
  while (p < old.size() && p < neu.size() && old[p] == neu[p]) ++p;
  std::size_t s = 0;
  while (p + s < old.size() && p + s < neu.size() && old[old.size() - 1 - s] == neu[neu.size() - 1 - s]) ++s;
  const std::size_t oldCount = old.size() - p - s, newCount = neu.size() - p - s;
  const std::string eol = crlf ? "\r" : "";
  const std::string setting = std::string(key) + "=" + std::string(value);

  if (oldCount == 0 && newCount == 0) return;  // the same value written again
  if (oldCount == 1 && newCount == 1) {
    const std::string_view line = old[p];
    const std::size_t eq = line.find('=');
    FUZZ_CHECK(eq != std::string_view::npos);
    const std::string_view oldKey = Trim(line.substr(0, eq));
    FUZZ_CHECK(SameName(oldKey, key));
    FUZZ_CHECK(neu[p] == std::string(oldKey) + "=" + std::string(value) + (line.ends_with('\r') ? "\r" : ""));
    return;
  }
  FUZZ_CHECK(oldCount == 0);
  if (newCount == 1) {
    FUZZ_CHECK(neu[p] == setting + eol);
    return;
  }
  // A new section: at the very end, after a blank line unless the file ends in one.
  FUZZ_CHECK(p == old.size() && s == 0);
  const bool blank = !old.empty() && !Trim(old.back()).empty();
  FUZZ_CHECK(newCount == (blank ? 3u : 2u));
  if (blank) FUZZ_CHECK(neu[p] == eol);
  FUZZ_CHECK(neu[neu.size() - 2] == "[" + std::string(section) + "]" + eol);
  FUZZ_CHECK(neu.back() == setting + eol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view section = fuzz::TakeLine(rest);
  const std::string_view key = fuzz::TakeLine(rest);
  const std::string_view value = fuzz::TakeLine(rest);
  const std::string_view text = rest;

  // Parse and Text give back the same bytes; only an unterminated last line gets the
  // line end of the first line (CR LF or LF).
  IniFile ini = IniFile::Parse(text);
  const std::string first(text.substr(0, text.find('\n')));
  const bool crlf = first.ends_with('\r');
  std::string expected(text);
  if (!text.empty() && !text.ends_with('\n')) expected += crlf && !text.ends_with('\r') ? "\r\n" : "\n";
  const std::string before = ini.Text();
  FUZZ_CHECK(before == expected);

  // The window's save over whatever the file holds: each of the nine keys reads back as
  // written, writing the later ones disturbs none of the earlier.
  IniFile settings = IniFile::Parse(text);
  const SettingsSection& main = main_settings::kSection;
  for (std::size_t i = 0; i < main.keys.size(); ++i)
    WriteSetting(settings, main, main.keys[i], static_cast<std::int32_t>(i) - 4);
  for (std::size_t i = 0; i < main.keys.size(); ++i)
    FUZZ_CHECK(ReadSetting(settings, main, main.keys[i], 99) == static_cast<std::int32_t>(i) - 4);

  // Reading never fails, and names match whatever their letter case.
  const std::string old = ini.Read(section, key);
  FUZZ_CHECK(old == Trim(old));
  FUZZ_CHECK(ini.Read(Upper(section), Upper(key)) == old);
  if (!UsableSection(section) || !UsableKey(key)) return 0;

  ini.Write(section, key, value);
  const std::string after = ini.Text();
  const std::string_view trimmed = Trim(value);
  FUZZ_CHECK(ini.Read(section, key) == trimmed);
  FUZZ_CHECK(ini.Read(Upper(section), Upper(key)) == trimmed);
  FUZZ_CHECK(ReadIntSetting(ini, section, key, 7) == (trimmed.empty() ? 7 : LeadingInteger(trimmed)));
  CheckOneChange(before, after, section, key, value, crlf);

  // The saved text reads back the same, and writing the key again under other letter
  // cases replaces it in place.
  IniFile saved = IniFile::Parse(after);
  FUZZ_CHECK(saved.Text() == after);
  FUZZ_CHECK(saved.Read(section, key) == trimmed);
  saved.Write(Upper(section), Upper(key), "1");
  FUZZ_CHECK(Lines(saved.Text()).size() == Lines(after).size());
  FUZZ_CHECK(saved.Read(section, key) == "1");
  return 0;
}

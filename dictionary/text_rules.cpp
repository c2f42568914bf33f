#include "text_rules.h"

#include <algorithm>
#include <cstring>

#include "cp1251.h"

namespace trovik {

std::string_view Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
  return text.substr(b, e - b);
}

std::size_t Pos(std::string_view needle, std::string_view text) {
  if (needle.empty() || text.empty()) return 0;
  const std::size_t at = text.find(needle);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string_view Copy(std::string_view text, std::size_t from, std::size_t count) {
  if (from == 0) from = 1;
  if (from > text.size()) return {};
  return text.substr(from - 1, count);
}

std::string ReplaceAll(std::string_view source, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(source);
  // Everything after the last replacement is still unreplaced source, so the window
  // that starts there is a window of the source: one pass, no re-copying.
  std::string out;
  std::size_t from = 0;  // start of the unreplaced rest of the source
  for (;;) {
    const std::string_view window = source.substr(from, kWindow);
    const std::size_t at = window.find(find);
    if (at == std::string_view::npos) break;
    if (out.empty()) out.reserve(source.size() + replacement.size());
    out.append(source.substr(from, at)).append(replacement);
    from += at + find.size();
  }
  out.append(source.substr(from));
  return out;
}

std::string NormalizeKey(std::string_view text) {
  std::string key = LowerCp1251(text);
  if (key.find('-') != std::string::npos) key = ReplaceAll(key, "-", "");
  if (key.find('\'') != std::string::npos) key = ReplaceAll(key, "'", "");
  return key;
}

std::int32_t LeadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint32_t value = 0;  // wraps silently, as described
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseIndex(std::string_view text) { return text.empty() ? -1 : LeadingInteger(text); }

std::size_t HeadwordGap(std::string_view line) {
  // Headwords are short: a plain loop finds the gap sooner than a library call would.
  const std::size_t quick = std::min<std::size_t>(line.size(), 48);
  for (std::size_t i = 1; i < quick; ++i)
    if (line[i] == ' ' && line[i - 1] == ' ') return i;
  const char* p = line.data() + (quick ? quick - 1 : 0);
  const char* end = line.data() + line.size();
  while (p + 1 < end) {
    const void* hit = std::memchr(p, ' ', static_cast<std::size_t>(end - p - 1));
    if (!hit) return 0;
    p = static_cast<const char*>(hit);
    if (p[1] == ' ') return static_cast<std::size_t>(p - line.data()) + 1;
    p += 2;  // p[1] is not a space, so no pair can start there
  }
  return 0;
}

std::string_view Headword(std::string_view line) {
  const std::size_t gap = HeadwordGap(line);
  return gap >= 2 ? line.substr(0, gap - 1) : std::string_view{};
}

}  // namespace trovik

#pragma once
// The text operations written the slow, obvious way: one step at a time, with real
// insertions and copies, positions from 1. The library's versions are faster rewrites;
// the tests and the fuzz targets check that both give the same result.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cp1251.h"
#include "markup.h"
#include "styled_run.h"
#include "text_rules.h"

namespace trovik::test {

/// Lines of a dictionary file: CR LF, LF or CR end a line; NUL ends the content.
inline std::vector<std::string> StepwiseLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::string current;
  bool open = false;  // characters read since the last line end
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      open = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current.push_back(c);
      open = true;
    }
  }
  if (open) lines.push_back(current);
  return lines;
}

/// Replacement from the left, each search in the 5001 characters from p on.
inline std::string StepwiseReplaceAll(std::string_view source, std::string_view find,
                                      std::string_view replacement) {
  std::string text(source);
  std::size_t p = 1;
  for (;;) {
    const std::string_view window = p - 1 <= text.size()
                                        ? std::string_view(text).substr(p - 1, kWindow)
                                        : std::string_view{};
    const std::size_t at = find.empty() ? std::string_view::npos : window.find(find);
    if (at == std::string_view::npos) break;
    const std::size_t e = p + at;
    text = text.substr(0, e - 1) + std::string(replacement) +
           text.substr(e - 1 + find.size(), source.size());
    p = e + replacement.size();
  }
  return text;
}

/// The markup pre-pass with its insertions done in place, the text re-read after each.
inline std::string StepwisePreMark(std::string w) {
  std::size_t lastSpace = 0, openUnderscore = 0;
  bool firstParen = true;
  for (std::size_t i = 1; i <= w.size(); ++i) {
    const char ch = w[i - 1];
    if (ch == ' ') lastSpace = i;
    if (ch == '_') {
      openUnderscore = i;
    } else if (openUnderscore != 0) {
      if (ch == '.' || ch == ' ') {
        const char marker = ch == '.' ? kAccentMarker : kBoldMarker;
        w[openUnderscore - 1] = marker;
        w.insert(i, 1, marker);
        lastSpace = 0;
        openUnderscore = 0;
      }
    } else if (ch == ')' && ((i > 1 && firstParen) || lastSpace != 0)) {
      if (ParseIndex(w.substr(lastSpace, i - 1 - lastSpace)) > 0) {
        w.insert(i, 1, kBoldMarker);
        w.insert(lastSpace, 1, kBoldMarker);
        lastSpace = 0;
      }
      firstParen = false;
    } else if (ch == '{') {
      w[i - 1] = '(';
    } else if (ch == '}') {
      w[i - 1] = ')';
    }
  }
  return w;
}

/// Find in item's marking: search the upper-case copy from behind the last closing mark.
inline std::string StepwiseMarkOccurrences(std::string w, std::string_view searchText) {
  const std::string q = UpperCp1251(searchText);
  std::string upper = UpperCp1251(w);
  std::size_t done = 0;
  while (done < w.size() && !q.empty()) {
    const std::size_t at = upper.find(q, done);
    if (at == std::string::npos) break;
    w = w.substr(0, at) + "@`" + w.substr(at, q.size()) + "`@" + w.substr(at + q.size());
    upper = UpperCp1251(w);
    done = at + q.size() + 4;
  }
  return w;
}

/// The dictd base64 digits of a number, most significant first, without leading zeros.
/// Example: DictdNumber(98) == "Bi", DictdNumber(0) == "A".
inline std::string DictdNumber(std::uint64_t n) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[n % 64]);
    n /= 64;
  } while (n != 0);
  return out;
}

/// Texts of the characters in `alphabet`, the same ones on every run, for comparing a
/// function with its stepwise form on many inputs.
/// Example: MixedTexts texts("ab", 1); texts.Next(3) gives three of "a" and "b".
class MixedTexts {
 public:
  MixedTexts(std::string_view alphabet, std::uint32_t seed) : alphabet_(alphabet), seed_(seed) {}
  std::string Next(std::size_t length) {
    std::string s;
    for (std::size_t k = 0; k < length; ++k) {
      seed_ = seed_ * 1664525u + 1013904223u;
      s += alphabet_[(seed_ >> 16) % alphabet_.size()];
    }
    return s;
  }

 private:
  std::string alphabet_;
  std::uint32_t seed_;
};

}  // namespace trovik::test

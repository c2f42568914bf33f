#pragma once
// What every fuzz target checks besides "no crash": an invariant that fails aborts,
// so libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "markup.h"
#include "styled_run.h"

/// Aborts with the failed condition when `cond` is false.
#define FUZZ_CHECK(cond)                                                              \
  do {                                                                                \
    if (!(cond)) {                                                                    \
      std::fprintf(stderr, "invariant failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)

namespace trovik::fuzz {

/// The input of a target as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Cuts `text` at its first "\n": the part before it is returned, `text` keeps the rest
/// (or becomes empty when there is no "\n").
inline std::string_view TakeLine(std::string_view& text) {
  const std::size_t nl = text.find('\n');
  const std::string_view line = text.substr(0, nl);
  text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
  return line;
}

/// The pane invariants: no empty run, the pane's size on every run, the phonetic font
/// exactly with character set 0, and (when `rendered` is given) the runs' texts joined
/// equal to the rendered text without its toggle markers.
inline void CheckRuns(const std::vector<StyledRun>& runs, const PaneStyle& pane,
                      const std::string* rendered = nullptr) {
  std::string joined;
  for (const StyledRun& r : runs) {
    FUZZ_CHECK(!r.text.empty());
    FUZZ_CHECK(r.size == pane.fontSize);
    FUZZ_CHECK(r.font == kTextFont || r.font == kPhoneticFont);
    FUZZ_CHECK((r.font == kPhoneticFont) == (r.charset == 0));
    FUZZ_CHECK(r.charset == 0 || r.charset == 1);
    joined += r.text;
  }
  if (!rendered) return;
  std::string visible;
  for (char c : *rendered)
    if (c != kBoldMarker && c != kItalicMarker && c != kAccentMarker) visible.push_back(c);
  FUZZ_CHECK(joined == visible);
}

/// What the renderer leaves of a text: nothing of "{", "}", "|", and no blank at either
/// end but a line break (from an outer "|") or the one space that follows a final "]".
inline void CheckRenderedText(const std::string& rendered) {
  FUZZ_CHECK(rendered.find_first_of("{}|") == std::string::npos);
  if (rendered.empty()) return;
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20 && c != '\n'; };
  FUZZ_CHECK(!blank(rendered.front()));
  FUZZ_CHECK(!blank(rendered.back()) || (rendered.size() >= 2 && rendered.ends_with("] ")));
}

}  // namespace trovik::fuzz

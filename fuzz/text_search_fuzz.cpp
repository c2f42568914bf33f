// The text search over a fuzzed dictionary, against a plain scan of every article.
// Input: search box text "\n" dictionary bytes.
#include "engine_checks.h"
#include "text_search.h"

using namespace trovik;

namespace {

char Folded(char c) {
  c = LowerCp1251(c);
  if (c == '\xB8') return '\xE5';  // ё as е
  return static_cast<unsigned char>(c) <= 0x20 && c != '\0' ? ' ' : c;
}

bool WordChar(char c) {
  return LowerCp1251(c) != UpperCp1251(c) || (c >= '0' && c <= '9') || c == '-' || c == '\'';
}

// Where the phrase (already folded) first stands in `text` on word boundaries, tried at
// every place.
std::size_t PlainFind(std::string_view text, const std::string& phrase) {
  const std::size_t m = phrase.size();
  for (std::size_t i = 0; m > 0 && i + m <= text.size(); ++i) {
    std::size_t j = 0;
    while (j < m && Folded(text[i + j]) == phrase[j]) ++j;
    if (j < m) continue;
    if (WordChar(phrase.front()) && i > 0 && WordChar(text[i - 1])) continue;
    if (WordChar(phrase.back()) && i + m < text.size() && WordChar(text[i + m])) continue;
    return i;
  }
  return std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view text = fuzz::TakeLine(rest);

  Engine e;
  e.SetDictionary(Dictionary::FromBytes(std::string(rest)));
  e.SetSearchText(text);
  e.TextSearch();
  const auto& lines = e.ResultLines();
  FUZZ_CHECK(e.RowCount() == std::max<int>(1, static_cast<int>(lines.size())));
  FUZZ_CHECK(e.Hint() == (lines.empty() ? "" : "Found: " + std::to_string(lines.size())));

  const std::string phrase = TextPhrase(text);
  std::vector<std::int32_t> expected;
  std::vector<std::size_t> where(e.GetDictionary().size(), std::string_view::npos);
  // A text whose key is empty (blanks, "-" and "'" only) runs no search, as in every mode.
  if (phrase.size() >= kShortestTextPhrase && !NormalizeKey(Trim(text)).empty()) {
    for (std::size_t i = 0; i < e.GetDictionary().size(); ++i) {
      const std::string_view line = e.GetDictionary()[i];
      const std::size_t gap = HeadwordGap(line);
      if (gap < 2) continue;
      where[i] = PlainFind(line.substr(gap + 1), phrase);
      if (where[i] != std::string_view::npos) expected.push_back(static_cast<std::int32_t>(i));
    }
  }
  FUZZ_CHECK(lines.size() == std::min(expected.size(), kMaxTextRows));
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const auto line = static_cast<std::size_t>(lines[r]);
    FUZZ_CHECK(std::binary_search(expected.begin(), expected.end(), lines[r]));
    FUZZ_CHECK(std::count(lines.begin(), lines.end(), lines[r]) == 1);
    FUZZ_CHECK(e.RowText(static_cast<int>(r)) == Headword(e.GetDictionary()[line]));
    FUZZ_CHECK(e.RowVia(static_cast<int>(r)) == RescueKind::Text);
    // Every row after the headwords that are the phrase's own words stands no earlier.
    if (r > 0 && where[static_cast<std::size_t>(lines[r - 1])] > where[line]) {
      const std::string head = NormalizeKey(WithoutYo(Headword(e.GetDictionary()[static_cast<std::size_t>(lines[r - 1])])));
      FUZZ_CHECK(!head.empty() && phrase.find(head) != std::string::npos);
    }
  }

  // Marking adds only the marks, around what the finder finds.
  const std::string marked = MarkPhrase(rest, text);
  std::string unmarked = marked;
  std::erase(unmarked, kAccentMarker);
  std::erase(unmarked, kBoldMarker);
  std::string plain(rest);
  std::erase(plain, kAccentMarker);
  std::erase(plain, kBoldMarker);
  FUZZ_CHECK(unmarked == plain);
  fuzz::CheckShownEntry(e, size);
  return 0;
}

// The search box's lookup (NormalizeKey, PrefixLookup, shortening) over a fuzzed
// dictionary, as written and sorted. Input: search box text "\n" dictionary bytes.
#include "engine_checks.h"

using namespace trovik;

namespace {

// A line matches when it has a headword and that headword, normalized, starts with `key`; an empty
// key therefore matches every line that has a headword.
bool Matches(std::string_view line, std::string_view key) {
  const std::string_view head = Headword(line);
  return !head.empty() && NormalizeKey(head).starts_with(key);
}

// Runs the search on the engine's current box text, then checks the list, query mode, rows and
// history, and that searching again changes nothing. `sorted` says whether the lines are in
// dictionary order; only then must the run hold every matching line.
void CheckLookup(Engine& e, bool sorted, std::size_t pick) {
  const std::string typed = e.SearchText();
  e.RunSearch();
  fuzz::CheckList(e);
  const Dictionary& d = e.GetDictionary();
  const auto& lines = e.ResultLines();

  FUZZ_CHECK(e.LastQueryMode() == QueryMode::None || e.LastQueryMode() == QueryMode::Prefix);
  // No query is made only when the typed text normalizes to nothing, and then the list is empty.
  if (e.LastQueryMode() == QueryMode::None) FUZZ_CHECK(NormalizeKey(Trim(typed)).empty() && lines.empty());
  // The key comes from the box's text as it stands after RunSearch, not from `typed` taken before
  // it.
  const std::string key = NormalizeKey(Trim(e.SearchText()));
  if (e.LastQueryMode() == QueryMode::Prefix && !key.empty()) FUZZ_CHECK(e.LastQuery() == key);

  for (std::size_t r = 0; r < lines.size(); ++r) {
    const std::string_view line = d[static_cast<std::size_t>(lines[r])];
    FUZZ_CHECK(e.RowText(static_cast<int>(r)) == Headword(line));  // as written in the file
    FUZZ_CHECK(Matches(line, e.LastQuery()));
    FUZZ_CHECK(r == 0 || lines[r] == lines[r - 1] + 1);  // one run of neighbouring lines
  }
  if (sorted && e.LastQueryMode() == QueryMode::Prefix) {  // then the run is every matching line
    std::vector<std::int32_t> all;
    for (std::size_t i = 0; i < d.size(); ++i)
      if (Matches(d[i], e.LastQuery())) all.push_back(static_cast<std::int32_t>(i));
    FUZZ_CHECK(lines == all);
  }

  const auto& history = e.History();
  // At most nine entries, and no two the same once both are lowered with the CP1251 table.
  FUZZ_CHECK(history.size() <= 9);
  for (std::size_t a = 0; a < history.size(); ++a)
    for (std::size_t b = a + 1; b < history.size(); ++b)
      FUZZ_CHECK(LowerCp1251(history[a]) != LowerCp1251(history[b]));

  fuzz::CheckShownEntry(e, pick);
  if (!lines.empty()) {  // the same text again changes nothing
    const std::vector<std::int32_t> before = lines;
    const int row = e.SelectedRow();
    e.RunSearch();
    FUZZ_CHECK(e.ResultLines() == before && e.SelectedRow() == row);
  }
}

}  // namespace

// The same text is searched twice: over the file as given, and over its lines sorted. `size` picks
// the row that is shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view text = fuzz::TakeLine(rest);

  Engine asWritten;
  asWritten.SetDictionary(Dictionary::FromBytes(std::string(rest)));
  asWritten.SetSearchText(text);
  CheckLookup(asWritten, false, size);

  Engine sorted;
  sorted.SetDictionary(Dictionary::FromBytes(fuzz::SortedDictionary(asWritten.GetDictionary())));
  sorted.SetSearchText(text);
  CheckLookup(sorted, true, size);
  return 0;
}

// The rescue over fuzzed tables and a fuzzed (sorted) dictionary: whatever the forms table
// and the spelling index hold, the list is the plain search's with at most five rows added.
// Input: search box text "\n" forms table "\x01" spelling index "\x01" dictionary bytes. An
// empty spelling index part gives the dictionary's own index, so near spellings are found.
#include "engine_checks.h"
#include "spelling_index.h"

using namespace trovik;

namespace {

std::string_view TakeUntil(std::string_view& text, char end) {
  const std::size_t at = text.find(end);
  const std::string_view part = text.substr(0, at);
  text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view text = fuzz::TakeLine(rest);
  const std::string forms(TakeUntil(rest, '\x01'));
  std::string spelling(TakeUntil(rest, '\x01'));

  Engine plain, rescued;
  plain.SetDictionary(Dictionary::FromBytes(fuzz::SortedDictionary(Dictionary::FromBytes(std::string(rest)))));
  const Dictionary& d = plain.GetDictionary();
  if (spelling.empty()) {
    std::vector<SpellingEntry> keys;
    for (std::size_t i = 0; i < d.size(); ++i)
      if (const std::string_view head = Headword(d[i]); !head.empty()) keys.push_back({NormalizeKey(head), 1});
    spelling = SpellingIndexBytes(keys);
  }
  rescued.SetDictionary(Dictionary::FromBytes(fuzz::SortedDictionary(d)));  // the same lines
  rescued.SetRescue(true);
  rescued.SetRescueTables(RescueTables::FromBytes(forms, spelling));
  for (Engine* e : {&plain, &rescued}) {
    e->SetSearchText(text);
    e->RunSearch();
  }

  // The list: the plain rows in their order, less those that moved up, with the
  // rescued ones (at most five, each line once) after the rows of the typed key.
  const auto& all = rescued.ResultLines();
  const std::string key = NormalizeKey(Trim(text));
  std::vector<std::int32_t> kept, added;
  std::size_t first = all.size();  // the first rescued row
  for (std::size_t r = 0; r < all.size(); ++r) {
    FUZZ_CHECK(all[r] >= 0 && static_cast<std::size_t>(all[r]) < d.size());
    FUZZ_CHECK(!rescued.RowText(static_cast<int>(r)).empty());
    for (std::size_t q = 0; q < r; ++q) FUZZ_CHECK(all[q] != all[r]);
    const bool isRescued = rescued.RowVia(static_cast<int>(r)) != RescueKind::None;
    (isRescued ? added : kept).push_back(all[r]);
    if (isRescued && first == all.size()) first = r;
    if (isRescued) FUZZ_CHECK(r == first + added.size() - 1);  // one block
  }
  // Rows above the rescued ones are the typed key's own.
  for (std::size_t r = 0; r < first && !added.empty(); ++r)
    FUZZ_CHECK(NormalizeKey(Headword(d[static_cast<std::size_t>(all[r])])) == key);
  FUZZ_CHECK(added.size() <= kMaxRescuedRows);
  std::vector<std::int32_t> expected;
  for (std::int32_t line : plain.ResultLines())
    if (std::find(added.begin(), added.end(), line) == added.end()) expected.push_back(line);
  FUZZ_CHECK(kept == expected);
  FUZZ_CHECK(rescued.Hint() == (all.empty() ? "" : "Found: " + std::to_string(all.size())));
  FUZZ_CHECK(added.empty() == rescued.RescueHint().empty());
  FUZZ_CHECK(rescued.SearchText() == plain.SearchText());
  FUZZ_CHECK(rescued.History() == plain.History());
  fuzz::CheckShownEntry(rescued, size);
  return 0;
}

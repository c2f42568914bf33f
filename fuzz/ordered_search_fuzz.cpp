// The ordered-characters search over a fuzzed dictionary.
// Input: search box text "\n" dictionary bytes.
#include "engine_checks.h"

using namespace trovik;

namespace {

// Whether `key` is a subsequence of `head`, each character found within the 5001
// characters after the previous one.
bool HoldsInOrder(const std::string& head, std::string_view key) {
  std::size_t next = 0;  // index in head where the search for the next character starts
  for (char ch : key) {
    const std::size_t at = head.find(ch, next);
    if (at == std::string::npos || at - next >= kWindow) return false;
    next = at + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = fuzz::AsText(data, size);
  const std::string_view text = fuzz::TakeLine(rest);

  Engine e;
  e.SetDictionary(Dictionary::FromBytes(std::string(rest)));
  e.SetSearchText(text);
  e.OrderedCharsSearch();
  fuzz::CheckList(e);

  const std::string key = NormalizeKey(Trim(text));
  FUZZ_CHECK(e.LastQueryMode() == (key.empty() ? QueryMode::None : QueryMode::Ordered));
  FUZZ_CHECK(e.History().empty());
  if (!key.empty()) {
    FUZZ_CHECK(e.LastQuery() == key);
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < e.GetDictionary().size(); ++i) {
      const std::string_view head = Headword(e.GetDictionary()[i]);
      if (!head.empty() && HoldsInOrder(LowerCp1251(head), key)) expected.push_back(static_cast<std::int32_t>(i));
    }
    FUZZ_CHECK(e.ResultLines() == expected);
    for (std::size_t r = 0; r < expected.size(); ++r)
      FUZZ_CHECK(e.RowText(static_cast<int>(r)) ==
                 LowerCp1251(Headword(e.GetDictionary()[static_cast<std::size_t>(expected[r])])));
  }
  fuzz::CheckShownEntry(e, size);
  return 0;
}

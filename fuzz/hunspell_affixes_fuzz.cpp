// The importer's Hunspell reader: any .aff text either reads or fails with FileError, and
// any .dic line expands into forms of bounded number, none of them empty.
// Input: .aff text, a NUL, .dic text.
#include <optional>

#include "file_error.h"
#include "fuzz_check.h"
#include "hunspell_affixes.h"

using namespace trovik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  const std::size_t nul = input.find('\0');
  const std::string_view aff = input.substr(0, nul);
  const std::string_view dic = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
  std::optional<HunspellAffixes> affixes;
  try {
    affixes = HunspellAffixes::Parse(aff, "fuzz.aff");
  } catch (const FileError&) {
    return 0;
  }
  const std::size_t entries = affixes->EntryCount();
  std::vector<std::string> forms;
  affixes->ForEachRoot(dic, [&](const HunspellRoot& root) {
    FUZZ_CHECK(!root.word.empty() && root.word.find('?') == std::string::npos);
    forms.clear();
    affixes->Expand(root, forms);
    // Flags are distinct, so every entry is tried at most once per pass: each with its
    // continuation (its own entries, and prefixes across its suffixes), then prefixes across
    // the suffixed forms.
    const std::size_t e = entries;
    FUZZ_CHECK(forms.size() <= e * (1 + e + e * e) + e * e);
    for (const std::string& form : forms) FUZZ_CHECK(!form.empty());
  });
  return 0;
}

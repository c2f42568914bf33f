// The dictionary file's line split, on any bytes.
#include "dictionary.h"
#include "fuzz_check.h"
#include "stepwise_forms.h"
#include "text_rules.h"

using namespace trovik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const Dictionary d = Dictionary::FromBytes(std::string(bytes));
  const std::vector<std::string> expected = test::StepwiseLines(bytes);

  FUZZ_CHECK(d.size() == expected.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::string_view line = d[i];
    FUZZ_CHECK(line == expected[i]);
    FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos);

    // The headword every reader takes: the text before the first "  ", from position 2.
    const std::size_t gap = line.find("  ");
    FUZZ_CHECK(HeadwordGap(line) == (gap == std::string_view::npos ? 0 : gap + 1));
    const std::string_view head = Headword(line);
    FUZZ_CHECK(head == (gap != std::string_view::npos && gap >= 1 ? line.substr(0, gap) : ""));
  }
  return 0;
}

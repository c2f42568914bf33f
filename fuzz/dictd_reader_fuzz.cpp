// The importer's dictd reader: the index's base64 numbers and the entries cut from the data.
// Input: one flag byte, the index text, a NUL, the data. Flag bit 0: the data is read as
// dictzip (gzip).
#include <optional>

#include "dictd_reader.h"
#include "file_error.h"
#include "fuzz_check.h"
#include "gzip_data.h"
#include "stepwise_forms.h"

using namespace trovik;

namespace {

const std::string kIndexName = "fuzz.index";
const std::string kDataName = "fuzz.dict.dz";

// A field's number, checked against the encoding the other way round.
std::optional<std::uint64_t> Number(std::string_view field) {
  const std::optional<std::uint64_t> n = DecodeDictdNumber(field);
  if (!n) {
    FUZZ_CHECK(field.empty() || field.size() > 8 ||
               field.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/") !=
                   std::string_view::npos);
    return n;
  }
  FUZZ_CHECK(*n < (std::uint64_t{1} << 48));
  const std::size_t significant = field.find_first_not_of('A');
  FUZZ_CHECK(test::DictdNumber(*n) ==
             (significant == std::string_view::npos ? "A" : field.substr(significant)));
  return n;
}

// One index line judged on its own: the entry it gives, or the message's reason.
struct Judged {
  DictdEntry entry;
  std::string error;
};

Judged Judge(std::string_view line, std::string_view data) {
  std::vector<std::string_view> fields;
  for (std::size_t from = 0;;) {
    const std::size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
    if (tab == std::string_view::npos) break;
    from = tab + 1;
  }
  if (fields.size() != 3) return {{}, "expected word TAB offset TAB length"};
  const auto offset = Number(fields[1]), length = Number(fields[2]);
  if (!offset || !length) return {{}, "offset or length is not a dictd number"};
  if (fields[0].empty()) return {{}, "empty word"};
  if (*offset + *length > data.size()) return {{}, "entry lies beyond the end of " + kDataName};
  return {{std::string(fields[0]), std::string(data.substr(*offset, *length))}, {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const unsigned flags = bytes[0];
  std::string_view rest = fuzz::AsText(bytes + 1, size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view index = rest.substr(0, nul);
  std::string data(nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1));

  if (flags & 1) {
    try {
      data = Gunzip(data, kDataName);
    } catch (const FileError& e) {
      FUZZ_CHECK(std::string_view(e.what()).starts_with("cannot read " + kDataName + ": "));
      return 0;
    }
  }

  // What the reader must give: every non-empty line (CR LF or LF) an entry, or the first
  // line that is not one named in the error.
  std::vector<DictdEntry> expected;
  std::string error;
  std::string_view lines = index;
  for (std::size_t lineNo = 1; !lines.empty() && error.empty(); ++lineNo) {
    std::string_view line = fuzz::TakeLine(lines);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    Judged j = Judge(line, data);
    if (!j.error.empty())
      error = "corrupt index " + kIndexName + ", line " + std::to_string(lineNo) + ": " + j.error;
    else
      expected.push_back(std::move(j.entry));
  }
  if (error.empty() && expected.empty()) error = "corrupt index " + kIndexName + ": it holds no entries";

  try {
    const std::vector<DictdEntry> entries = ParseDictd(index, data, kIndexName, kDataName);
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(entries.size() == expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      FUZZ_CHECK(entries[i].word == expected[i].word);
      FUZZ_CHECK(entries[i].body == expected[i].body);
    }
  } catch (const FileError& e) {
    FUZZ_CHECK(e.what() == error);
  }
  return 0;
}

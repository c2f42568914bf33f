/*
 * Builds small dictd dictionaries on disk for the tests and turns dictionary lines into readable
 * UTF-8. WriteDictd packs all article texts into one data blob and records each word's offset and
 * length as dictd numbers in the index. Readable splits a line at square brackets: text outside is
 * decoded as CP1251, and text inside as phonetic bytes.
 */
#include "dictd_fixture.h"

#include <fstream>

#include "cp1251.h"
#include "gzip_data.h"
#include "phonetic.h"
#include "stepwise_forms.h"

namespace trovik::test {

void WriteDictd(const std::string& base, const std::vector<std::pair<std::string, std::string>>& articles,
                bool compressed) {
  std::string data, index;
  for (const auto& [word, text] : articles) {
    // The offset is taken before the text is appended. The first article therefore starts at 0,
    // and each later one starts where the previous one ended.
    index += word + "\t" + DictdNumber(data.size()) + "\t" + DictdNumber(text.size()) + "\n";
    data += text;
  }
  std::ofstream(base + ".index", std::ios::binary) << index;
  if (compressed) {
    std::ofstream(base + ".dict.dz", std::ios::binary) << Gzip(data);
  } else {
    std::ofstream(base + ".dict", std::ios::binary) << data;
  }
}

std::string Readable(std::string_view line) {
  std::string out;
  while (!line.empty()) {
    const std::size_t open = line.find('[');
    out += Cp1251ToUtf8(line.substr(0, open));
    if (open == std::string_view::npos) break;
    std::size_t close = line.find(']', open);
    // An unclosed '[' turns the rest of the line into transcription. The prefix removal then
    // empties the line, which ends the loop.
    if (close == std::string_view::npos) close = line.size() - 1;
    out += PhoneticToUtf8(line.substr(open, close - open + 1));
    line.remove_prefix(close + 1);
  }
  return out;
}

}  // namespace trovik::test

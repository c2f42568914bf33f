#include "dictd_fixture.h"

#include <fstream>
#include <random>

#include "cp1251.h"
#include "gzip_data.h"
#include "phonetic.h"

namespace trovik::test {

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("trovik-import-test-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string DictdNumber(std::uint64_t n) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[n % 64]);
    n /= 64;
  } while (n > 0);
  return out;
}

void WriteDictd(const std::string& base, const std::vector<std::pair<std::string, std::string>>& articles,
                bool compressed) {
  std::string data, index;
  for (const auto& [word, text] : articles) {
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
    if (close == std::string_view::npos) close = line.size() - 1;
    out += PhoneticToUtf8(line.substr(open, close - open + 1));
    line.remove_prefix(close + 1);
  }
  return out;
}

}  // namespace trovik::test

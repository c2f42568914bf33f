// The line index on any bytes: a file read through the index made for it gives the lines
// of a split, and any index at all for it keeps every line inside the file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "dictionary.h"
#include "fuzz_check.h"
#include "line_index.h"
#include "stepwise_forms.h"

using namespace trovik;

namespace {

const std::string& FilePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("trovik-fuzz-dict-" + std::to_string(::getpid()))).string();
  return path;
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const std::vector<std::string> expected = test::StepwiseLines(bytes);

  // The bytes as a file with its line index: the same lines as a split gives.
  const std::string& path = FilePath();
  Write(path, bytes);
  Write(LineIndexPath(path), Dictionary::MakeLineIndex(path));
  const Dictionary mapped = Dictionary::Load(path);
  FUZZ_CHECK(mapped.size() == expected.size());
  for (std::size_t i = 0; i < mapped.size(); ++i) FUZZ_CHECK(mapped[i] == expected[i]);

  // Any line starts at all in an index made for this file (the first at 0, the last, the
  // content's end, within the file): every line stays inside the file's bytes.
  if (mapped.size() > 0) {
    std::vector<std::uint32_t> starts(bytes.size() / 4 + 2, 0);
    std::memcpy(starts.data() + 1, bytes.data(), bytes.size() / 4 * 4);
    starts.back() = static_cast<std::uint32_t>(bytes.size());
    Write(LineIndexPath(path), EncodeLineIndex(StampOf(path), starts));
    const Dictionary hostile = Dictionary::Load(path);
    if (hostile.size() > 0) {
      const char* base = hostile[0].data();
      for (std::size_t i = 0; i < hostile.size(); ++i) {
        const std::string_view line = hostile[i];
        FUZZ_CHECK(line.data() >= base && line.data() + line.size() <= base + bytes.size());
      }
    }
  }
  std::filesystem::remove(LineIndexPath(path));
  std::filesystem::remove(path);
  return 0;
}

#include "line_index.h"

#include <cstring>

namespace trovik {
namespace {

constexpr char kMagic[8] = {'T', 'R', 'O', 'V', 'I', 'K', 'L', 'I'};
constexpr std::uint32_t kVersion = 1;

struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t reserved;
  std::uint64_t size;
  std::int64_t modifiedSeconds;
  std::int64_t modifiedNanoseconds;
  std::uint64_t lineCount;
};
static_assert(sizeof(Header) == 48 && sizeof(Header) % alignof(std::uint32_t) == 0);

// The file's time of last change is the one the index noted, or that time as a copy
// keeps it (cmake's install to the microsecond, tar and Debian packages to the second).
bool SameTime(const Header& noted, const FileStamp& file) {
  if (noted.modifiedSeconds != file.modifiedSeconds) return false;
  const std::int64_t ns = noted.modifiedNanoseconds;
  return file.modifiedNanoseconds == ns || file.modifiedNanoseconds == ns - ns % 1000 ||
         file.modifiedNanoseconds == 0;
}

}  // namespace

std::string LineIndexPath(const std::string& textPath) { return textPath + ".lines"; }

std::string EncodeLineIndex(const FileStamp& stamp, std::span<const std::uint32_t> starts) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.size = stamp.size;
  header.modifiedSeconds = stamp.modifiedSeconds;
  header.modifiedNanoseconds = stamp.modifiedNanoseconds;
  header.lineCount = starts.empty() ? 0 : starts.size() - 1;
  std::string bytes(sizeof header + starts.size_bytes(), '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  if (!starts.empty()) std::memcpy(bytes.data() + sizeof header, starts.data(), starts.size_bytes());
  return bytes;
}

std::span<const std::uint32_t> DecodeLineIndex(std::string_view bytes, const FileStamp& stamp) {
  Header header;
  if (bytes.size() < sizeof header) return {};
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
      header.size != stamp.size || !SameTime(header, stamp))
    return {};
  const std::size_t entries = (bytes.size() - sizeof header) / sizeof(std::uint32_t);
  if (header.lineCount >= entries || entries - 1 != header.lineCount ||
      (bytes.size() - sizeof header) % sizeof(std::uint32_t) != 0)
    return {};
  // Mapped bytes start on a page and the header's size is a multiple of 4, so the starts
  // are aligned for reading in place.
  if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint32_t) != 0) return {};
  const auto* starts = reinterpret_cast<const std::uint32_t*>(bytes.data() + sizeof header);
  if (starts[0] != 0 || starts[header.lineCount] > stamp.size) return {};
  return {starts, entries};
}

}  // namespace trovik

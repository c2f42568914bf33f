#include "dictionary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "line_index.h"
#include "mapping_guard.h"

namespace trovik {
namespace {

constexpr std::uint32_t kNoLines[1] = {0};

[[noreturn]] void Fail(const std::string& path, int err) {
  throw FileError("cannot read " + path + ": " + std::strerror(err));
}

// A whole file, mapped read-only when it is a regular file with bytes in it, otherwise
// (a pipe, a device) read into memory.
class FileMapping {
 public:
  FileMapping() = default;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;
  ~FileMapping() {
    guard_ = MappingGuard();  // before the pages go
    if (mappedLength_) ::munmap(const_cast<char*>(data_), mappedLength_);
  }

  // 0, or the errno of the failure.
  int Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = Take(fd);
    ::close(fd);
    return err;
  }

  std::string_view bytes() const { return {data_, size_}; }
  bool regular() const { return regular_; }
  const FileStamp& stamp() const { return stamp_; }

 private:
  int Take(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    regular_ = S_ISREG(st.st_mode);
    if (regular_) {
      stamp_ = {static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
      if (st.st_size == 0) return 0;
      void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (map == MAP_FAILED) return errno;
      data_ = static_cast<const char*>(map);
      size_ = mappedLength_ = static_cast<std::size_t>(st.st_size);
      guard_ = MappingGuard(fd, data_, size_);
      return 0;
    }
    try {
      char chunk[1 << 16];
      for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) break;
        read_.append(chunk, static_cast<std::size_t>(n));
      }
    } catch (const std::bad_alloc&) {
      return ENOMEM;
    }
    data_ = read_.data();
    size_ = read_.size();
    return 0;
  }

  const char* data_ = "";
  std::size_t size_ = 0;
  std::size_t mappedLength_ = 0;
  bool regular_ = false;
  FileStamp stamp_;
  std::string read_;
  MappingGuard guard_;
};

// The content: the text before its first NUL byte.
std::string_view Content(std::string_view text) {
  const void* nul = std::memchr(text.data(), '\0', text.size());
  return nul ? text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())) : text;
}

// The start of every line of the content, then the content's end. Files without any CR
// (the usual case) are split by LFs alone; the others take CR LF, LF and CR as line ends.
std::vector<std::uint32_t> SplitLines(std::string_view content) {
  const char* const begin = content.data();
  const char* const end = begin + content.size();
  const auto find = [end](const char* from, char ch) {
    const void* at = std::memchr(from, ch, static_cast<std::size_t>(end - from));
    return at ? static_cast<const char*>(at) : end;
  };
  std::vector<std::uint32_t> starts;
  starts.reserve(content.size() / 64 + 2);
  if (!content.empty()) starts.push_back(0);
  const bool crs = find(begin, '\r') != end;
  const char* nextLf = nullptr;  // the next LF and CR at or after p, found once each
  const char* nextCr = crs ? nullptr : end;
  for (const char* p = begin; p < end;) {
    if (nextLf < p) nextLf = find(p, '\n');
    if (nextCr < p) nextCr = find(p, '\r');
    const char* lineEnd = std::min(nextLf, nextCr);
    if (lineEnd == end) break;
    p = lineEnd + 1;
    if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
    if (p < end) starts.push_back(static_cast<std::uint32_t>(p - begin));
  }
  starts.push_back(static_cast<std::uint32_t>(content.size()));
  if (starts.capacity() > starts.size() + starts.size() / 4) starts.shrink_to_fit();
  return starts;
}

}  // namespace

struct Dictionary::Storage {
  FileMapping text;
  std::string bytes;  // the text, when it came from memory
  FileMapping index;
  std::vector<std::uint32_t> split;  // the line starts, when the text was split here
  std::span<const std::uint32_t> starts;

  std::string_view Text() const { return text.bytes().empty() ? std::string_view(bytes) : text.bytes(); }

  // Takes the line starts from the index at `indexPath` if it was made from this file.
  bool UseIndex(const std::string& indexPath) {
    if (!text.regular() || index.Open(indexPath) != 0) return false;
    starts = DecodeLineIndex(index.bytes(), text.stamp());
    return !starts.empty();
  }

  // Splits the text; the starts are 32-bit, so the content must stay below 4 GiB.
  // Returns 0 or the errno that says why not.
  int Split() {
    const std::string_view content = Content(Text());
    if (content.size() > UINT32_MAX) return EFBIG;
    try {
      split = SplitLines(content);
    } catch (const std::bad_alloc&) {
      return ENOMEM;
    }
    starts = split;
    return 0;
  }
};

Dictionary::Dictionary() : text_(""), starts_(kNoLines) {}
Dictionary::~Dictionary() = default;
Dictionary::Dictionary(Dictionary&& other) noexcept : Dictionary() { *this = std::move(other); }

// The one moved from is left empty, not pointing into the storage it gave away.
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept {
  storage_ = std::move(other.storage_);
  text_ = std::exchange(other.text_, "");
  starts_ = std::exchange(other.starts_, kNoLines);
  count_ = std::exchange(other.count_, 0);
  contentSize_ = std::exchange(other.contentSize_, 0);
  return *this;
}

Dictionary::Dictionary(std::unique_ptr<Storage> storage) : Dictionary() {
  storage_ = std::move(storage);
  text_ = storage_->Text().data();
  if (storage_->starts.size() > 1) {
    starts_ = storage_->starts.data();
    count_ = storage_->starts.size() - 1;
    contentSize_ = storage_->starts.back();
  }
}

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  auto storage = std::make_unique<Storage>();
  storage->bytes = std::string(bytes);
  if (const int err = storage->Split()) Fail("a text in memory", err);
  return Dictionary(std::move(storage));
}

Dictionary Dictionary::Load(const std::string& path) {
  auto storage = std::make_unique<Storage>();
  if (const int err = storage->text.Open(path)) Fail(path, err);
  // With an index made from this file, no byte of the text is read before a search needs it.
  if (!storage->UseIndex(LineIndexPath(path)))
    if (const int err = storage->Split()) Fail(path, err);
  return Dictionary(std::move(storage));
}

std::string Dictionary::MakeLineIndex(const std::string& path) {
  Storage storage;
  if (const int err = storage.text.Open(path)) Fail(path, err);
  if (!storage.text.regular()) Fail(path, EINVAL);
  if (const int err = storage.Split()) Fail(path, err);
  return EncodeLineIndex(storage.text.stamp(), storage.starts);
}

}  // namespace trovik

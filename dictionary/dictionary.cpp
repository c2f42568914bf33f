#include "dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <new>

namespace trovik {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(text.size() / 100 + 16);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  const char* nextLf = nullptr;  // the next LF at or after p, cached so CR-only files stay linear
  while (p < end) {
    if (nextLf < p) {
      nextLf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!nextLf) nextLf = end;
    }
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(nextLf - p)));
    if (cr) {
      lines.emplace_back(p, static_cast<std::size_t>(cr - p));
      p = (cr + 1 < end && cr[1] == '\n') ? cr + 2 : cr + 1;
    } else {
      lines.emplace_back(p, static_cast<std::size_t>(nextLf - p));
      p = nextLf + 1;
    }
  }
  if (lines.capacity() > lines.size() + lines.size() / 4) lines.shrink_to_fit();
  return lines;
}

struct Bytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

Bytes ReadWholeFile(const std::string& path) {
  const auto fail = [&](int err) {
    return FileError("cannot read " + path + ": " + std::strerror(err));
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw fail(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw fail(errno);
  if (S_ISDIR(st.st_mode)) throw fail(EISDIR);
  // A regular file is read straight into a buffer of its size; anything else (or a file
  // that grows meanwhile) in growing chunks until the end.
  Bytes bytes;
  std::size_t capacity = S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  try {
    bytes.data.reset(new char[capacity]);
    for (;;) {
      // Once the buffer is full, read into a small probe first: a file of the size fstat
      // gave then ends without a second, larger buffer.
      char probe[1 << 12];
      char* into = bytes.data.get() + bytes.size;
      std::size_t room = capacity - bytes.size;
      if (room == 0) into = probe, room = sizeof probe;
      const ssize_t n = ::read(fd, into, room);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw fail(errno);
      }
      if (n == 0) break;
      if (into == probe) {
        const std::size_t grown = capacity + std::max<std::size_t>(capacity / 2, 1 << 16);
        std::unique_ptr<char[]> larger(new char[grown]);
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
        std::memcpy(larger.get() + bytes.size, probe, static_cast<std::size_t>(n));
        bytes.data = std::move(larger);
        capacity = grown;
      }
      bytes.size += static_cast<std::size_t>(n);
    }
  } catch (const std::bad_alloc&) {
    throw fail(ENOMEM);
  }
  return bytes;
}

}  // namespace

Dictionary::Dictionary() = default;

Dictionary::Dictionary(std::unique_ptr<char[]> text, std::size_t size) : text_(std::move(text)) {
  if (const void* nul = std::memchr(text_.get(), '\0', size))
    size = static_cast<std::size_t>(static_cast<const char*>(nul) - text_.get());
  lines_ = SplitLines(std::string_view(text_.get(), size));
}

Dictionary Dictionary::FromBytes(std::string_view bytes) {
  std::unique_ptr<char[]> text(new char[bytes.size()]);
  if (!bytes.empty()) std::memcpy(text.get(), bytes.data(), bytes.size());
  return Dictionary(std::move(text), bytes.size());
}

Dictionary Dictionary::Load(const std::string& path) {
  Bytes bytes = ReadWholeFile(path);
  try {
    return Dictionary(std::move(bytes.data), bytes.size);
  } catch (const std::bad_alloc&) {
    throw FileError("cannot read " + path + ": " + std::strerror(ENOMEM));
  }
}

}  // namespace trovik

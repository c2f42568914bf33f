#include "dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace trovik {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(text.size() / 64 + 1);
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
  return lines;
}

std::string ReadWholeFile(const std::string& path) {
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
  std::string bytes;
  try {
    if (S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw fail(errno);
      }
      if (n == 0) break;
      bytes.append(chunk, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    throw fail(ENOMEM);
  }
  return bytes;
}

}  // namespace

Dictionary::Dictionary() : text_(std::make_unique<const std::string>()) {}

Dictionary Dictionary::FromBytes(std::string bytes) {
  if (const auto nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
  Dictionary d;
  d.text_ = std::make_unique<const std::string>(std::move(bytes));
  d.lines_ = SplitLines(*d.text_);
  return d;
}

Dictionary Dictionary::Load(const std::string& path) {
  try {
    return FromBytes(ReadWholeFile(path));
  } catch (const std::bad_alloc&) {
    throw FileError("cannot read " + path + ": " + std::strerror(ENOMEM));
  }
}

}  // namespace trovik

#pragma once
// Files taken as a whole: read into memory, replaced atomically, or mapped read-only.
// Every failure is a FileError naming the path as it was given.

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "file_error.h"
#include "mapping_guard.h"

namespace trovik {

/// What tells one version of a regular file from another without reading it: its size
/// and the time of its last change.
struct FileStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
};

/// A file open for reading, closed when this goes.
class InputFile {
 public:
  /// Throws FileError "cannot read PATH: REASON" (a folder: "Is a directory").
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  /// The size of a regular file; 0 for anything else (a pipe, a device), which is read
  /// to its end all the same.
  std::size_t RegularSize() const { return regularSize_; }
  /// The stamp of a regular file as opened; nothing for anything else.
  const std::optional<FileStamp>& Stamp() const { return stamp_; }
  /// Reads up to `room` bytes; 0 at the end of the file. Throws FileError.
  std::size_t ReadSome(char* into, std::size_t room);
  /// Throws FileError "cannot read PATH: " + strerror(err).
  [[noreturn]] void Fail(int err) const;
  int Descriptor() const { return fd_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t regularSize_ = 0;
  std::optional<FileStamp> stamp_;
};

/// Reads the rest of an open file into memory of the caller's choosing: `allocate(n)`
/// returns an owner of at least n bytes (a smart pointer to char[]). A regular file goes
/// into one block of its size; anything else, or a file that grows meanwhile, into larger
/// blocks as it goes. Sets `size` to the bytes read. Throws FileError, also when memory
/// runs out.
///
///     std::size_t n;
///     auto bytes = ReadWholeFile(path, n, [](std::size_t s) { return std::make_unique<char[]>(s); });
template <class Allocate>
auto ReadWholeFile(InputFile& file, std::size_t& size, Allocate allocate) {
  std::size_t capacity = file.RegularSize();
  size = 0;
  try {
    auto data = allocate(capacity);
    for (;;) {
      // Once the block is full, read into a small probe first: a file of the size it
      // had when opened then ends without a second, larger block.
      char probe[1 << 12];
      char* into = data.get() + size;
      std::size_t room = capacity - size;
      if (room == 0) into = probe, room = sizeof probe;
      const std::size_t n = file.ReadSome(into, room);
      if (n == 0) break;
      if (into == probe) {
        const std::size_t grown = capacity + std::max<std::size_t>(capacity / 2, 1 << 16);
        auto larger = allocate(grown);
        if (size) std::memcpy(larger.get(), data.get(), size);
        std::memcpy(larger.get() + size, probe, n);
        data = std::move(larger);
        capacity = grown;
      }
      size += n;
    }
    return data;
  } catch (const std::bad_alloc&) {
    file.Fail(ENOMEM);
  }
}

template <class Allocate>
auto ReadWholeFile(const std::string& path, std::size_t& size, Allocate allocate) {
  InputFile file(path);
  return ReadWholeFile(file, size, allocate);
}

/// A whole file's bytes. Throws FileError "cannot read PATH: REASON".
std::string ReadWholeFile(const std::string& path);

/// Replaces `path` with `bytes` as a whole: written to a temporary file in the same
/// folder, flushed to disk, given `mode`, then renamed over the old one, so a reader sees
/// either the old file or the whole new one, never half of it. The folder must exist.
/// Throws FileError "cannot write PATH: REASON" and leaves no temporary file behind.
void ReplaceWholeFile(const std::string& path, std::string_view bytes, mode_t mode = 0644);

/// A whole file mapped into memory, read-only, for as long as this lives. An empty file
/// gives empty bytes; what cannot be mapped (a pipe, a device) is read into memory
/// instead. The bytes stay as they were mapped: a file replaced meanwhile
/// (ReplaceWholeFile) keeps its old version mapped, and a MappingGuard sees to one
/// rewritten or truncated in place.
///
///     MappedFile dict("DICT/dict1.txts");
///     std::string_view text = dict.Bytes();
class MappedFile {
 public:
  /// Throws FileError "cannot read PATH: REASON" (a folder: "Is a directory").
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {data_, size_}; }
  /// The stamp of a regular file as it was mapped; nothing for a pipe or a device.
  const std::optional<FileStamp>& Stamp() const { return stamp_; }

 private:
  void Unmap();

  const char* data_ = "";
  std::size_t size_ = 0;
  std::size_t mappedLength_ = 0;  // 0: not mapped (empty, or the bytes are in `read_`)
  std::string read_;
  std::optional<FileStamp> stamp_;
  MappingGuard guard_;
};

}  // namespace trovik

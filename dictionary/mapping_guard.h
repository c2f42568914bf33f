#pragma once
// A file mapped read-only shows the file as it is now, not as it was when mapped: a
// writer that rewrites it in place changes the mapped bytes, and one that truncates it
// makes the pages past its new end raise SIGBUS, which would end the process. The guard
// keeps a mapping to the bytes it was mapped with.

#include <cstddef>

namespace trovik {

/// Guards one private read-only mapping of a file for as long as it lives.
///
/// With a read lease on the file (the user owns it, or may take leases), a writer that
/// opens or truncates the file waits until the guard has put a copy of the bytes in the
/// mapping's place: the mapping keeps the old bytes for good. Without a lease (another
/// user's file, or one a program had open for writing already), a page that has vanished
/// from under the mapping reads as zeros instead of raising SIGBUS. A file replaced by a
/// rename needs neither: the mapping keeps the old file. Destroy the guard before the
/// mapping is unmapped.
///
///     const int fd = ::open(path, O_RDONLY);
///     char* bytes = static_cast<char*>(::mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd, 0));
///     MappingGuard guard(fd, bytes, n);  // keeps its own descriptor while it holds a lease
///     ::close(fd);
class MappingGuard {
 public:
  MappingGuard() = default;
  MappingGuard(int fd, const char* begin, std::size_t length);
  ~MappingGuard();
  MappingGuard(MappingGuard&& other) noexcept;
  MappingGuard& operator=(MappingGuard&& other) noexcept;
  MappingGuard(const MappingGuard&) = delete;
  MappingGuard& operator=(const MappingGuard&) = delete;

 private:
  void Release();

  int slot_ = -1;  // -1: guards nothing (no mapping, or every slot taken)
};

}  // namespace trovik

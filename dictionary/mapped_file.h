#pragma once
// A whole file mapped read-only: its pages are read from the page cache as they are
// touched, and shared with every other process that maps the same file.

#include <string>
#include <string_view>

#include "file_error.h"

namespace trovik {

/// A read-only mapping of a whole file, kept until the object is destroyed.
///
///     MappedFile forms("DICT/forms.txts");   // throws FileError when it cannot be mapped
///     std::string_view bytes = forms.bytes();
class MappedFile {
 public:
  MappedFile() = default;
  /// Maps the file; throws FileError naming the path when it cannot be opened or mapped
  /// (missing, a directory, no permission). An empty file maps to empty bytes.
  explicit MappedFile(const std::string& path);
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view bytes() const { return {data_, size_}; }

 private:
  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace trovik

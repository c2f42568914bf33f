#pragma once
// Temporary folders and whole files for the tests.

#include <filesystem>
#include <string>
#include <string_view>

namespace trovik::test {

/// A fresh empty folder under the system's temporary folder, removed with everything in
/// it at destruction, also where a test took permissions away.
/// Example: TempDir dir; WriteFile(dir / "dict1.txts", "cat  c\n");
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// The bytes of a file; "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes `bytes` into the file as they are, in place (no atomic replacement: a test
/// sets up its files the plain way).
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace trovik::test

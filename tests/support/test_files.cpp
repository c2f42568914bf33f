/*
 * Creates a fresh folder under the system temporary folder with mkdtemp and deletes it when the
 * object is destroyed. Before deleting, it gives the owner back full rights on the folder and
 * every subfolder, so a test that removed permissions cannot block removal. It also reads and
 * writes whole files for tests; a file that cannot be read comes back as an empty string.
 */
#include "test_files.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "whole_file.h"

namespace trovik::test {

namespace fs = std::filesystem;

namespace {

// Gives the owner every right on `dir` and the folders below it, so it can be removed.
void Unlock(const fs::path& dir) {
  std::error_code ec;
  // Rights are added before the folder is listed, because a folder without read or execute rights
  // could not be iterated. Every error is ignored through ec.
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (e.is_directory(ec) && !e.is_symlink(ec)) Unlock(e.path());
}

}  // namespace

TempDir::TempDir() {
  std::string name = (fs::temp_directory_path() / "trovik-test-XXXXXX").string();
  // mkdtemp replaces the trailing X's inside the buffer, so name holds the created path
  // afterwards.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  path_ = name;
}

TempDir::~TempDir() {
  Unlock(path_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& path) {
  try {
    return ReadWholeFile(path.string());
  } catch (const FileError&) {
    return "";
  }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace trovik::test

/*
 * Resolves the default dictionary path from the executable's folder, found through /proc/self/exe.
 */
#include "dictionary_path.h"

#include <filesystem>
#include <system_error>

namespace trovik::cli {

std::string DefaultDictionaryPath() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, the current folder stands in for the executable's folder.
  const fs::path dir = ec ? fs::path(".") : exe.parent_path();
  const fs::path portable = dir / "DICT" / "dict1.txts";
  const fs::path installed = dir.parent_path() / "share" / "trovik" / "DICT" / "dict1.txts";
  if (!fs::exists(portable, ec) && fs::exists(installed, ec)) return installed.string();
  return portable.string();
}

}  // namespace trovik::cli

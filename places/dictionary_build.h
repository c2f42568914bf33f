#pragma once
// The dictionary an installed Trovik builds for its user at the first start, when none is
// found but Debian's mueller7-dict is there. The work is done by trovik-import, run as a
// child process from the program's own folder (never through PATH or a shell): the
// window and trovik-cli stay free of the importer's code and memory, and a failing
// import cannot take them down. No Qt.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data_places.h"

namespace trovik {

struct DictionaryBuild {
  std::filesystem::path importer;  ///< trovik-import beside the program
  std::string source;              ///< a dictd dictionary without extensions
  std::filesystem::path target;    ///< the dictionary file to make (DataPlaces::BuildTarget)
};

/// The build a first start runs: only in the installed layout, only when no dictionary is
/// found, trovik-import is beside the program and `source`.index with `source`.dict.dz
/// (or .dict) exist. Otherwise none.
std::optional<DictionaryBuild> FirstStartBuild(const DataPlaces& places, const std::string& source = kDictdSource);

/// Runs the import into a private folder beside the target's DICT/ and then moves every
/// file it wrote into DICT/, the dictionary last, so a reader never finds it half made.
/// `progress` hears the importer's percentages, and at least every tenth of a second
/// (the last percentage again), so a window can keep itself drawn. On any failure it
/// throws FileError with the importer's reason and the command to try by hand, and
/// nothing of the build is left.
void RunDictionaryBuild(const DictionaryBuild& build, const std::function<void(int percent)>& progress);

}  // namespace trovik

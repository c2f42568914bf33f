#pragma once
// Where a running Trovik finds its data and keeps its settings: the one rule the window,
// trovik-cli and the tests share. No Qt.
//
// Portable (the build tree, an unpacked folder): everything beside the executable:
// DICT/dict1.txts, Sys/, trovik.txt and trovik.ini.
// Installed (PREFIX/bin with PREFIX/share/trovik beside it): the shipped data in
// PREFIX/share/trovik, a dictionary the user built in $XDG_DATA_HOME/trovik (looked at
// first), and the settings in $XDG_CONFIG_HOME/trovik/trovik.ini.

#include <filesystem>
#include <string>
#include <vector>

namespace trovik {

/// The dictionary file below a data folder.
inline constexpr char kDictionaryFile[] = "DICT/dict1.txts";
/// The dictd dictionary a missing one is built from: Debian's mueller7-dict.
inline constexpr char kDictdSource[] = "/usr/share/dictd/mueller7";

/// What the places depend on besides the program's folder; an unset variable is empty.
struct PlacesEnvironment {
  std::string home;           ///< $HOME, else the user's home from the password database
  std::string xdgDataHome;    ///< $XDG_DATA_HOME
  std::string xdgConfigHome;  ///< $XDG_CONFIG_HOME

  /// The running process's environment.
  static PlacesEnvironment Current();
};

struct DataPlaces {
  bool installed = false;
  std::filesystem::path programFolder;   ///< trovik, trovik-cli and trovik-import
  std::filesystem::path dataFolder;      ///< Sys/, trovik.txt and a shipped DICT/
  std::filesystem::path userDataFolder;  ///< installed only: $XDG_DATA_HOME/trovik
  std::filesystem::path settingsFile;    ///< trovik.ini

  /// Every dictionary file looked for, in order: the user's own first.
  ///
  ///     installed: {~/.local/share/trovik/DICT/dict1.txts, /usr/share/trovik/DICT/dict1.txts}
  ///     portable:  {/opt/trovik/DICT/dict1.txts}
  std::vector<std::filesystem::path> DictionaryFiles() const;
  /// The first of DictionaryFiles() that exists; empty when there is none.
  std::filesystem::path FoundDictionary() const;
  /// Where a dictionary built for this user goes: the first of DictionaryFiles().
  std::filesystem::path BuildTarget() const;
  /// A dictionary file as messages name it: "DICT/dict1.txts" in a portable folder (the
  /// program opens it there), the full path when installed.
  std::string Shown(const std::filesystem::path& file) const;
  /// The error for a missing dictionary, on one line: every place looked at and the
  /// command that builds one.
  ///
  ///     "no dictionary in /home/me/.local/share/trovik/DICT/dict1.txts or
  ///      /usr/share/trovik/DICT/dict1.txts; build it with: /usr/bin/trovik-import
  ///      /usr/share/dictd/mueller7 /home/me/.local/share/trovik/DICT/dict1.txts"
  ///
  /// followed by " (the source is Debian's package mueller7-dict)" when `source` is missing.
  std::string MissingDictionaryMessage(const std::string& source = kDictdSource) const;
};

/// The places of a program in `programFolder`: installed when that folder is PREFIX/bin
/// and PREFIX/share/trovik exists, else portable. XDG variables that are empty or not
/// absolute count as unset: ~/.local/share and ~/.config.
///
///     PlacesFor("/usr/bin", {"/home/me", "", ""}).settingsFile
///         == "/home/me/.config/trovik/trovik.ini"
DataPlaces PlacesFor(const std::filesystem::path& programFolder, const PlacesEnvironment& env);

/// Everything in `folder`, as for a program in it.
DataPlaces PortablePlaces(const std::filesystem::path& folder);

/// The command that builds a dictionary, as a user types it.
///
///     ImportCommand("/usr/bin/trovik-import", "/usr/share/dictd/mueller7", "/home/me/x y/dict1.txts")
///         == "/usr/bin/trovik-import /usr/share/dictd/mueller7 '/home/me/x y/dict1.txts'"
std::string ImportCommand(const std::filesystem::path& importer, const std::string& source,
                          const std::filesystem::path& target);

/// The running program's places (its executable's folder, its environment), worked out
/// at the first call.
const DataPlaces& CurrentPlaces();

}  // namespace trovik

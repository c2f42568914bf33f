#pragma once
// Where the program finds its data and keeps its settings, in the two layouts on disk:
// portable (everything beside the executable) and installed (bin/ beside share/trovik/).

#include <QString>
#include <string>
#include <string_view>

namespace trovik {

/// The data folder and the settings file of one layout.
struct DataPaths {
  QString dataDir;       ///< holds DICT/, Sys/ and trovik.txt
  QString settingsPath;  ///< trovik.ini
};

/// The layout of an executable in `exeDir`: installed when exeDir is a "bin" folder with
/// "../share/trovik" beside it, else portable. `configHome` is $XDG_CONFIG_HOME, or empty
/// for `home` + "/.config".
///
///     /usr/local/bin (with /usr/local/share/trovik) -> /usr/local/share/trovik,
///                                                      ~/.config/trovik/trovik.ini
///     /opt/trovik                                   -> /opt/trovik, /opt/trovik/trovik.ini
DataPaths ResolveDataPaths(const QString& exeDir, const QString& configHome, const QString& home);

/// The paths of the running program (from its executable and the environment).
DataPaths ProgramDataPaths();

/// A path split as the program splits its executable's path: the drive ("C:" or empty)
/// and the folder (up to and including the last "\" or "/").
///
///     SplitExePath("/usr/bin/trovik") -> {"", "/usr/bin/"}
struct ExePathParts {
  std::string drive;
  std::string dir;
};
ExePathParts SplitExePath(std::string_view path);

}  // namespace trovik

#pragma once

#include <QString>

namespace trovik {

/// The folder that holds DICT/, Sys/ and trovik.txt for an executable in `exeDir`: the
/// installed layout's <prefix>/share/trovik when `exeDir` is <prefix>/bin and that folder
/// exists, else `exeDir` itself (the portable layout, such as the build tree).
///
///     DataFolderFor("/usr/local/bin") == "/usr/local/share/trovik"   (when it exists)
///     DataFolderFor("/home/me/trovik") == "/home/me/trovik"
QString DataFolderFor(const QString& exeDir);

/// DataFolderFor the running program's folder.
QString DataFolder();

/// True when the program runs from the installed layout; it must then never write beside
/// its executable.
bool IsInstalledLayout();

/// The settings file: trovik.ini beside the executable (portable), or
/// $XDG_CONFIG_HOME/trovik/trovik.ini (installed; ~/.config when the variable is unset).
QString SettingsFilePath();

}  // namespace trovik

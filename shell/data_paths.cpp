#include "data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trovik {

DataPaths ResolveDataPaths(const QString& exeDir, const QString& configHome, const QString& home) {
  const QDir dir(exeDir);
  const QString share = QDir::cleanPath(exeDir + "/../share/trovik");
  if (dir.dirName() == "bin" && QFileInfo(share).isDir()) {
    const QString config = configHome.isEmpty() ? home + "/.config" : configHome;
    return {share, QDir::cleanPath(config + "/trovik/trovik.ini")};
  }
  return {exeDir, QDir::cleanPath(exeDir + "/trovik.ini")};
}

DataPaths ProgramDataPaths() {
  const ExePathParts exe = SplitExePath(QCoreApplication::applicationFilePath().toStdString());
  // The XDG rule: a relative $XDG_CONFIG_HOME is ignored.
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!QDir::isAbsolutePath(configHome)) configHome.clear();
  return ResolveDataPaths(QString::fromStdString(exe.drive + exe.dir), configHome, QDir::homePath());
}

ExePathParts SplitExePath(std::string_view path) {
  // Unlike the 260-character limit of older systems, the whole path counts: a longer
  // path cut short would name another folder.
  ExePathParts parts;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) parts.dir = std::string(path.substr(0, slash + 1));
  return parts;
}

}  // namespace trovik

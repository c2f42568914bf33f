/*
 * Finds the data folder and the settings file from the running executable's folder. A "bin" folder
 * with ../share/trovik beside it means the installed layout, and anything else means the portable
 * one. IsInstalledLayout tells them apart by comparing DataFolder with the executable's folder.
 */
#include "data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace trovik {

QString DataFolderFor(const QString& exeDir) {
  const QDir dir(exeDir);
  if (dir.dirName() == QLatin1String("bin")) {
    const QString share = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/trovik")));
    if (QFileInfo(share).isDir()) return share;
  }
  return exeDir;
}

QString DataFolder() { return DataFolderFor(QCoreApplication::applicationDirPath()); }

bool IsInstalledLayout() { return DataFolder() != QCoreApplication::applicationDirPath(); }

QString SettingsFilePath() {
  if (!IsInstalledLayout()) return QCoreApplication::applicationDirPath() + QStringLiteral("/trovik.ini");
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/trovik/trovik.ini");
}

}  // namespace trovik

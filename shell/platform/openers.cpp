#include "openers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "data_places.h"

namespace trovik {

const char* const DownloadAddress = "trovik.txt";

namespace {

QString DataFolder() { return QString::fromStdString(CurrentPlaces().dataFolder.string()); }

}  // namespace

QString DownloadUrl() {
  return QUrl::fromLocalFile(DataFolder() + QLatin1Char('/') + QLatin1String(DownloadAddress)).toString();
}

QString HelpFilePath() { return DataFolder() + QStringLiteral("/trovik.txt"); }

void OpenWithBrowser(const QString& address) {
  const QUrl url(address);
  if (!url.isValid() || url.isRelative()) return;
  QDesktopServices::openUrl(url);
}

namespace {

// openUrl reports success as soon as xdg-open exists, even when it then finds nothing to
// open the file with, so xdg-open is run here and its exit status looked at.
bool OpenWithDesktop(const QString& file) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  auto* process = new QProcess(QCoreApplication::instance());
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->start(opener, {file});
  if (!process->waitForStarted(3000)) {
    delete process;
    return false;
  }
  // An opener that is still busy after a while has found an application; it goes on
  // running on its own and is reaped when it ends.
  if (!process->waitForFinished(5000)) return true;
  return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

}  // namespace

void OpenDocument(QWidget* owner, const QString& path) {
  const QFileInfo info(path);
  if (info.isFile() && OpenWithDesktop(info.absoluteFilePath())) return;
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                  QStringLiteral("Assign an application to open files like this:\n") + path,
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace trovik

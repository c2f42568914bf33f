#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "data_places.h"
#include "modal_driver.h"
#include "openers.h"
#include "test_groups.h"
#include "url_recorder.h"

namespace trovik::test {
namespace {

// A stand-in xdg-open that records its arguments and exits with `status`.
void FakeXdgOpen(const QString& dir, int status) {
  QFile script(dir + QStringLiteral("/xdg-open"));
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1/args'\nexit %2\n")
                   .arg(dir)
                   .arg(status)
                   .toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs OpenDocument and returns the text of the "Error" box it showed, or "" for none.
QString ErrorShown(const QString& path) {
  QString text;
  const ModalDriver driver([&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      text = box->windowTitle() + QLatin1Char('|') + box->text();
      box->accept();
    }
  });
  OpenDocument(nullptr, path);
  return text;
}

class OpenersTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(bin_.isValid());
    path_ = qgetenv("PATH");
    qputenv("PATH", bin_.path().toUtf8());  // only our stand-in opener, if any
    QFile::remove(bin_.path() + QStringLiteral("/xdg-open"));
    QFile::remove(bin_.path() + QStringLiteral("/args"));
  }
  void cleanup() { qputenv("PATH", path_); }

  void failures_show_the_error_box_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("opener");  // -1: no xdg-open at all
    QTest::newRow("missing file") << QStringLiteral("missing.txt") << 0;
    QTest::newRow("a directory") << QStringLiteral("dir") << 0;
    QTest::newRow("opener fails") << QStringLiteral("help.txt") << 3;
    QTest::newRow("no opener at all") << QStringLiteral("help.txt") << -1;
  }
  void failures_show_the_error_box() {
    QFETCH(QString, name);
    QFETCH(int, opener);
    QTemporaryDir files;
    QDir(files.path()).mkdir(QStringLiteral("dir"));
    QFile help(files.path() + QStringLiteral("/help.txt"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    if (opener >= 0) FakeXdgOpen(bin_.path(), opener);
    const QString path = files.path() + QLatin1Char('/') + name;
    QCOMPARE(ErrorShown(path), QStringLiteral("Error|Assign an application to open files like this:\n") + path);
  }

  // The path reaches the opener as one argument, whatever characters it holds.
  void success_shows_nothing() {
    QTemporaryDir files;
    const QString path = files.path() + QStringLiteral("/help me; rm -rf x $(id).txt");
    QFile help(path);
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    FakeXdgOpen(bin_.path(), 0);
    QCOMPARE(ErrorShown(path), QString());
    QFile args(bin_.path() + QStringLiteral("/args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("1\n") + path + QLatin1Char('\n'));
  }

  void browser_gets_the_address_whole() {
    UrlRecorder browser(QStringLiteral("https"));
    const QString address = QStringLiteral("https://host.invalid/a b;c?q=1&r=\"$(id)\"#frag");
    OpenWithBrowser(address);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(address)});
  }

  // Without any opener nothing happens and nothing is shown; a malformed address is not opened.
  void browser_failure_is_silent() {
    const ModalDriver driver([](QWidget* modal) { modal->close(); });
    OpenWithBrowser(QStringLiteral("https://host.invalid/"));
    UrlRecorder browser(QStringLiteral("https"));
    OpenWithBrowser(QStringLiteral("no address at all"));
    OpenWithBrowser(QStringLiteral("https://[bad"));
    // Nothing is to come, so there is no condition to wait for: a dialog would be up by now.
    QTest::qWait(50);
    QVERIFY(!driver.seen());
    QVERIFY(browser.opened.isEmpty());
  }

  // The test program runs from the build tree: the portable layout, help file included.
  void build_tree_is_portable() {
    QVERIFY(!CurrentPlaces().installed);
    const QString exeDir = QCoreApplication::applicationDirPath();
    QCOMPARE(HelpFilePath(), exeDir + QStringLiteral("/trovik.txt"));
    QVERIFY(QFileInfo(HelpFilePath()).isFile());
    QCOMPARE(QString::fromStdString(CurrentPlaces().settingsFile.string()), exeDir + QStringLiteral("/trovik.ini"));
    QCOMPARE(DownloadUrl(), QUrl::fromLocalFile(HelpFilePath()).toString());
  }

 private:
  QTemporaryDir bin_;
  QByteArray path_;
};

}  // namespace

std::unique_ptr<QObject> MakeOpenersTest() { return std::make_unique<OpenersTest>(); }

}  // namespace trovik::test

#include "test_openers.moc"

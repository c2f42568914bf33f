// An installed window's first start without a dictionary: built from the dictd source
// behind the busy notice, or, when that fails, the "Dictionary" dialog as for any
// missing file (once per process: the failing case comes last).
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QEvent>
#include <filesystem>
#include <fstream>

#include "application.h"
#include "busy_notice.h"
#include "dictd_fixture.h"
#include "form_mess.h"
#include "modal_driver.h"
#include "window_harness.h"

using namespace trovik;
namespace fs = std::filesystem;

namespace {

// Every text the busy notice draws, each once, in order. It is read when the notice's
// label is painted, so no text goes unseen however fast a build passes through it (a
// timer that looks now and then misses the steps of a quick build).
class NoticeTexts : public QObject {
 public:
  QStringList texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (TFormMess* notice = FormMess(); notice && watched == notice->Label1 && !texts.contains(notice->Label1->text()))
        texts << notice->Label1->text();
    return false;
  }
};

}  // namespace

class TestFirstStart : public QObject {
  Q_OBJECT
 private:
  // An installed layout inside the harness's folder, trovik-import beside the program,
  // and a small dictd dictionary as the source.
  static void Install(WindowHarness& h) {
    const fs::path root = h.dir.path().toStdString();
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/trovik");
    fs::create_symlink(TROVIK_IMPORT, root / "usr/bin/trovik-import");
    h.places = PlacesFor(root / "usr/bin", {"/nonexistent", (root / "data").string(), (root / "config").string()});
    h.dictdSource = (root / "mueller7").string();
    test::WriteDictd(h.dictdSource, {{"cat", "cat\n   [kæt] _n. кошка\n"}}, /*compressed=*/true);
  }

 private slots:
  void buildsTheDictionaryBehindTheNotice() {
    WindowHarness h({}, false);
    Install(h);
    NoticeTexts recorder;
    qApp->installEventFilter(&recorder);
    const QStringList& notices = recorder.texts;
    const test::ModalDriver none([](QWidget*) {});
    TTrovik2& w = h.Start({"cat"});
    QVERIFY(w.StartupDone());
    QVERIFY(!none.seen());
    // The usual notice, then the build's progress, then the usual notice for the load.
    const QString building = "Building the dictionary (first start only): ";
    QVERIFY2(notices.size() >= 3 && notices[0] == "Working. Don't disturb." && notices[1] == building + "0%" &&
                 notices.last() == building + "100%",
             qPrintable(notices.join('|')));
    QCOMPARE(w.GetEngine().ResultLines().size(), 1u);
    QVERIFY(QFileInfo::exists(h.dir.path() + "/data/trovik/DICT/dict1.txts"));
    QVERIFY(QFileInfo::exists(h.dir.path() + "/data/trovik/DICT/labels.txts"));
  }

  void aFailedBuildShowsTheDialogAndLeavesNothing() {
    WindowHarness h({}, false);
    Install(h);
    std::ofstream(h.dictdSource + ".index") << "cat\tA\tZZ\n";  // beyond the data
    QString path, detail;
    const test::ModalDriver dialog([&](QWidget* modal) {
      path = modal->findChild<QLabel*>("Label2")->text();
      detail = modal->findChild<QLabel*>("Label2")->toolTip();
      modal->close();
    });
    TTrovik2& w = h.Start({"cat"});
    QVERIFY(dialog.seen());
    const QString target = h.dir.path() + "/data/trovik/DICT/dict1.txts";
    QCOMPARE(path, target);
    QVERIFY2(detail.startsWith("cannot build " + target + ": "), qPrintable(detail));
    QVERIFY(w.StartupDone());
    QCOMPARE(w.GetEngine().ResultLines().size(), 0u);
    QCOMPARE(QDir(h.dir.path() + "/data/trovik").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }
};

int main(int argc, char** argv) {
  TrovikApplication app(argc, argv);
  TestFirstStart test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_first_start.moc"

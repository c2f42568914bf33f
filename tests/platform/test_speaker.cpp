#include <QSignalSpy>
#include <QTest>

#include "speaker.h"
#include "test_groups.h"

namespace trovik::test {
namespace {

class SpeakerTest : public QObject {
  Q_OBJECT
 private slots:
  // Without the library the window learns why, on its own thread, at every try; nothing
  // waits for the sound meanwhile.
  void a_missing_library_is_reported() {
    Speaker speaker({"libespeak-ng-nonexistent.so.1", ""});
    QSignalSpy failed(&speaker, &Speaker::failed);
    QSignalSpy finished(&speaker, &Speaker::finished);
    for (int i = 1; i <= 2; ++i) {
      speaker.Say("cat");
      QVERIFY(finished.wait(5000) || finished.count() == i);
      QCOMPARE(failed.count(), i);
      QVERIFY(failed.last().first().toString().startsWith(
          "cannot speak: libespeak-ng-nonexistent.so.1 cannot be loaded (Debian package libespeak-ng1)"));
    }
  }
};

}  // namespace

std::unique_ptr<QObject> MakeSpeakerTest() { return std::make_unique<SpeakerTest>(); }

}  // namespace trovik::test

#include "test_speaker.moc"

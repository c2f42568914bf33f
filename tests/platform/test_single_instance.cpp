/*
 * Tests SingleInstance. The EncodeWords and DecodeWords message format round-trips word lists and
 * refuses damaged input. Acquire lets a first copy hold a lock while later copies hand their words
 * to it. Other copies run as the platform_probe program beside the test, which prints ready once
 * it holds the lock and a words: line for each message it receives; a second copy exits with 1
 * after handing over. Each test points XDG_RUNTIME_DIR at a new temporary folder, where the lock
 * file is named from kName and the user id.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "single_instance.h"
#include "test_groups.h"

namespace trovik::test {
namespace {

const QString kName = QStringLiteral("trovik-test");

// The probe is expected as its own program in the test program's directory.
QString Probe() { return QCoreApplication::applicationDirPath() + QStringLiteral("/platform_probe"); }

// Starts a copy of the probe under kName and waits until it holds the lock.
bool StartFirstCopy(QProcess& first) {
  first.start(Probe(), {QStringLiteral("instance"), kName});
  // The lock is known to be held only once the probe prints ready; the first output gets up to 5
  // s.
  return first.waitForStarted() && first.waitForReadyRead(5000) && first.readLine() == "ready\n";
}

int RunSecondCopy(const QStringList& words) {
  QProcess second;
  second.start(Probe(), QStringList{QStringLiteral("instance"), kName} + words);
  // -1 stands for a probe that did not end within 10 s, so a hang fails the compare against 1.
  if (!second.waitForFinished(10000)) return -1;
  return second.exitCode();
}

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  // Every test gets a runtime folder of its own, so no real copy of Trovik is disturbed.
  void init() {
    runtime_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toUtf8());
  }
  // Deleting the folder removes whatever lock file or socket was left in it.
  void cleanup() { runtime_.reset(); }

  void message_round_trip_data() {
    QTest::addColumn<QStringList>("words");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("two words") << QStringList{QStringLiteral("Hello"), QStringLiteral("world")};
    // The empty QString checks that an empty word survives as its own entry.
    QTest::newRow("spaces, quotes and newlines kept")
        << QStringList{QStringLiteral(" a b "), QStringLiteral("\"q\"\n|x|"), QString()};
    // The second word lies outside the Basic Multilingual Plane and so takes a surrogate pair in
    // QString.
    QTest::newRow("Russian and beyond") << QStringList{QStringLiteral("ёжик"), QStringLiteral("\U0001F600")};
  }
  void message_round_trip() {
    QFETCH(QStringList, words);
    // The expected list is wrapped in an optional, so a refused decode (an empty optional) fails
    // the compare.
    QCOMPARE(SingleInstance::DecodeWords(SingleInstance::EncodeWords(words)), std::optional(words));
  }

  void broken_messages_are_refused() {
    const QByteArray good = SingleInstance::EncodeWords({QStringLiteral("cat")});
    // Refused in turn: empty input, a message missing its last byte, one extra trailing byte, and
    // a wrong four-byte header.
    QVERIFY(!SingleInstance::DecodeWords(QByteArray()));
    QVERIFY(!SingleInstance::DecodeWords(good.left(good.size() - 1)));
    QVERIFY(!SingleInstance::DecodeWords(good + 'x'));
    QVERIFY(!SingleInstance::DecodeWords(QByteArray("XXXX") + good.mid(4)));
    // A huge count or length with nothing behind it.
    QVERIFY(!SingleInstance::DecodeWords(QByteArray("TRV1\xff\xff\xff\xff", 8)));
    QVERIFY(!SingleInstance::DecodeWords(QByteArray("TRV1\0\0\0\1\xff\xff\xff\xf0", 12)));
  }

  void second_copy_hands_over_its_words_and_exits_1() {
    SingleInstance first(kName, nullptr);
    // The first copy acquires with no words and then receives the messages of later copies.
    QVERIFY(first.Acquire({}));
    QSignalSpy received(&first, &SingleInstance::wordsReceived);
    QCOMPARE(RunSecondCopy({QStringLiteral("Hello"), QStringLiteral("big world")}), 1);
    // The signal may already have arrived before wait starts, so a count of 1 also passes.
    QVERIFY(received.wait(5000) || received.size() == 1);
    QCOMPARE(received.at(0).at(0).toStringList(), (QStringList{QStringLiteral("Hello"), QStringLiteral("big world")}));
    QCOMPARE(RunSecondCopy({}), 1);
    QVERIFY(received.size() == 2 || received.wait(5000));
    // An empty word list still arrives as a message of its own.
    QCOMPARE(received.at(1).at(0).toStringList(), QStringList{});
  }

  void running_copy_in_another_process_refuses_this_one() {
    QProcess first;
    QVERIFY(StartFirstCopy(first));
    SingleInstance second(kName, nullptr);
    // Acquire returns false while the probe holds the lock, after passing its words to the probe,
    // which echoes them on its output.
    QVERIFY(!second.Acquire({QStringLiteral("cat")}));
    QVERIFY(first.waitForReadyRead(5000));
    QCOMPARE(first.readLine(), QByteArray("words:cat\n"));
    // The probe keeps running while it holds the lock, so it has to be killed.
    first.kill();
    first.waitForFinished();
  }

  // kill -9 leaves the lock file and the socket behind; the next start takes over both.
  void killed_copy_does_not_block() {
    QProcess first;
    QVERIFY(StartFirstCopy(first));
    first.kill();
    QVERIFY(first.waitForFinished());
    QVERIFY(QFile::exists(runtime_->path() + QStringLiteral("/trovik-test-") + QString::number(getuid()) +
                          QStringLiteral(".lock")));
    SingleInstance next(kName, nullptr);
    // Acquire succeeds although the stale lock file is still there.
    QVERIFY(next.Acquire({}));
    QSignalSpy received(&next, &SingleInstance::wordsReceived);
    QCOMPARE(RunSecondCopy({QStringLiteral("again")}), 1);
    QVERIFY(received.wait(5000) || received.size() == 1);
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("again")});
  }

  // The runtime folder cannot be written: the dictionary starts all the same.
  void unwritable_folder_does_not_block() {
    // No lock can be created under a folder in /proc that does not exist, yet Acquire still
    // returns true.
    qputenv("XDG_RUNTIME_DIR", "/proc/no-such-folder");
    SingleInstance instance(kName, nullptr);
    QVERIFY(instance.Acquire({}));
  }

 private:
  std::unique_ptr<QTemporaryDir> runtime_;
};

}  // namespace

std::unique_ptr<QObject> MakeSingleInstanceTest() { return std::make_unique<SingleInstanceTest>(); }

}  // namespace trovik::test

#include "test_single_instance.moc"

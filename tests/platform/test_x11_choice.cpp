#include <QTest>

#include "test_groups.h"
#include "x11_choice.h"

namespace trovik::test {
namespace {

class X11ChoiceTest : public QObject {
  Q_OBJECT
 private slots:
  void platform_data() {
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<bool>("xServerAnswers");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11, or Wayland with XWayland") << QByteArray() << true << QByteArray("xcb");
    QTest::newRow("the user's choice stands") << QByteArray("wayland") << true << QByteArray();
    QTest::newRow("no X server, or one that does not answer") << QByteArray() << false << QByteArray();
  }
  void platform() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(bool, xServerAnswers);
    QFETCH(QByteArray, chosen);
    QCOMPARE(ChosenPlatform(qpaPlatform, xServerAnswers), chosen);
  }

  // A DISPLAY whose server does not answer (one left over from an ended session) leaves
  // the choice to Qt; a platform the user named stays, also after EndX11Preference. (An
  // answering server is chosen and taken back again in the e2e case "unfocused".)
  void preference_is_taken_back() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":32757");  // no server there
    PreferX11();
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    EndX11Preference();
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PreferX11();
    EndX11Preference();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    qputenv("QT_QPA_PLATFORM", platform);
    if (display.isEmpty()) qunsetenv("DISPLAY"); else qputenv("DISPLAY", display);
  }
};

}  // namespace

std::unique_ptr<QObject> MakeX11ChoiceTest() { return std::make_unique<X11ChoiceTest>(); }

}  // namespace trovik::test

#include "test_x11_choice.moc"

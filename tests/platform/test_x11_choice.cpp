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
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray(":1") << QByteArray("xcb");
    QTest::newRow("the user's choice stands") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("no X server") << QByteArray() << QByteArray() << QByteArray();
  }
  void platform() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QCOMPARE(ChosenPlatform(qpaPlatform, display), chosen);
  }

  // The choice lasts while the application object is made, and no longer: programs started
  // later choose their own platform.
  void preference_is_taken_back() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":5");
    PreferX11();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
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

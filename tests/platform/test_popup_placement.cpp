/*
 * Checks CenterOverLargestForm in two forms. The pure form takes window boxes, the owner's box, a
 * desktop size and a popup size, and returns the popup's top-left corner. The widget form works on
 * real top-level windows and returns nothing without an owner. The table traces the rules: centre
 * over the chosen window with 1 extra pixel horizontally, halves truncated toward zero, the result
 * clamped into the desktop with negatives becoming 0, the active window preferred, and otherwise
 * the largest visible one.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "popup_placement.h"
#include "test_groups.h"

// Lets a vector of WindowBox pass through a QTest data column.
Q_DECLARE_METATYPE(std::vector<trovik::WindowBox>)

namespace trovik::test {
namespace {

using Boxes = std::vector<WindowBox>;

// The fields are left, top, width, height, visible and active, in that order, as both helpers fill
// them.
WindowBox Shown(int l, int t, int w, int h, bool active = false) { return {l, t, w, h, true, active}; }
WindowBox Hidden(int l, int t, int w, int h, bool active) { return {l, t, w, h, false, active}; }

class PlacementTest : public QObject {
  Q_OBJECT
 private slots:
  // For the first row, left = 100 + (421 - 200) / 2 + 1 = 211 and top = 100 + (300 - 100) / 2 =
  // 200.
  void worked_numbers_data() {
    QTest::addColumn<Boxes>("windows");
    QTest::addColumn<int>("mainIndex");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Desktop 1920 x 1080 throughout; main window first unless said otherwise.
    QTest::newRow("extra 1 on the horizontal only")
        << Boxes{Shown(100, 100, 421, 300)} << 0 << 200 << 100 << 211 << 200;
    QTest::newRow("busy notice over the designed main window")
        << Boxes{Shown(521, 126, 422, 307)} << 0 << 225 << 104 << 620 << 227;
    // left = 50 + (293 - 300) / 2 + 1 = 50 - 3 + 1 = 48.
    QTest::newRow("wider popup: -7 / 2 truncates to -3")
        << Boxes{Shown(50, 50, 293, 201)} << 0 << 300 << 100 << 48 << 100;
    QTest::newRow("taller popup: -1 / 2 truncates to 0")
        << Boxes{Shown(50, 50, 300, 99)} << 0 << 100 << 100 << 151 << 50;
    QTest::newRow("popup larger than the desktop")
        << Boxes{Shown(100, 100, 400, 300)} << 0 << 3000 << 2000 << 0 << 0;
    // 1800 + 101 = 1901 is pulled back to 1920 - 200 = 1720, and 1000 + 100 = 1100 to 1080 - 100 =
    // 980.
    QTest::newRow("clamped to the right and bottom edges")
        << Boxes{Shown(1800, 1000, 400, 300)} << 0 << 200 << 100 << 1720 << 980;
    QTest::newRow("negative position becomes 0")
        << Boxes{Shown(-60, -60, 100, 100)} << 0 << 200 << 200 << 0 << 0;
    // The parked owner is still used, although its left edge is at -150: -150 + 101 = -49 is
    // clamped to 0, and top = 100 + 100 = 200.
    QTest::newRow("parked main window still the first candidate")
        << Boxes{Shown(-150, 100, 400, 300)} << 0 << 200 << 100 << 0 << 200;
    // The second window's area (500 x 400) is larger, so it replaces the owner: 500 + 150 + 1 =
    // 651 and 400 + 150 = 550.
    QTest::newRow("parked main window replaced by a larger window")
        << Boxes{Shown(-150, 100, 400, 300), Shown(500, 400, 500, 400)} << 0 << 200 << 100 << 651 << 550;
    QTest::newRow("active window wins over a larger one")
        << Boxes{Shown(0, 0, 1000, 800), Shown(300, 300, 100, 100, true), Shown(0, 0, 1900, 1000)}
        << 0 << 50 << 50 << 326 << 325;
    QTest::newRow("equal area keeps the earlier candidate")
        << Boxes{Shown(0, 0, 200, 100), Shown(1000, 500, 100, 200)} << 0 << 100 << 50 << 51 << 25;
    QTest::newRow("hidden windows are not candidates")
        << Boxes{Shown(0, 0, 200, 100), Hidden(1000, 500, 900, 500, true)} << 0 << 100 << 50 << 51 << 25;
    // The window at left -100 is skipped; the one at top -99 (area 90000) is used: 0 + 100 + 1 =
    // 101 and -99 + 100 = 1.
    QTest::newRow("edge at -100 is skipped, at -99 is not")
        << Boxes{Shown(0, 0, 200, 100), Shown(-100, 0, 800, 600), Shown(0, -99, 300, 300)}
        << 0 << 100 << 100 << 101 << 1;
    // Window 1 is the owner, and window 0 is smaller, so the result is 400 + 50 + 1 = 451 and 400
    // + 50 = 450.
    QTest::newRow("main window need not come first")
        << Boxes{Shown(0, 0, 10, 10), Shown(400, 400, 200, 200)} << 1 << 100 << 100 << 451 << 450;
  }
  void worked_numbers() {
    QFETCH(Boxes, windows);
    QFETCH(int, mainIndex);
    QFETCH(int, width);
    QFETCH(int, height);
    // The owner is copied out by index and is also passed again inside the list of candidates.
    const WindowBox owner = windows[static_cast<std::size_t>(mainIndex)];
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(CenterOverLargestForm(owner, windows, QSize(1920, 1080), QSize(width, height)), QPoint(left, top));
  }

  // Over the real top-level windows, with the owner's window as the first candidate.
  void real_windows() {
    QWidget other;
    other.setGeometry(0, 0, 700, 500);  // larger, but hidden
    QWidget main(nullptr, Qt::FramelessWindowHint);  // outer size = the size set
    main.setGeometry(100, 100, 421, 300);
    auto* child = new QWidget(&main);  // a control of the window stands for the window
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // A child widget is passed, yet the result is 211, 200, as for the main window itself;
    // value_or turns a missing result into (0, 0), which fails the compare.
    QCOMPARE(CenterOverLargestForm(child, QSize(200, 100)).value_or(QPoint()), QPoint(211, 200));
    // Clamped to the size of the desktop of all screens.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    // Centring here gives W - 300 + 111 = W - 189 across and H - 150 + 100 = H - 50 down, both
    // past the limits W - 200 and H - 100.
    main.move(desktop.width() - 300, desktop.height() - 150);
    QCOMPARE(CenterOverLargestForm(&main, QSize(200, 100)).value_or(QPoint()),
             QPoint(desktop.width() - 200, desktop.height() - 100));
    // Without an owner the popup has no place: it stays where it is.
    QVERIFY(!CenterOverLargestForm(nullptr, QSize(200, 100)));
  }
};

}  // namespace

std::unique_ptr<QObject> MakePlacementTest() { return std::make_unique<PlacementTest>(); }

}  // namespace trovik::test

#include "test_popup_placement.moc"

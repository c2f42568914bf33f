/*
 * A Qt Test group for the busy notice: how its designed sizes scale, which font size it picks for
 * a message length, and how ShowBusyNotice, CloseBusyNotice and BusyShown behave over a main
 * window. Before each test, init opens a frameless main window at a fixed place and waits until
 * that window is active. Afterwards, cleanup closes any notice and destroys the window, so neither
 * carries over into the next test. The notice is found either through FormMess() or by its object
 * name among the top-level widgets.
 */
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "busy_notice.h"
#include "form_mess.h"
#include "test_groups.h"

namespace trovik::test {
namespace {

// Counts only visible top-level widgets named FormMess, so a hidden form and a second copy on
// screen are told apart.
int VisibleNotices() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FormMess") && w->isVisible()) ++n;
  return n;
}

class BusyNoticeTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // Frameless, so its outer size is the one set; the offscreen desktop is 800 x 600.
    main_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    main_->setGeometry(121, 126, 422, 307);
    main_->show();
    main_->activateWindow();
    // Waiting for activation matters, because activation_comes_back checks that the main window
    // gets the activation back.
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  }
  void cleanup() {
    CloseBusyNotice();
    main_.reset();
  }

  void scaling_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scaled");
    // The rows fix the result at the designed width and height, which give the on-screen 225 x
    // 104, and at small values and multiples of 13, where the rounding shows.
    QTest::newRow("designed width") << 293 << 225;
    QTest::newRow("designed height") << 136 << 104;
    QTest::newRow("169 is 13 x 13") << 169 << 129;
    QTest::newRow("13") << 13 << 9;
    QTest::newRow("14") << 14 << 10;
    QTest::newRow("large multiple") << 1300 << 999;
  }
  void scaling() {
    QFETCH(int, size);
    QFETCH(int, scaled);
    QCOMPARE(BusyNoticeScale(size), scaled);
  }

  // Point sizes for a message length; the row comments trace the arithmetic, and every expected
  // size stays at or under 14.
  void font_size_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("points");
    QTest::newRow("the message, 23") << 23 << 14;  // 500 / 47 + 8 = 18, bounded by 14
    QTest::newRow("long text") << 100 << 10;       // 500 / 201 + 8
    QTest::newRow("empty") << 0 << 14;             // 508, bounded by 20, then 14
  }
  void font_size() {
    QFETCH(int, length);
    QFETCH(int, points);
    QCOMPARE(BusyNoticeFontSize(length), points);
  }

  void shown_drawn_and_placed() {
    // Starting with no notice relies on cleanup having closed the previous test's notice.
    QVERIFY(!BusyShown());
    ShowBusyNotice(main_.get());
    QVERIFY(BusyShown());
    TFormMess* form = FormMess();
    QVERIFY(form);
    // On screen before ShowBusyNotice returned: no event loop ran since.
    QVERIFY(form->isVisible());
    QVERIFY(form->windowHandle() && form->windowHandle()->isExposed());
    QCOMPARE(form->frameGeometry(), QRect(220, 227, 225, 104));  // 121 + 98 + 1, 126 + 101
    QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(form->Label1->text(), QStringLiteral("Working. Don't disturb."));
    QCOMPARE(form->Label1->font().pointSize(), 14);
    QCOMPARE(form->Label1->alignment(), Qt::AlignCenter);
    QVERIFY(!QFontInfo(form->Label1->font()).family().isEmpty());

    // grab renders the form's own pixels: columns 1, 2 and 222 carry the border colour and columns
    // 3 and 221 the label colour, so the border is about three pixels wide on each side.
    const QImage pixels = form->grab().toImage();
    QCOMPARE(pixels.pixelColor(1, 1), QColor(168, 253, 191));      // border 0xBFFDA8
    QCOMPARE(pixels.pixelColor(2, 50), QColor(168, 253, 191));
    QCOMPARE(pixels.pixelColor(3, 3), QColor(252, 253, 238));      // label 0xEEFDFC
    QCOMPARE(pixels.pixelColor(221, 100), QColor(252, 253, 238));
    QCOMPARE(pixels.pixelColor(222, 100), QColor(168, 253, 191));
  }

  // Showing twice leaves one visible notice, and calling CloseBusyNotice with nothing shown is
  // allowed and keeps BusyShown false.
  void one_notice_at_a_time() {
    ShowBusyNotice(main_.get());
    ShowBusyNotice(main_.get());
    QCOMPARE(VisibleNotices(), 1);
    // A fresh notice each time: the scaling does not accumulate.
    QCOMPARE(FormMess()->size(), QSize(225, 104));
    CloseBusyNotice();
    QCOMPARE(VisibleNotices(), 0);
    QVERIFY(!BusyShown());
    CloseBusyNotice();
    QVERIFY(!BusyShown());
  }

  // The notice takes the activation and its end gives it back before CloseBusyNotice
  // returns, also after a second notice replaced the first.
  void activation_comes_back() {
    ShowBusyNotice(main_.get());
    // QTRY_VERIFY polls here, because the main window loses activation only once the window system
    // moves it to the notice.
    QTRY_VERIFY(!main_->isActiveWindow());
    ShowBusyNotice(main_.get());
    CloseBusyNotice();
    // This is a plain QVERIFY with no waiting, so the activation must already be back when
    // CloseBusyNotice returns.
    QVERIFY(main_->isActiveWindow());
  }

  // A click on the label or any key only hides the form, and BusyShown stays true, so the notice
  // still counts as shown until CloseBusyNotice.
  void click_or_key_hides_but_keeps_it() {
    ShowBusyNotice(main_.get());
    QTest::mouseClick(FormMess()->Label1, Qt::LeftButton);
    QVERIFY(!FormMess()->isVisible());
    QVERIFY(BusyShown());
    ShowBusyNotice(main_.get());
    QTest::keyClick(FormMess(), Qt::Key_Q);
    QVERIFY(!FormMess()->isVisible());
    QVERIFY(BusyShown());
  }

 private:
  std::unique_ptr<QWidget> main_;
};

}  // namespace

// The factory that main.cpp maps the group name busy_notice to; the caller owns the returned
// object.
std::unique_ptr<QObject> MakeBusyNoticeTest() { return std::make_unique<BusyNoticeTest>(); }

}  // namespace trovik::test

#include "test_busy_notice.moc"

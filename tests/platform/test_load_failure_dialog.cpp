/*
 * Drives the dictionary load-failure dialog through a modal driver. It checks the dialog's texts,
 * size and place, and that ShowLoadFailure shows it only on the first call. It checks that OK,
 * Enter or a click on the address opens the download address, and that each way of closing opens
 * nothing. A UrlRecorder for the file scheme catches what would have been opened, so no real
 * viewer starts.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "form_load_dict.h"
#include "load_failure_dialog.h"
#include "modal_driver.h"
#include "openers.h"
#include "test_groups.h"
#include "url_recorder.h"

namespace trovik::test {
namespace {

// The path carries tags, and Label2's text is compared against it unchanged.
const QString kPath = QStringLiteral("/data/DICT/<b>dict1.txts</b>");

// Opens a dialog as ShowLoadFailure does and lets `act` drive it; returns what it opened.
QList<QUrl> Drive(const std::function<void(TFormLoadDict*)>& act) {
  // The file scheme matches DownloadUrl, which test_openers shows is a local file URL when run
  // from the build tree.
  UrlRecorder browser(QStringLiteral("file"));
  TFormLoadDict dialog(kPath);
  // act runs once the dialog has gone modal; exec blocks until act or the dialog itself closes it.
  const ModalDriver driver([&](QWidget*) { act(&dialog); });
  dialog.exec();
  // This is a warning, not a test failure, because QVERIFY returns nothing and cannot be used in a
  // function that returns a list.
  if (!driver.seen()) qWarning("the dialog never became modal");
  return browser.opened;
}

class LoadFailureTest : public QObject {
  Q_OBJECT
 private slots:
  // The first call shows the dialog (texts, size, place); every later call shows nothing.
  void shown_once_with_its_texts() {
    // Frameless, so the outer size equals the size set, and the expected centre needs no frame
    // sizes.
    QWidget main(nullptr, Qt::FramelessWindowHint);
    main.setGeometry(100, 100, 421, 300);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QVERIFY(LoadFailurePending());
    QStringList texts;
    QRect geometry;
    const ModalDriver first([&](QWidget* modal) {
          TFormLoadDict* d = FormLoadDict();
          // Other modals may pass through the driver; only the dialog that FormLoadDict reports is
          // read.
          if (modal != d) return;
          texts = {d->windowTitle(), d->Label1->text(), d->Label2->text(), d->Label3->text(),
                   d->Label4->text(), d->ButtonOK->text(), d->ButtonCancel->text()};
          geometry = QRect(d->frameGeometry().topLeft(), d->size());
          // Escape closes the dialog, so ShowLoadFailure can return.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    ShowLoadFailure(kPath, &main);
    QVERIFY(first.seen());
    QCOMPARE(texts, (QStringList{QStringLiteral("Dictionary"), QStringLiteral("Cannot load the dictionary file:"),
                                 kPath, QStringLiteral("Please, load and install it from:"), DownloadUrl(),
                                 QStringLiteral("OK"), QStringLiteral("Cancel")}));
    // 335 x 133 centred over the main window: 100 + 86 / 2 + 1, 100 + 167 / 2.
    QCOMPARE(geometry, QRect(144, 183, 335, 133));
    // After the first showing, the pending flag is cleared and the dialog object no longer exists.
    QVERIFY(!LoadFailurePending());
    QVERIFY(!FormLoadDict());
    QVERIFY(main.isActiveWindow());  // given back before ShowLoadFailure returned

    // This closes anything that appears, so an unwanted second dialog could not block the test.
    const ModalDriver second([](QWidget* modal) { modal->close(); });
    ShowLoadFailure(kPath, &main);
    // Nothing is to come, so there is no condition to wait for: the first dialog came at once.
    QTest::qWait(50);
    QVERIFY(!second.seen());
  }

  void enter_at_once_opens_the_address() {
    const QList<QUrl> opened = Drive([](TFormLoadDict* d) {
      // OK holds the focus as soon as the dialog opens, so Return reaches it without any focus
      // change.
      QCOMPARE(QApplication::focusWidget(), d->ButtonOK);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(opened, QList<QUrl>{QUrl(DownloadUrl())});
  }

  void clicking_the_address_is_ok() {
    const QList<QUrl> opened = Drive([](TFormLoadDict* d) { QTest::mouseClick(d->Label4, Qt::LeftButton); });
    QCOMPARE(opened, QList<QUrl>{QUrl(DownloadUrl())});
  }

  void closing_opens_nothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Esc on OK") << 0;
    QTest::newRow("Esc on Cancel") << 1;
    QTest::newRow("Cancel clicked") << 2;
    QTest::newRow("Enter on Cancel") << 3;
    QTest::newRow("close box") << 4;
  }
  void closing_opens_nothing() {
    QFETCH(int, way);
    bool closed = false;
    const QList<QUrl> opened = Drive([&](TFormLoadDict* d) {
      switch (way) {
        // Escape cancels even while OK has the focus.
        case 0: QTest::keyClick(d->ButtonOK, Qt::Key_Escape); break;
        case 1: d->ButtonCancel->setFocus(); QTest::keyClick(d->ButtonCancel, Qt::Key_Escape); break;
        case 2: QTest::mouseClick(d->ButtonCancel, Qt::LeftButton); break;
        case 3: d->ButtonCancel->setFocus(); QTest::keyClick(d->ButtonCancel, Qt::Key_Return); break;
        case 4: d->close(); break;
      }
      // This is read inside the driver, because the dialog is destroyed when Drive returns.
      closed = !d->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(opened.isEmpty());
  }
};

}  // namespace

std::unique_ptr<QObject> MakeLoadFailureTest() { return std::make_unique<LoadFailureTest>(); }

}  // namespace trovik::test

#include "test_load_failure_dialog.moc"

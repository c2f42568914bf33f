// The window at the screen's scale (run at QT_SCALE_FACTOR 1 and 2): nothing in the search
// strip or the panes is cut off, at the designed font sizes and at the largest. A grab of
// the window is kept as an artefact.
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "application.h"
#include "window_harness.h"

using namespace trovik;

namespace {

constexpr auto kCtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

// The rows of `area` (in the image's pixels) that hold a pixel much darker than the
// background: where text is drawn.
QPair<int, int> InkRows(const QImage& image, const QRect& area) {
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

}  // namespace

class TestScaledWindow : public QObject {
  Q_OBJECT
 private:
  void CheckNothingClipped(WindowHarness& h, const QString& name) {
    TTrovik2& w = *h.window;
    QTest::qWait(50);  // the layouts follow a change of size once events are handled
    QFrame* strip = h.Find<QFrame>("Panel3");
    auto* box = h.Find<QComboBox>("EditSeek");
    // Every control of the strip lies inside it, whole.
    for (QWidget* control : {static_cast<QWidget*>(box), static_cast<QWidget*>(h.Find<QPushButton>("Button3")),
                             static_cast<QWidget*>(h.Find<QPushButton>("Button2"))}) {
      QVERIFY2(strip->rect().contains(control->geometry()), qPrintable(control->objectName()));
      if (auto* button = qobject_cast<QPushButton*>(control))
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
    }

    // The search box's text is drawn whole: its ink touches neither edge of the box.
    const qreal ratio = w.devicePixelRatioF();
    const QImage image = box->lineEdit()->grab().toImage();
    QCOMPARE(image.height(), qRound(box->lineEdit()->height() * ratio));
    const auto [top, bottom] = InkRows(image, image.rect());
    QVERIFY2(top > 0 && bottom < image.height() - 1,
             qPrintable(QString("ink in rows %1..%2 of %3").arg(top).arg(bottom).arg(image.height())));

    // The head pane shows the headword and transcription without scrolling; the article
    // can be scrolled to its end.
    auto* head = h.Find<QTextEdit>("RxRichEdit2");
    QVERIFY(head->document()->size().height() <= head->viewport()->height());
    auto* article = h.Find<QTextEdit>("RxRichEdit1");
    QVERIFY(article->document()->size().height() <= article->viewport()->height() + article->verticalScrollBar()->maximum());

    const QString folder = qEnvironmentVariable("TROVIK_ARTEFACTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
      w.grab().save(QString("%1/window-scale%2-%3.png").arg(folder).arg(ratio).arg(name));
  }

 private slots:
  void designedAndLargestFonts() {
    WindowHarness h;
    TTrovik2& w = h.Start({"apple"});
    QCOMPARE(w.devicePixelRatioF(), qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    CheckNothingClipped(h, "designed");
    for (int i = 0; i < 8; ++i) QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Plus, kCtrlKeypad);
    QCOMPARE(w.ListFontSize(), 17);
    CheckNothingClipped(h, "largest");
  }
};

int main(int argc, char** argv) {
  TrovikApplication app(argc, argv);
  TestScaledWindow test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_scaled_window.moc"

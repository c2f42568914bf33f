// The real main window, driven by key and mouse events: searches, the entry, keyboard
// commands, colour schemes, geometry and the settings file.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <cstdlib>

#include "application.h"
#include "cp1251.h"
#include "modal_driver.h"
#include "openers.h"
#include "pane_writer.h"
#include "qt_text.h"
#include "window_harness.h"

using namespace trovik;

namespace {

constexpr auto kCtrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

const QString kSample =
    "[MAIN]\nLeft=521\nTop=126\nWidth=422\nHeight=307\nPanelHeight=50\nPanelWidth=208\n"
    "SizeInc=0\nClipBrd=1\nDarkBg=0\n";

QStringList Rows(const WindowHarness& h) {
  QStringList rows;
  const Engine& e = h.window->GetEngine();
  for (int r = 0; r < e.RowCount(); ++r) rows << ToQString(e.RowText(r));
  return rows;
}

QString SearchBox(const WindowHarness& h) { return h.Find<QComboBox>("EditSeek")->currentText(); }

void SetSearchBox(const WindowHarness& h, const QString& text) {
  h.Find<QComboBox>("EditSeek")->setEditText(text);
}

// A turn of the mouse wheel over a control, in 1/120 of a notch.
void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
  QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

// The colour of the text at a position of a pane (after the character there).
QColor ColorAt(QTextEdit* pane, int position) {
  QTextCursor cursor(pane->document());
  cursor.setPosition(position);
  return cursor.charFormat().foreground().color();
}

// What a started window shows, to compare two ways of starting. (Where the focus is depends
// on whether the window was painted since, as painting gives it to the search box.)
QStringList Shown(const WindowHarness& h) {
  const TTrovik2& w = *h.window;
  const QWidget* focus = w.focusWidget();
  return {w.windowTitle(), QString::number(w.ListFontSize()), QString::number(w.DarkBg()),
          Rows(h).join('|'), h.Find<QTextEdit>("RxRichEdit2")->toPlainText(),
          h.Find<QTextEdit>("RxRichEdit1")->toPlainText(),
          focus == h.Find<QWidget>("EditSeek") || focus == h.Find<QWidget>("StringGrid1") ? "focus set" : "no focus",
          QString("%1x%2").arg(w.width()).arg(w.height())};
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  void startsAsDesignedAndWritesTheSampleSettings() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    QVERIFY(w.isActiveWindow());  // given back by the busy notice
    QCOMPARE(w.windowTitle(), QString("Trovik 1.3 (clipboard)"));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(w.size(), QSize(422, 307));
    QCOMPARE(h.Find<QPushButton>("Button3")->text(), QString(">"));
    QCOMPARE(h.Find<QPushButton>("Button2")->toolTip(), QString("Search by characters\ngoing in order: Ctrl+Enter"));
    QCOMPARE(h.Find<QPushButton>("Button3")->toolTip(), QString("Search from clipboard\nif anyhow changed"));
    QStringList items;
    for (QAction* a : h.Find<QMenu>("PopupMenu1")->actions()) items << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(items.mid(0, 5), (QStringList{"Find", "Find in item", "Copy", "-", "Help"}));
    QCOMPARE(items.mid(5), (QStringList{"-", "Speak\tCtrl+S", "-", "Find what I meant"}));  // ours, after the designed ones
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Splitter1",
                             "Splitter2", "RxRichEdit1", "RxRichEdit2", "StringGrid1"})
      QVERIFY2(h.Find<QWidget>(name), name);
    QCOMPARE(h.Find<QWidget>("Panel1")->width(), 208);
    QCOMPARE(h.Find<QWidget>("Panel3")->height(), 37);
    QCOMPARE(h.Find<QWidget>("Panel5")->height(), 50);
    QCOMPARE(Rows(h), QStringList{""});  // an empty list still shows one row
    QCOMPARE(h.Find<QTableView>("StringGrid1")->palette().color(QPalette::Base), QColor(252, 253, 238));
    QVERIFY(w.close());
    QCOMPARE(h.IniText(), kSample);
  }

  void commandLineWordsAreSearchedAtEveryActivation() {
    WindowHarness h;
    TTrovik2& w = h.Start({" ice", "cream "});
    QCOMPARE(SearchBox(h), QString("ice cream"));
    QCOMPARE(Rows(h), QStringList{"ice cream"});

    h.Start({"ca"});
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));
    QCOMPARE(h.Find<QTableView>("StringGrid1")->toolTip(), QString("Found: 2"));
    QVERIFY(h.Find<QTextEdit>("RxRichEdit2")->toPlainText().contains("cat"));

    SetSearchBox(h, "dog");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(Rows(h), QStringList{"dog"});
    h.Reactivate();
    QVERIFY(h.window->isActiveWindow());
    QCOMPARE(SearchBox(h), QString("ca"));
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));

    // Words handed over by a second copy become the command line, and the window comes
    // to the front.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    h.window->TakeCommandLine({"dog"});
    QCOMPARE(Rows(h), QStringList{"dog"});
    QTRY_VERIFY(h.window->isActiveWindow());
    SetSearchBox(h, "cat");
    h.Reactivate();
    QCOMPARE(SearchBox(h), QString("dog"));
    Q_UNUSED(w);
  }

  void clipboardWordsAreLookedUpOnce() {
    WindowHarness h;
    h.clipboardWord = "dog";
    TTrovik2& w = h.Start();
    QCOMPARE(Rows(h), QStringList{"dog"});
    QCOMPARE(w.LastClipboardText(), std::string("dog"));

    // After an accepted word, activations look nothing up, even for a new word.
    SetSearchBox(h, "cat");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    h.clipboardWord = "apple";
    h.Reactivate();
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));

    // ">" takes the new word; the same word again only repeats the box's search.
    QTest::mouseClick(h.Find<QPushButton>("Button3"), Qt::LeftButton);
    QCOMPARE(Rows(h), QStringList{"apple"});
    SetSearchBox(h, "banana");
    QTest::mouseDClick(h.Find<QComboBox>("EditSeek")->lineEdit(), Qt::LeftButton);
    QCOMPARE(Rows(h), QStringList{"banana"});

    h.clipboardWord = std::string(50, 'a');
    QVERIFY(!w.SearchClipboard());
    h.clipboardWord = std::string(49, 'a');
    QVERIFY(w.SearchClipboard());
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Asterisk, kCtrlKeypad);  // mode off
    h.clipboardWord = "dog";
    QVERIFY(!w.SearchClipboard());
  }

  void enterRunsThePrefixOrTheOrderedSearch() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    QComboBox* box = h.Find<QComboBox>("EditSeek");
    WindowHarness::Type(box, QString::fromUtf8("кош"));
    QCOMPARE(SearchBox(h), QString::fromUtf8("кош"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(Rows(h), QStringList{QString::fromUtf8("кошка")});
    QCOMPARE(w.GetEngine().LastQueryMode(), QueryMode::Prefix);

    SetSearchBox(h, "CT");
    QTest::keyClick(box, Qt::Key_Enter, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(Rows(h), (QStringList{"apricot", "cat", "catalogue"}));
    QCOMPARE(w.GetEngine().LastQueryMode(), QueryMode::Ordered);
    QVERIFY(h.Find<QPushButton>("Button2")->isVisible());  // visible again after the scan

    QTest::keyClick(box, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(w.GetEngine().LastQueryMode(), QueryMode::Prefix);
  }

  void theEntryFollowsTheSelectionOnly() {
    WindowHarness h;
    TTrovik2& w = h.Start({"ca"});
    auto* list = h.Find<QTableView>("StringGrid1");
    auto* head = h.Find<QTextEdit>("RxRichEdit2");
    QVERIFY(head->toPlainText().startsWith("cat"));
    QTest::keyClick(list, Qt::Key_Down);
    // The activation the busy notice gave back was no new one: nothing searches again.
    // Nothing is to happen, so there is no condition to wait for; 100 ms lets any queued
    // activation and search run.
    QTest::qWait(100);
    QCOMPARE(w.GetEngine().LastShownRow(), 1);
    QVERIFY(head->toPlainText().startsWith("catalogue"));

    // The selected row is painted in its fixed highlight.
    const QImage image = list->viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(list->columnViewportPosition(0) + 1, list->rowViewportPosition(1) + 2),
             QColor(0xCB, 0xFE, 0xD9));

    // Repaints and resizes leave the panes as they are.
    head->append("mark");
    list->repaint();
    w.resize(500, 400);
    QCoreApplication::processEvents();
    QVERIFY(head->toPlainText().endsWith("mark"));
  }

  void typedLettersJumpInTheList() {
    WindowHarness h;
    h.Start();
    SetSearchBox(h, "a");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Rows(h).mid(0, 3), (QStringList{"apple", "apricot", "banana"}));
    auto* list = h.Find<QTableView>("StringGrid1");
    const Engine& e = h.window->GetEngine();
    WindowHarness::Type(list, "b");
    QCOMPARE(e.SelectedRow(), 2);
    WindowHarness::Type(list, QString::fromUtf8("ф"));  // the A key in the Russian layout
    QCOMPARE(e.SelectedRow(), 1);                       // row 0 is never the target
    WindowHarness::Type(list, "(\"");
    QCOMPARE(e.SelectedRow(), 1);
    QVERIFY(h.Find<QTextEdit>("RxRichEdit2")->toPlainText().startsWith("apricot"));
  }

  void fontsGrowAndShrinkWithinTheirLimits() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    auto* list = h.Find<QTableView>("StringGrid1");
    QTest::keyClick(list, Qt::Key_Plus, kCtrlKeypad);
    QCOMPARE(w.ListFontSize(), 10);
    QCOMPARE(w.EditFontSize(), 10);
    QCOMPARE(w.ArticleFontSize(), 10);
    QCOMPARE(w.HeadFontSize(), 13);
    QCOMPARE(h.Find<QFrame>("Panel3")->height(), 38);
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 24);
    QCOMPARE(w.GetEngine().GetPaneStyle(Pane::Article).fontSize, 10);
    QTest::keyClick(list, Qt::Key_Plus, kCtrlKeypad);
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 25);
    for (int i = 0; i < 7; ++i) QTest::keyClick(list, Qt::Key_Plus, kCtrlKeypad);
    QCOMPARE(w.ListFontSize(), 17);
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 29);
    for (int i = 0; i < 20; ++i) QTest::keyClick(list, Qt::Key_Minus, kCtrlKeypad);
    QCOMPARE(w.ListFontSize(), 5);
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 22);
    QCOMPARE(w.MinWindowHeight(), 33 + 30);

    // Without Ctrl, plus is only typed text.
    QComboBox* box = h.Find<QComboBox>("EditSeek");
    QTest::keyClick(box, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(w.ListFontSize(), 5);
    QCOMPARE(SearchBox(h), QString("+"));
  }

  void colourSchemeAndCaptionSwitch() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    auto* pane = h.Find<QTextEdit>("RxRichEdit1");
    QTest::keyClick(pane, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(w.DarkBg(), 1);
    QCOMPARE(w.GetEngine().Colors(), ColorScheme::Dark());
    QCOMPARE(pane->palette().color(QPalette::Base), QColor(36, 36, 36));
    QCOMPARE(pane->palette().color(QPalette::Text), QColor(206, 206, 206));
    QCOMPARE(h.Find<QFrame>("Panel3")->palette().color(QPalette::Window), QColor(36, 36, 36));
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(w.GetEngine().Colors(), ColorScheme::Light());

    QTest::keyClick(pane, Qt::Key_Asterisk, kCtrlKeypad);
    QCOMPARE(w.windowTitle(), QString("Trovik 1.3"));
    QTest::keyClick(pane, Qt::Key_Asterisk, kCtrlKeypad);
    QCOMPARE(w.windowTitle(), QString("Trovik 1.3 (clipboard)"));
  }

  void virtualKeysComeFromTheKeypadOnly_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << int(kKeypadPlus);
    QTest::newRow("main plus") << int(Qt::Key_Plus) << 0 << int(kMainPlus);
    QTest::newRow("main equals") << int(Qt::Key_Equal) << 0 << int(kMainPlus);
    QTest::newRow("main minus") << int(Qt::Key_Minus) << 0 << int(kMainMinus);
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << int(Qt::KeypadModifier) << int(kKeypadMinus);
    QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier) << int(kKeypadStar);
    QTest::newRow("B") << int(Qt::Key_B) << 0 << int(kKeyB);
    QTest::newRow("B in Russian") << 0x0418 << 0 << int(kKeyB);
    QTest::newRow("S in Russian") << 0x042B << 0 << int(kKeyS);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(kKeyEnter);
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << int(kKeyF1);
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << int(kOtherKey);
  }
  void virtualKeysComeFromTheKeypadOnly() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QCOMPARE(VirtualKeyOf(key, Qt::KeyboardModifiers(modifiers)), expected);
  }

  void escCloseSavesAndF7FocusesTheSearchBox() {
    WindowHarness h;
    TTrovik2& w = h.Start({"ca"});
    auto* list = h.Find<QTableView>("StringGrid1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F7);
    QCOMPARE(QApplication::focusWidget(), h.Find<QComboBox>("EditSeek"));
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Escape, Qt::ControlModifier);
    QVERIFY(!w.isVisible());
    QVERIFY(h.IniText().startsWith("[MAIN]\nLeft="));
  }

  void theWindowKeepsItsMinimumAndRestoresItsSize() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    QCOMPARE(w.MinWindowWidth(), 218);
    QCOMPARE(w.MinWindowHeight(), 67);
    w.resize(500, 400);
    w.resize(100, 20);
    QCOMPARE(w.size(), QSize(218, 67));
    QCOMPARE(w.NormalWidth(), 500);
    QCOMPARE(w.NormalHeight(), 400);

    SetSearchBox(h, "ca");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(w.size(), QSize(500, 400));
    QCOMPARE(QApplication::focusWidget(), h.Find<QComboBox>("EditSeek"));
    SetSearchBox(h, "dog");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.Find<QTableView>("StringGrid1"));  // size unchanged

    // A remembered width 4 pixels above the minimum gives 430 x 335; 5 above comes back.
    w.resize(222, 300);
    SetSearchBox(h, "cat");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(w.size(), QSize(430, 335));
    w.resize(223, 300);
    SetSearchBox(h, "apple");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(w.size(), QSize(223, 300));
  }

  void settingsRoundTripKeepsForeignLines() {
    WindowHarness h(
        "; mine\n[Other]\nx=1\n[main]\nLeft=10\nTop=20\nwidth=50\nHeight=300\nPanelHeight=10\n"
        "PanelWidth=250\nSizeInc=3\nClipBrd=7\nColour=blue\n");
    TTrovik2& w = h.Start();
    QCOMPARE(w.pos(), QPoint(10, 20));
    QCOMPARE(w.width(), 218);  // raised to the minimum of the panels at that moment
    QCOMPARE(h.Find<QWidget>("Panel5")->height(), 50);
    QCOMPARE(h.Find<QWidget>("Panel1")->width(), 250);
    QCOMPARE(w.ListFontSize(), 12);
    QCOMPARE(h.Find<QFrame>("Panel3")->height(), 40);
    QCOMPARE(w.windowTitle(), QString("Trovik 1.3 (clipboard)"));
    QVERIFY(w.close());
    QCOMPARE(h.IniText(),
             QString("; mine\n[Other]\nx=1\n[main]\nLeft=10\nTop=20\nwidth=218\nHeight=300\nPanelHeight=50\n"
                     "PanelWidth=250\nSizeInc=3\nClipBrd=7\nColour=blue\nDarkBg=0\n"));
  }

  void clipboardModeReadsLikeAnyInteger_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << "" << "Trovik 1.3 (clipboard)";
    QTest::newRow("letters") << "off" << "Trovik 1.3";
    QTest::newRow("zero") << "0" << "Trovik 1.3";
  }
  void clipboardModeReadsLikeAnyInteger() {
    QFETCH(QString, value);
    QFETCH(QString, title);
    WindowHarness h("[MAIN]\nClipBrd=" + value + "\n");
    QCOMPARE(h.Start().windowTitle(), title);
  }

  void anUnwritableFileKeepsTheWindowOpen() {
    WindowHarness h;
    QDir(h.dir.path()).mkdir("trovik.ini");
    TTrovik2& w = h.Start();
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(h.errors, QStringList{"Unable to write to " + h.IniPath()});
  }

  void settingsNeverReadAreNeverWritten() {
    WindowHarness h("[MAIN]\nWidth=300\n");
    h.window = std::make_unique<TTrovik2>(TTrovik2::Options{PortablePlaces(h.dir.path().toStdString()), {}, {}});
    QVERIFY(h.window->close());  // closed before its start-up work
    QCOMPARE(h.IniText(), QString("[MAIN]\nWidth=300\n"));
  }

  // The "Dictionary" dialog names the file as the program opened it, once per run; Esc
  // closes it and the window goes on with an empty dictionary, active again.
  // The installed layout keeps settings in the user's config folder, made at the first close.
  void settingsGoIntoAFolderMadeForThem() {
    WindowHarness h;
    const QString ini = h.dir.path() + "/config/trovik/trovik.ini";
    DataPlaces places = PortablePlaces(h.dir.path().toStdString());
    places.settingsFile = ini.toStdString();
    h.window = std::make_unique<TTrovik2>(TTrovik2::Options{places, {}, {}});
    h.window->show();
    h.window->activateWindow();
    QTRY_VERIFY(h.window->StartupDone());
    QVERIFY(h.window->close());
    QVERIFY(h.errors.isEmpty());
    QVERIFY(QFileInfo(ini).isFile());
  }

  void aMissingDictionaryIsReportedOnceAndLeavesAWorkingWindow() {
    WindowHarness h({}, false);
    QStringList seen;
    const test::ModalDriver first([&](QWidget* modal) {
      seen << modal->windowTitle() << modal->findChild<QLabel*>("Label2")->text();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    TTrovik2& w = h.Start({"cat"});
    QVERIFY(first.seen());
    QCOMPARE(seen, (QStringList{"Dictionary", "DICT/dict1.txts"}));
    QVERIFY(w.StartupDone());
    QVERIFY(w.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), h.Find<QComboBox>("EditSeek"));
    QCOMPARE(Rows(h), QStringList{""});
    QCOMPARE(h.Find<QTableView>("StringGrid1")->toolTip(), QString());

    WindowHarness again({}, false);
    const test::ModalDriver second([](QWidget* modal) { modal->close(); });
    QVERIFY(again.Start().StartupDone());
    QVERIFY(!second.seen());
  }

  void mouseSelectionInTheArticleFillsTheSearchBox() {
    WindowHarness h;
    h.Start({"ca"});
    auto* article = h.Find<QTextEdit>("RxRichEdit1");
    article->setPlainText("a  feline \xd0\xba\xd0\xbe\xd1\x88\xd0\xba\xd0\xb0");
    QTest::mouseClick(article->viewport(), Qt::LeftButton);  // no selection: nothing
    QCOMPARE(SearchBox(h), QString("ca"));
    QTextCursor cursor(article->document());
    cursor.setPosition(2);
    cursor.setPosition(10, QTextCursor::KeepAnchor);  // "  feline "... with its blanks
    article->setTextCursor(cursor);
    QTest::mouseRelease(article->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(SearchBox(h), QString("feline"));
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));  // no search ran

    // The menu's items follow the selection; Find searches the untrimmed text.
    h.window->PopupMenu1Popup();
    QVERIFY(h.Find<QAction>("Find")->isEnabled());
    h.window->resize(300, 300);
    const QSize size = h.window->size();
    cursor.setPosition(10);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    article->setTextCursor(cursor);
    h.Find<QAction>("Find")->trigger();
    QCOMPARE(SearchBox(h), QString::fromUtf8("кош"));
    QCOMPARE(Rows(h), QStringList{QString::fromUtf8("кошка")});
    QCOMPARE(h.window->size(), size);

    article->setTextCursor(QTextCursor(article->document()));
    h.window->PopupMenu1Popup();
    for (const char* item : {"Find", "Findintext", "Copy"}) QVERIFY(!h.Find<QAction>(item)->isEnabled());
    QVERIFY(h.Find<QAction>("Help1")->isEnabled());
  }

  void rescuedRowsSayWhyTheyAreListed() {
    WindowHarness h;
    QFile forms(h.dir.path() + "/DICT/forms.txts");
    QVERIFY(forms.open(QIODevice::WriteOnly));
    forms.write("cats\tcat\ncatz\tcatalogue\n");
    forms.close();
    h.Start({"cats"});
    const auto* model = h.Find<QTableView>("StringGrid1")->model();
    QCOMPARE(model->index(0, 0).data().toString(), QString::fromUtf8("cat \u2190 cats"));
    QCOMPARE(model->index(1, 0).data().toString(), QString("catalogue"));
    QCOMPARE(h.Find<QTableView>("StringGrid1")->toolTip(), QString::fromUtf8("Found: 2\nAdded: base form of «cats»"));
    QCOMPARE(h.Find<QTextEdit>("RxRichEdit2")->toPlainText().left(3), QString("cat"));  // row 0 is shown

    // A rescued row above the row the search itself listed first is the one shown.
    auto* box = h.Find<QComboBox>("EditSeek");
    SetSearchBox(h, "catz");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Rows(h), (QStringList{"catalogue", "cat"}));
    QVERIFY(h.Find<QTextEdit>("RxRichEdit2")->toPlainText().startsWith("catalogue"));

    // In the other layout: "rjirf" is "кошка".
    SetSearchBox(h, "rjirf");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Rows(h), QStringList{QString::fromUtf8("кошка")});

    // Switched off, the same texts find what they always found.
    h.window->PopupMenu1Popup();
    QVERIFY(h.Find<QAction>("FindMeant")->isChecked());
    h.Find<QAction>("FindMeant")->trigger();
    SetSearchBox(h, "rjirf");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Rows(h), QStringList{""});
    SetSearchBox(h, "cats");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));
    QCOMPARE(h.Find<QTableView>("StringGrid1")->toolTip(), QString("Found: 2"));
  }

  void f3AndTheListMenuFindTextInTheEntries() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    auto* box = h.Find<QComboBox>("EditSeek");
    SetSearchBox(h, "A CAT and");
    QTest::keyClick(box, Qt::Key_F3);
    QCOMPARE(w.GetEngine().LastQueryMode(), QueryMode::Text);
    const auto* model = h.Find<QTableView>("StringGrid1")->model();
    QCOMPARE(model->index(0, 0).data().toString(), QString::fromUtf8("cat \u2190 A CAT and"));
    QCOMPARE(h.Find<QTableView>("StringGrid1")->toolTip(), QString::fromUtf8("Found: 1\nEntries holding «A CAT and»"));
    // The shown entry has the phrase marked: its text, in bold.
    QTextCursor at = h.Find<QTextEdit>("RxRichEdit1")->document()->find("a cat and");
    QVERIFY(!at.isNull());
    QVERIFY(at.charFormat().fontWeight() >= QFont::Bold);

    SetSearchBox(h, QString::fromUtf8("мороженое"));
    auto* menu = h.Find<QMenu>("ListMenu");
    emit menu->aboutToShow();
    QVERIFY(h.Find<QAction>("FindInEntries")->isEnabled());
    h.Find<QAction>("FindInEntries")->trigger();
    QCOMPARE(Rows(h), (QStringList{"ice cream", "ice-cream"}));
    SetSearchBox(h, " ");
    emit menu->aboutToShow();
    QVERIFY(!h.Find<QAction>("FindInEntries")->isEnabled());
  }

  void theRescueSwitchKeepsASectionOfItsOwn() {
    {
      WindowHarness h(kSample);
      h.Start();
      h.window->PopupMenu1Popup();
      h.Find<QAction>("FindMeant")->trigger();  // off
      QVERIFY(!h.window->GetEngine().RescueOn());
      QVERIFY(h.window->close());
      QCOMPARE(h.IniText(), kSample + "\n[Rescue]\nEnabled=0\n");
    }
    WindowHarness h("[Rescue]\nEnabled=0\nMore=x\n");
    h.Start();
    QVERIFY(!h.window->GetEngine().RescueOn());
    h.window->PopupMenu1Popup();
    QVERIFY(!h.Find<QAction>("FindMeant")->isChecked());
    h.Find<QAction>("FindMeant")->trigger();  // on again, and written back as such
    QVERIFY(h.window->close());
    QVERIFY(h.IniText().startsWith("[Rescue]\nEnabled=1\nMore=x\n\n[MAIN]\nLeft=521\n"));
  }

  void labelsExplainThemselvesInAToolTip() {
    WindowHarness h;
    QFile labels(h.dir.path() + "/DICT/labels.txts");
    QVERIFY(labels.open(QIODevice::WriteOnly));
    labels.write("_n.  noun \xF1\xF3\xF9.\n_v.  verb\n");
    labels.close();
    h.Start({"cat"});  // "_n. 1) кошка 2) кот|a cat and a Cat": "n." is a label
    auto* article = h.Find<QTextEdit>("RxRichEdit1");
    QVERIFY(article->toPlainText().startsWith("n. 1)"));
    const auto pointOn = [&](int position) {  // the middle of the character at a position
      QTextCursor cursor(article->document());
      cursor.setPosition(position);
      const QRect before = article->cursorRect(cursor);
      cursor.setPosition(position + 1);
      return QPoint((before.x() + article->cursorRect(cursor).x()) / 2, before.center().y());
    };
    for (int position : {0, 1}) QCOMPARE(TooltipAt(article, pointOn(position)), QString::fromUtf8("noun сущ."));
    QCOMPARE(TooltipAt(article, pointOn(3)), QString());  // "1)": no label
    QCOMPARE(TooltipAt(article, QPoint(article->viewport()->width() - 5, article->viewport()->height() - 5)), QString());

    QHelpEvent help(QEvent::ToolTip, pointOn(0), article->viewport()->mapToGlobal(pointOn(0)));
    QApplication::sendEvent(article->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8("noun сущ."));
  }

  void findInItemFocusesTheArticle() {
    WindowHarness h;
    h.Start({"cat"});
    h.Find<QAction>("Findintext")->trigger();
    QCOMPARE(QApplication::focusWidget(), h.Find<QTextEdit>("RxRichEdit1"));
  }

  // The dictionary is mapped, not copied: a file changed on disk must neither show up in
  // a running window nor end it.
  void aDictionaryChangedOnDiskLeavesTheWindowAsItWas() {
    WindowHarness h;
    const std::string path = (h.dir.path() + "/DICT/dict1.txts").toStdString();
    h.Start({"ca"});
    // Another program writes the file anew in place (truncated, then written).
    QCOMPARE(std::system(("printf 'zebra  z\\n' > '" + path + "'").c_str()), 0);
    SetSearchBox(h, "dog");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    QCOMPARE(Rows(h), QStringList{"dog"});
    QVERIFY(h.Find<QTextEdit>("RxRichEdit1")->toPlainText().contains(QString::fromUtf8("собака")));
  }

  void aDictionaryTruncatedUnderneathDoesNotEndTheWindow() {
    WindowHarness h;
    // A writer that had the file open before the window loaded it: the file cannot be
    // kept as it was, but what is gone only reads as nothing.
    QFile writer(h.dir.path() + "/DICT/dict1.txts");
    QVERIFY(writer.open(QIODevice::ReadWrite));
    h.Start({"ca"});
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));
    QVERIFY(writer.resize(0));
    QComboBox* box = h.Find<QComboBox>("EditSeek");
    SetSearchBox(h, "dog");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Rows(h), QStringList{""});
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);  // every line read
    QCOMPARE(Rows(h), QStringList{""});
    QVERIFY(h.window->isVisible());
  }

  // No activation comes without a window manager, or under one that keeps the focus from
  // new windows: the start-up work runs once the window is shown, to the same effect as at
  // a first activation, and only once when the activation comes later.
  void startsWhenShownWithoutAnActivation() {
    const QString ini = "[MAIN]\nWidth=500\nSizeInc=2\nDarkBg=1\n";
    WindowHarness activated(ini);
    activated.Start({"ca"});

    WindowHarness h(ini);
    h.window = std::make_unique<TTrovik2>(h.Options({"ca"}));
    TTrovik2& w = *h.window;
    w.setAttribute(Qt::WA_DontShowOnScreen);  // shown, never activated
    w.show();
    QTRY_VERIFY(w.StartupDone());
    QVERIFY(!w.isActiveWindow());
    QCOMPARE(Shown(h), Shown(activated));
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));
    QCOMPARE(w.GetEngine().Colors(), ColorScheme::Dark());

    // The activation that comes at last reads no settings again; it searches the words again.
    QFile file(h.IniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MAIN]\nClipBrd=0\n");
    file.close();
    SetSearchBox(h, "dog");
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Return);
    w.hide();
    w.setAttribute(Qt::WA_DontShowOnScreen, false);
    w.show();
    w.activateWindow();
    QTRY_VERIFY(w.isActiveWindow());
    QCOMPARE(w.windowTitle(), QString("Trovik 1.3 (clipboard)"));
    QCOMPARE(Rows(h), (QStringList{"cat", "catalogue"}));
  }

  // Ctrl+B and the font keys render the shown entry anew at once, its Find in item marks kept.
  void viewChangesRedrawTheShownEntry() {
    WindowHarness h;
    TTrovik2& w = h.Start({"cat"});
    auto* head = h.Find<QTextEdit>("RxRichEdit2");
    auto* article = h.Find<QTextEdit>("RxRichEdit1");
    h.Find<QAction>("Findintext")->trigger();  // marks "cat" in "a cat and a Cat"
    const auto marks = [&w](Color accent) {
      QStringList marked;
      for (const StyledRun& run : w.GetEngine().PaneRuns(Pane::Article))
        if (run.color == accent && run.bold) marked << ToQString(run.text) + "/" + QString::number(run.size);
      return marked;
    };
    QStringList lightMarks = marks(ColorScheme::Light().AccentColor);
    QVERIFY(!lightMarks.isEmpty());
    const QString text = article->toPlainText();
    const int mark = static_cast<int>(text.indexOf("cat")) + 1;

    QTest::keyClick(article, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(ColorAt(head, 1), QColor(206, 206, 206));  // the dark scheme's text colour
    QCOMPARE(ColorAt(article, mark), QColor(242, 77, 77));
    QCOMPARE(marks(ColorScheme::Dark().AccentColor), lightMarks);
    QCOMPARE(article->toPlainText(), text);

    QTest::keyClick(article, Qt::Key_Plus, kCtrlKeypad);
    QTextCursor cursor(head->document());
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontPointSize(), 13.0);
    QCOMPARE(marks(ColorScheme::Dark().AccentColor).first(), lightMarks.first().replace("/9", "/10"));

    QTest::keyClick(article, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(ColorAt(head, 1), QColor(0, 0, 0));
  }

  // Ctrl with the main keyboard's plus, "=" and minus, and Ctrl+wheel, act as Ctrl with the
  // keypad's keys; the settings file can switch them off, and the keypad keys still work.
  void mainKeysAndWheelZoomLikeTheKeypad() {
    WindowHarness h;
    TTrovik2& w = h.Start({"cat"});
    auto* list = h.Find<QTableView>("StringGrid1");
    auto* article = h.Find<QTextEdit>("RxRichEdit1");
    QTest::keyClick(list, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(w.ListFontSize(), 11);
    QTest::keyClick(article, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w.ListFontSize(), 10);
    Wheel(article->viewport(), 120, Qt::ControlModifier);
    QCOMPARE(w.ListFontSize(), 11);
    Wheel(list->viewport(), -240, Qt::ControlModifier);
    QCOMPARE(w.ListFontSize(), 9);
    Wheel(article->viewport(), 60, Qt::ControlModifier);  // half a notch: not yet
    QCOMPARE(w.ListFontSize(), 9);
    Wheel(article->viewport(), 60, Qt::ControlModifier);
    QCOMPARE(w.ListFontSize(), 10);
    QCOMPARE(article->font().pointSize(), w.ArticleFontSize());  // never the pane's own zoom

    WindowHarness off("[Desktop]\nZoomKeys=0\n");
    TTrovik2& o = off.Start({"cat"});
    QVERIFY(!o.ZoomKeys());
    auto* offArticle = off.Find<QTextEdit>("RxRichEdit1");
    QTest::keyClick(offArticle, Qt::Key_Equal, Qt::ControlModifier);
    Wheel(offArticle->viewport(), 120, Qt::ControlModifier);
    QCOMPARE(o.ListFontSize(), 9);
    QCOMPARE(offArticle->font().pointSize(), 9);
    QTest::keyClick(offArticle, Qt::Key_Plus, kCtrlKeypad);
    QCOMPARE(o.ListFontSize(), 10);
  }

  // F1 opens the help file as Help does; when nothing can open it, a message names it.
  void f1NamesTheHelpFileWhenNothingOpensIt() {
    WindowHarness h;
    h.Start();
    QTemporaryDir noPrograms;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", noPrograms.path().toUtf8());
    QString shown;
    const test::ModalDriver box([&](QWidget* modal) {
      if (auto* message = qobject_cast<QMessageBox*>(modal)) shown = message->windowTitle() + "|" + message->text();
      modal->close();
    });
    QTest::keyClick(h.Find<QComboBox>("EditSeek"), Qt::Key_F1);
    qputenv("PATH", path);
    QCOMPARE(shown, "Error|Assign an application to open files like this:\n" + HelpFilePath());
  }

  // The "Speak" item and Ctrl+S speak the shown headword; nothing shown, nothing said; the
  // settings file can switch speech off.
  void speakSaysTheShownHeadword() {
    WindowHarness h;
    TTrovik2& w = h.Start();
    QComboBox* box = h.Find<QComboBox>("EditSeek");
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    w.PopupMenu1Popup();
    QVERIFY(!h.Find<QAction>("Speak")->isEnabled());
    QVERIFY(h.said.empty());

    WindowHarness::Type(box, QString::fromUtf8("кош"));
    QTest::keyClick(box, Qt::Key_Return);
    w.PopupMenu1Popup();
    QVERIFY(h.Find<QAction>("Speak")->isEnabled());
    h.Find<QAction>("Speak")->trigger();
    QTest::keyClick(h.Find<QTableView>("StringGrid1"), Qt::Key_S, Qt::ControlModifier);
    const std::string koshka = Utf8ToCp1251("кошка");
    QCOMPARE(h.said, (std::vector<std::string>{koshka, koshka}));
    QCOMPARE(SearchBox(h), QString::fromUtf8("кош"));

    WindowHarness off("[Desktop]\nSpeech=0\n");
    QVERIFY(!off.Start({"cat"}).Speaks());
    QTest::keyClick(off.Find<QTextEdit>("RxRichEdit1"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(off.said.empty());
    QVERIFY(!off.Find<QAction>("Speak")->isVisible());
  }

  void anEscapedExceptionIsShownAndTheProgramGoesOn() {
    WindowHarness h;
    struct Thrower : QObject {
      bool event(QEvent*) override { throw std::runtime_error("broken handler"); }
    } thrower;
    QEvent event(QEvent::User);
    QApplication::sendEvent(&thrower, &event);
    QCOMPARE(h.errors, QStringList{"broken handler"});
  }
};

int main(int argc, char** argv) {
  TrovikApplication app(argc, argv);
  TestMainWindow test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_main_window.moc"

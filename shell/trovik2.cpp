// The main window: its controls, their layout, event wiring, and activation.
#include "trovik2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdio>
#include <filesystem>

#include "activation.h"
#include "application.h"
#include "busy_notice.h"
#include "dictionary_build.h"
#include "engine_adapter.h"
#include "ini_file.h"
#include "label_table.h"
#include "load_failure_dialog.h"
#include "main_settings.h"
#include "qt_text.h"
#include "result_list.h"
#include "speaker.h"
#include "splitter_bar.h"
#include "text_rules.h"

namespace trovik {
namespace {

// Thicknesses in pixels of the bar between the two columns and of the bar between the head and
// article panes; LayoutPanels and the splitter limits subtract them.
constexpr int kSplitter2Width = 2;
constexpr int kSplitter1Height = 3;
constexpr int kSplitterMinSide = 30;  // a splitter leaves at least this to either side
// How long a shown window waits for its first activation before it starts without one.
// A window manager that gives new windows the focus does so well within it.
constexpr int kActivationWaitMs = 150;

// A named frame that paints its own palette background, so a colour scheme set on it shows.
QFrame* MakePanel(const char* name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setAutoFillBackground(true);
  return panel;
}

// A read-only, selectable text pane filling its parent edge to edge. The layout is installed on
// the parent, which must not have one yet, so each parent takes one pane.
QTextEdit* MakePane(const char* name, QWidget* parent) {
  auto* pane = new QTextEdit(parent);
  pane->setObjectName(name);
  pane->setReadOnly(true);
  pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pane->setUndoRedoEnabled(false);
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pane);
  return pane;
}

}  // namespace

// Maps Qt keys onto the virtual-key codes the handlers compare against. For example, Qt::Key_Equal
// without the keypad flag gives kMainPlus (187), the same as the main plus key, while from the
// keypad it gives kOtherKey.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_F1: return kKeyF1;
    case Qt::Key_F7: return kKeyF7;
    case Qt::Key_B:
    case 0x0418:  // И, on the B key of the Russian layout
      return kKeyB;
    case Qt::Key_S:
    case 0x042B:  // Ы, on the S key of the Russian layout
      return kKeyS;
    case Qt::Key_Plus: return keypad ? kKeypadPlus : kMainPlus;
    case Qt::Key_Equal: return keypad ? kOtherKey : kMainPlus;
    case Qt::Key_Minus: return keypad ? kKeypadMinus : kMainMinus;
    case Qt::Key_Asterisk: return keypad ? kKeypadStar : kOtherKey;
    default: return kOtherKey;
  }
}

// The controls exist before move and resize, since resizeEvent lays them out; the window stays
// above other windows.
TTrovik2::TTrovik2(Options options) : options_(std::move(options)) {
  setObjectName("Trovik2");
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  setWindowTitle("Trovik");
  setFont(DesignFont("MS Sans Serif", 8, false));
  BuildControls();
  WireEvents();
  move(521, 126);
  resize(422, 307);
  ApplyColorScheme();
}

// adapter_ is destroyed before engine_ because members go in reverse order, so the engine's
// pointer to it is cleared first.
TTrovik2::~TTrovik2() { engine_.SetEvents(nullptr); }

// Panel1 holds the search strip (Panel3) over the list (Panel4), and Panel2 holds the head pane
// (Panel5) over the article pane (Panel6). Only Panel1, Panel4 and the pane parents use Qt
// layouts; Panel1, Panel2, Panel5, Panel6 and both splitters are placed by LayoutPanels.
void TTrovik2::BuildControls() {
  Panel1 = MakePanel("Panel1", this);
  Panel2 = MakePanel("Panel2", this);
  Panel3 = MakePanel("Panel3", Panel1);
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel3->setLineWidth(2);
  Panel4 = MakePanel("Panel4", Panel1);
  auto* column = new QVBoxLayout(Panel1);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Panel3);
  column->addWidget(Panel4, 1);
  // The unclamped starting height; SetPanel3Height later applies a clamped one.
  Panel3->setFixedHeight(panel3Height_);

  EditSeek = new QComboBox(Panel3);
  EditSeek->setObjectName("EditSeek");
  EditSeek->setEditable(true);
  // Typed text is never added to the combo box's items, and no completion is offered: the text
  // only drives the search.
  EditSeek->setInsertPolicy(QComboBox::NoInsert);
  EditSeek->setCompleter(nullptr);
  EditSeek->setFont(DesignFont("Verdana", editFontSize_, false));
  // Starting geometry; LayoutSearchStrip later sets x and width from the column width and keeps y
  // and height.
  EditSeek->setGeometry(6, 8, 165, 22);

  Button3 = new QPushButton(">", Panel3);
  Button3->setObjectName("Button3");
  Button3->setToolTip("Search from clipboard\nif anyhow changed");
  Button3->setGeometry(173, 9, 14, 18);
  Button2 = new QPushButton("||", Panel3);
  Button2->setObjectName("Button2");
  Button2->setToolTip("Search by characters\ngoing in order: Ctrl+Enter");
  Button2->setGeometry(189, 9, 14, 18);
  // Neither button takes the focus, so clicking one leaves the keyboard focus where it was.
  for (QPushButton* button : {Button3, Button2}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(DesignFont("MS Sans Serif", 8, true));
  }

  // The model and delegate hold references to engine_ and read rows, selection and colours from it
  // when drawn.
  rows_ = new ResultListModel(engine_, this);
  StringGrid1 = new ResultListView(Panel4);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setModel(rows_);
  StringGrid1->setItemDelegate(new ResultListDelegate(engine_, StringGrid1));
  StringGrid1->setFont(DesignFont("Verdana", listFontSize_, false));
  StringGrid1->SetRowHeight(BaseRowHeight_);
  auto* list = new QVBoxLayout(Panel4);
  list->setContentsMargins(0, 0, 0, 0);
  list->addWidget(StringGrid1);

  Panel5 = MakePanel("Panel5", Panel2);
  Panel6 = MakePanel("Panel6", Panel2);
  RxRichEdit2 = MakePane("RxRichEdit2", Panel5);
  RxRichEdit2->setFont(DesignFont("Arial", headFontSize_, kHeadPaneStyle.bold));
  RxRichEdit1 = MakePane("RxRichEdit1", Panel6);
  RxRichEdit1->setFont(DesignFont("MS Sans Serif", articleFontSize_, kArticlePaneStyle.bold));
  RxRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);

  // The limits are asked at each drag step, so they use the current width. With a window 422 wide,
  // maxBefore is 422 - 2 - 30 = 390, and minBefore is the larger of kMinPanelWidth and 30.
  Splitter2 = new SplitterBar(
      Qt::Horizontal,
      [this] {
        return SplitterBar::Limits{panel1Width_, std::max(main_settings::kMinPanelWidth, kSplitterMinSide),
                                   width() - kSplitter2Width - kSplitterMinSide};
      },
      this);
  Splitter2->setObjectName("Splitter2");
  // Splitter1 is a child of Panel2, so its limits use Panel2's height and its geometry is in
  // Panel2's coordinates.
  Splitter1 = new SplitterBar(
      Qt::Vertical,
      [this] {
        return SplitterBar::Limits{panel5Height_, std::max(main_settings::kMinPanelHeight, kSplitterMinSide),
                                   Panel2->height() - kSplitter1Height - kSplitterMinSide};
      },
      Panel2);
  Splitter1->setObjectName("Splitter1");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  // Adds a named action to PopupMenu1; the call order is the menu's order.
  const auto item = [this](const char* name, const QString& caption) {
    QAction* action = PopupMenu1->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  Find = item("Find", "Find");
  Findintext = item("Findintext", "Find in item");
  Copy = item("Copy", "Copy");
  PopupMenu1->addSeparator()->setObjectName("sep1");
  Help1 = item("Help1", "Help");
  sepSpeak = PopupMenu1->addSeparator();
  sepSpeak->setObjectName("sepSpeak");
  Speak = item("Speak", "Speak\tCtrl+S");
  PopupMenu1->addSeparator()->setObjectName("sep2");
  FindMeant = item("FindMeant", "Find what I meant");
  FindMeant->setCheckable(true);
  FindMeant->setToolTip("Also list the headword of an inflected word, the word typed in the other "
                        "keyboard layout, and near spellings");
  // Menus show action tool tips only when this is switched on; it lets FindMeant's explanation
  // appear.
  PopupMenu1->setToolTipsVisible(true);

  ListMenu = new QMenu(this);
  ListMenu->setObjectName("ListMenu");
  FindInEntries = ListMenu->addAction("Find in all entries\tF3");
  FindInEntries->setObjectName("FindInEntries");
  FindInEntries->setToolTip("List the entries whose text holds the typed words: idioms, examples, "
                            "words that are no headword");
  ListMenu->setToolTipsVisible(true);
  // Both context menus open from customContextMenuRequested, connected in WireEvents.
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

  setTabOrder(EditSeek, StringGrid1);
  setTabOrder(StringGrid1, RxRichEdit2);
  setTabOrder(RxRichEdit2, RxRichEdit1);

  // The adapter receives the widgets it updates and a callback to RestoreWindowSize. It must exist
  // before SetEvents hands it to the engine, and the pane styles start at the same sizes as the
  // panes' fonts.
  adapter_ = std::make_unique<EngineAdapter>(
      engine_,
      EngineAdapter::Widgets{EditSeek, StringGrid1, rows_, Button2, RxRichEdit2, RxRichEdit1},
      [this] { RestoreWindowSize(); });
  engine_.SetEvents(adapter_.get());
  engine_.SetPaneStyle(Pane::Head, {headFontSize_, kHeadPaneStyle.bold});
  engine_.SetPaneStyle(Pane::Article, {articleFontSize_, kArticlePaneStyle.bold});
}

// The filter is also installed on each viewport, because mouse, wheel and tool tip events of
// scroll areas arrive there and not at the widget. The combo box's line edit is watched as well,
// since it receives the keys and double clicks.
void TTrovik2::WireEvents() {
  for (QObject* control : {static_cast<QObject*>(EditSeek), static_cast<QObject*>(EditSeek->lineEdit()),
                           static_cast<QObject*>(StringGrid1), static_cast<QObject*>(StringGrid1->viewport()),
                           static_cast<QObject*>(RxRichEdit2), static_cast<QObject*>(RxRichEdit2->viewport()),
                           static_cast<QObject*>(RxRichEdit1), static_cast<QObject*>(RxRichEdit1->viewport())})
    control->installEventFilter(this);
  connect(EditSeek, &QComboBox::editTextChanged, this, [this](const QString& text) { adapter_->SearchTextEdited(text); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { engine_.OrderedCharsSearch(); });
  // currentChanged fires for keyboard and mouse moves alike and gives the new row to the adapter.
  connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { adapter_->RowChosen(current.row()); });
  // The width is applied and laid out before Splitter2Moved runs, so that handler sees the new
  // layout.
  connect(Splitter2, &SplitterBar::moved, this, [this](int width) {
    SetPanel1Width(width);
    Splitter2Moved();
  });
  connect(Splitter1, &SplitterBar::moved, this, [this](int height) { SetPanel5Height(height); });
  connect(RxRichEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(RxRichEdit1->viewport()->mapToGlobal(at)); });
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  connect(StringGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ListMenu->popup(StringGrid1->viewport()->mapToGlobal(at)); });
  // The entry is enabled only when the search text is not empty after Trim.
  connect(ListMenu, &QMenu::aboutToShow, this,
          [this] { FindInEntries->setEnabled(!Trim(engine_.SearchText()).empty()); });
  connect(FindInEntries, &QAction::triggered, this, [this] { FindInEntriesClick(); });
  connect(Find, &QAction::triggered, this, [this] { FindClick(); });
  connect(Findintext, &QAction::triggered, this, [this] { FindintextClick(); });
  connect(Copy, &QAction::triggered, this, [this] { CopyClick(); });
  connect(Help1, &QAction::triggered, this, [this] { Help1Click(); });
  connect(Speak, &QAction::triggered, this, [this] { SpeakClick(); });
  connect(FindMeant, &QAction::triggered, this, [this](bool checked) { FindMeantClick(checked); });
}

// For example, with width 422, height 307, panel1Width_ 208 and panel5Height_ 50: Panel2 starts at
// 210 and is 212 wide, Splitter1 sits at y 50, and Panel6 starts at 53 with a height of 254. A
// negative remainder becomes 0.
void TTrovik2::LayoutPanels() {
  const int w = width(), h = height();
  Panel1->setGeometry(0, 0, panel1Width_, h);
  Splitter2->setGeometry(panel1Width_, 0, kSplitter2Width, h);
  const int rightWidth = std::max(0, w - panel1Width_ - kSplitter2Width);
  Panel2->setGeometry(panel1Width_ + kSplitter2Width, 0, rightWidth, h);
  Panel5->setGeometry(0, 0, rightWidth, panel5Height_);
  Splitter1->setGeometry(0, panel5Height_, rightWidth, kSplitter1Height);
  Panel6->setGeometry(0, panel5Height_ + kSplitter1Height, rightWidth,
                      std::max(0, h - panel5Height_ - kSplitter1Height));
  LayoutSearchStrip();
}

void TTrovik2::LayoutSearchStrip() {
  // EditSeek is anchored left and right, the two buttons right, as designed in a strip
  // 208 pixels wide.
  const int w = panel1Width_;
  // With w = 208, EditSeek gets width 165, Button3 moves to 173 and Button2 to 189, which is the
  // starting geometry set in BuildControls.
  EditSeek->setGeometry(6, EditSeek->y(), std::max(0, w - 43), EditSeek->height());
  Button3->move(w - 35, Button3->y());
  Button2->move(w - 19, Button2->y());
}

// Both setters clamp only from below; the splitter limits bound a drag from above.
void TTrovik2::SetPanel1Width(int width) {
  panel1Width_ = std::max(main_settings::kMinPanelWidth, width);
  LayoutPanels();
}

void TTrovik2::SetPanel5Height(int height) {
  panel5Height_ = std::max(main_settings::kMinPanelHeight, height);
  LayoutPanels();
}

// The raw height is kept, while the strip itself gets the clamped value.
void TTrovik2::SetPanel3Height(int height) {
  panel3Height_ = height;
  Panel3->setFixedHeight(main_settings::kSearchStripPixels.Clamp(height));
}

QString TTrovik2::PathInData(const QString& relative) const {
  return QString::fromStdString(options_.places.dataFolder.string()) + "/" + relative;
}

// --- Events -------------------------------------------------------------------------

void TTrovik2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Every activation runs FormActivate, not only the first one.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TTrovik2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Without a window manager, or under one that keeps new windows from taking the focus,
  // no activation may come: the start-up work then runs soon after the window is shown.
  if (StartupDone_ || startupQueued_) return;
  // startupQueued_ keeps a second show from queuing another timer, and StartWithoutActivation
  // checks again in case an activation has started up meanwhile.
  startupQueued_ = true;
  QTimer::singleShot(kActivationWaitMs, this, [this] { StartWithoutActivation(); });
}

void TTrovik2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutPanels();
  // Sizes the window takes before its first activation (being shown) are not the user's.
  if (StartupDone_ || startupRunning_) FormResize();
}

void TTrovik2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (StartupDone_) FormPaint();
}

void TTrovik2::closeEvent(QCloseEvent* event) {
  // FormClose: settings that were never read are not written back.
  if (!settingsLoaded_) {
    event->accept();
    return;
  }
  try {
    SaveSettings();
    event->accept();
  } catch (const SettingsWriteError& error) {
    // A failed write keeps the window open, and the error is shown.
    event->ignore();
    ReportError(QString::fromStdString(error.what()));
  }
}

// Events of the line edit or of a viewport are handled as coming from the control that owns them:
// EditSeek for its line edit, and the view or pane for a viewport. Returning true swallows the
// event.
bool TTrovik2::eventFilter(QObject* watched, QEvent* event) {
  const bool viewport =
      watched == StringGrid1->viewport() || watched == RxRichEdit2->viewport() || watched == RxRichEdit1->viewport();
  QWidget* control = watched == EditSeek->lineEdit() ? EditSeek
                     : viewport                      ? static_cast<QWidget*>(watched)->parentWidget()
                                                     : static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      // Only the controls' own key events reach HandleKey; key presses seen on a viewport are left
      // to Qt.
      if (!viewport) return HandleKey(control, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::Wheel:
      // Every watched object's wheel goes to HandleWheel, which swallows it only when Ctrl is
      // held.
      return HandleWheel(static_cast<QWheelEvent*>(event));
    case QEvent::FocusIn:
      if (viewport) break;
      // While the start-up work runs, the search box is the control this activation
      // focuses: its focus coming back is no new entry.
      if (!(startupRunning_ && control == EditSeek)) EditSeekEnter();
      break;
    case QEvent::MouseButtonDblClick:
      // A double click in the search box does what the ">" button does.
      if (watched == EditSeek->lineEdit()) Button3Click();
      break;
    case QEvent::MouseButtonRelease:
      if (watched == RxRichEdit1->viewport()) RxRichEdit1MouseUp();
      break;
    case QEvent::ToolTip:
      // The tip text comes from TooltipAt at the viewport position. Returning true stops the
      // pane's own tool tip, and an empty text hides any tip already shown.
      if (watched == RxRichEdit1->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TooltipAt(RxRichEdit1, help->pos());
        if (tip.isEmpty())
          QToolTip::hideText();
        else
          QToolTip::showText(help->globalPos(), tip, RxRichEdit1->viewport());
        return true;
      }
      break;
    default: break;
  }
  return false;
}

// EditSeekKeyDown and StringGrid1KeyDown take the key by reference and set it to kNoKey to consume
// it; a consumed key is swallowed, and any other key goes on to the control. Keys in either pane
// are also passed to StringGrid1KeyDown.
bool TTrovik2::HandleKey(QWidget* control, QKeyEvent* event) {
  // Every modifier of Enter already has its search; F3 has no command of its own.
  if (event->key() == Qt::Key_F3) {
    FindInEntriesClick();
    return true;
  }
  int key = VirtualKeyOf(event->key(), event->modifiers());
  if (control == EditSeek) {
    EditSeekKeyDown(key, event->modifiers());
    // The search ran; the combo box's own Enter handling would only add to it.
    if (key == kKeyEnter) return true;
  } else {
    StringGrid1KeyDown(key, event->modifiers());
  }
  if (key == kNoKey) return true;
  // Only in the list, the typed text is passed character by character, in Windows-1251, to
  // StringGrid1KeyPress.
  if (control == StringGrid1)
    for (const char ch : ToCp1251(event->text())) StringGrid1KeyPress(ch);
  return false;
}

// angleDelta counts 120 per usual notch, and the remainder stays in wheelSteps_ so fine-grained
// wheels add up to whole steps. For example, deltas of 60, 60 and 60 give one step on the second
// and leave 60. Each step is sent as Ctrl with keypad plus or minus. A wheel turn without Ctrl
// resets the count.
bool TTrovik2::HandleWheel(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) {
    wheelSteps_ = 0;
    return false;
  }
  // Ctrl+wheel is the font size, never the panes' own zoom, which the entry knows nothing of.
  if (!zoomKeys_) return true;
  wheelSteps_ += event->angleDelta().y();
  for (; wheelSteps_ >= 120; wheelSteps_ -= 120) {
    int key = kKeypadPlus;
    StringGrid1KeyDown(key, Qt::ControlModifier);
  }
  for (; wheelSteps_ <= -120; wheelSteps_ += 120) {
    int key = kKeypadMinus;
    StringGrid1KeyDown(key, Qt::ControlModifier);
  }
  return true;
}

// --- Start-up and activation --------------------------------------------------------

void TTrovik2::FormActivate() {
  // The first activation loads the settings and the dictionary, and startupRunning_ marks that
  // span. Every later activation applies the colour scheme, focuses the search box and resets the
  // query mode. A search runs only while LastClipboardText_ is empty: the command-line words if
  // there are any, otherwise the clipboard.
  if (startupRunning_) {  // re-activated by the busy notice or a dialog
    activatedInStartup_ = true;
    return;
  }
  // This runs before the start-up check, so a font file that appears later is still picked up at a
  // later activation.
  RegisterPhoneticFont();
  if (!StartupDone_) {
    startupRunning_ = true;
    LoadSettings();
    LoadDictionary();
    StartupDone_ = true;
    startupRunning_ = false;
  }
  ApplyColorScheme();
  EditSeek->setFocus();
  engine_.ResetQueryMode();
  if (!LastClipboardText_.empty()) return;
  if (options_.words.isEmpty()) {
    SearchClipboard();
    return;
  }
  SearchCommandLine();
}

void TTrovik2::StartWithoutActivation() {
  // An activation that came first has done it all.
  if (StartupDone_ || startupRunning_) return;
  // Cleared so that only activations during this call count.
  activatedInStartup_ = false;
  FormActivate();
  // The window was activated meanwhile, and the busy notice or a dialog took that away:
  // it gets the activation back, as after a start-up that an activation began.
  if (activatedInStartup_ && !isActiveWindow()) ReturnActivation(this);
}

void TTrovik2::RegisterPhoneticFont() {
  // The flag is set only once the file exists, and an existing file is registered once, whether or
  // not it holds the family.
  if (phoneticFontTried_) return;
  const QString file = PathInData("Sys/Phonetic.ttf");
  if (!QFile::exists(file)) return;  // looked for again at the next activation
  phoneticFontTried_ = true;
  const int id = QFontDatabase::addApplicationFont(file);
  // The glyph set changes only when the registered file provides the PhoneticTM family.
  if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains("PhoneticTM"))
    adapter_->SetPhoneticGlyphs(PhoneticGlyphs::PhoneticTM);
}

// When no dictionary is found and FirstStartBuild offers a build, the dictionary is built first. A
// build error is kept, and the load is still tried on the build target. The busy notice closes
// before any failure is printed and shown.
void TTrovik2::LoadDictionary() {
  const DataPlaces& places = options_.places;
  ShowBusyNotice(this);
  std::filesystem::path file = places.FoundDictionary();
  std::string problem;
  if (file.empty()) {
    if (const auto build = FirstStartBuild(places, options_.dictdSource)) {
      try {
        BuildDictionary(*build);
        file = build->target;
      } catch (const FileError& e) {
        problem = e.what();
      }
      ShowBusyNotice(this);  // the usual notice again, for the load
    }
  }
  // Nothing found: the file to name is where the program looks first.
  if (file.empty()) file = places.BuildTarget();
  bool loaded = true;
  try {
    engine_.SetDictionary(Dictionary::Load(file.string()));
    engine_.SetLabelsPath(LabelsPathFor(file.string()));
    engine_.SetRescueTables(RescueTables::Beside(file.string()));  // mapped at the first rescue
  } catch (const FileError& e) {
    loaded = false;  // the program goes on with an empty dictionary
    // A build error is reported instead of the load error that follows it. Otherwise, a dictionary
    // that was never found gets the missing-dictionary message, and a found one that fails gets
    // its own error text.
    if (problem.empty()) problem = places.FoundDictionary().empty() ? places.MissingDictionaryMessage() : e.what();
  }
  CloseBusyNotice();
  if (!loaded) {
    std::fprintf(stderr, "trovik: %s\n", problem.c_str());
    // The dialog names the file as the program opened it; the whole story is its tool tip.
    ShowLoadFailure(QString::fromStdString(places.Shown(file)), this, QString::fromStdString(problem));
  }
}

// RunDictionaryBuild reports progress through show, which updates the notice text and lets the
// window repaint while the build holds the event loop.
void TTrovik2::BuildDictionary(const DictionaryBuild& build) {
  const auto show = [](int percent) {
    SetBusyNoticeText(QStringLiteral("Building the dictionary (first start only): %1%").arg(percent));
    // Only drawing and the like: the user's input waits, as it does for the load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  };
  show(0);
  RunDictionaryBuild(build, show);
}

// The words are converted to Windows-1251 before they reach the engine, then searched, and the
// window size is restored.
void TTrovik2::SearchCommandLine() {
  std::vector<std::string> words;
  for (const QString& word : options_.words) words.push_back(ToCp1251(word));
  engine_.SetSearchText(SearchTextFromWords(words));
  engine_.SearchWithShortening();
  RestoreWindowSize();
}

// Before start-up the words are only stored, and FormActivate searches them; after start-up they
// are searched at once. An empty list keeps the previous command line. The window is always
// restored from minimized, raised and activated.
void TTrovik2::TakeCommandLine(const QStringList& words) {
  if (!words.isEmpty()) {
    options_.words = words;
    if (StartupDone_) SearchCommandLine();
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// Focus reaching a watched control before start-up has finished closes the window; during
// start-up, eventFilter leaves out the search box's own focus. closeEvent skips saving while
// settingsLoaded_ is false.
void TTrovik2::EditSeekEnter() {
  if (!StartupDone_) close();
}

}  // namespace trovik

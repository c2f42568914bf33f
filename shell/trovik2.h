#pragma once
// The main window: search box, list of found headwords, the head and article panes.
// Its handlers keep their designed names (FormActivate, EditSeekKeyDown, ...); the search
// state is the engine's, and the widgets only show it.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "data_places.h"
#include "engine.h"

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QPushButton;
class QTextEdit;

namespace trovik {

struct DictionaryBuild;
class EngineAdapter;
class IniFile;
class ResultListModel;
class ResultListView;
class Speaker;
class SplitterBar;

/// Key codes of the window's commands (the keyboard's virtual-key codes).
enum VirtualKey : int {
  kNoKey = 0,  ///< a consumed key
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeyB = 66,
  kKeyS = 83,
  kKeypadStar = 106,
  kKeypadPlus = 107,
  kKeypadMinus = 109,
  kKeyF1 = 112,
  kKeyF7 = 118,
  kMainPlus = 187,   ///< plus or "=" of the main keyboard (VK_OEM_PLUS)
  kMainMinus = 189,  ///< minus of the main keyboard (VK_OEM_MINUS)
  kOtherKey = 0x100,  ///< any key without a command
};

/// The virtual-key code of a key event. Keypad plus, minus and star only from the numeric
/// keypad (the main keyboard's plus, "=" and minus have codes of their own); B and S also
/// as the Russian letters on those keys (И, Ы).
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

class TTrovik2 : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    DataPlaces places;                         ///< data and settings (CurrentPlaces())
    QStringList words;                         ///< the command-line words
    std::function<std::string()> clipboardWord;  ///< the clipboard's word (Windows-1251)
    std::string dictdSource = kDictdSource;    ///< what a first start builds the dictionary from
    std::function<void(const std::string&)> say = {};  ///< speaks a Windows-1251 text; empty: eSpeak NG
  };

  explicit TTrovik2(Options options);
  ~TTrovik2() override;

  Engine& GetEngine() { return engine_; }

  // Start-up and activation.
  void FormActivate();
  void EditSeekEnter();
  /// Another copy was started with these words: they become the command line and are
  /// searched, and the window comes to the front.
  void TakeCommandLine(const QStringList& words);

  // Settings.
  void LoadSettings();
  /// Throws SettingsWriteError when the file cannot be written.
  void SaveSettings();

  // Keyboard commands and view options.
  void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers shift);
  void ApplySizeIncrement();
  void ApplyColorScheme();
  void UpdateCaption();

  // Geometry.
  int MinWindowWidth() const;
  int MinWindowHeight() const;
  void FormResize();
  void RestoreWindowSize();
  void FormPaint();
  void Splitter2Moved();

  // Search box, list and context menu.
  void EditSeekKeyDown(int& key, Qt::KeyboardModifiers shift);
  void Button3Click();
  bool SearchClipboard();
  void StringGrid1KeyPress(char ch);
  void RxRichEdit1MouseUp();
  void PopupMenu1Popup();
  void FindClick();
  void FindintextClick();
  void CopyClick();
  void Help1Click();
  /// The context menu's "Find what I meant": the rescue on or off for the next searches.
  void FindMeantClick(bool checked);
  /// F3 and the list's context menu: the entries holding the search box text.
  void FindInEntriesClick();
  /// The "Speak" item and Ctrl+S: the shown headword is spoken in its language's voice.
  void SpeakClick();

  // State shown to tests.
  int SizeInc() const { return SizeInc_; }
  int ClipBrd() const { return ClipBrd_; }
  int DarkBg() const { return DarkBg_; }
  int NormalWidth() const { return NormalWidth_; }
  int NormalHeight() const { return NormalHeight_; }
  bool StartupDone() const { return StartupDone_; }
  const std::string& LastClipboardText() const { return LastClipboardText_; }
  int ListFontSize() const { return listFontSize_; }
  int HeadFontSize() const { return headFontSize_; }
  int ArticleFontSize() const { return articleFontSize_; }
  int EditFontSize() const { return editFontSize_; }
  bool ZoomKeys() const { return zoomKeys_; }
  bool Speaks() const { return speaks_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void WireEvents();
  void LayoutPanels();
  void LayoutSearchStrip();
  void StartWithoutActivation();
  void LoadDictionary();
  void BuildDictionary(const DictionaryBuild& build);
  void RegisterPhoneticFont();
  void SearchCommandLine();
  bool HandleKey(QWidget* control, QKeyEvent* event);
  bool HandleWheel(QWheelEvent* event);
  void RedrawEntry();
  void SetPanel1Width(int width);
  void SetPanel5Height(int height);
  void SetPanel3Height(int height);
  QString ArticleSelection() const;
  QString PathInData(const QString& relative) const;

  Engine engine_;
  Options options_;

  // Controls, under their designed names.
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel5 = nullptr;
  QFrame* Panel6 = nullptr;
  QComboBox* EditSeek = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  ResultListView* StringGrid1 = nullptr;
  ResultListModel* rows_ = nullptr;
  SplitterBar* Splitter1 = nullptr;
  SplitterBar* Splitter2 = nullptr;
  QTextEdit* RxRichEdit1 = nullptr;
  QTextEdit* RxRichEdit2 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Find = nullptr;
  QAction* Findintext = nullptr;
  QAction* Copy = nullptr;
  QAction* Help1 = nullptr;
  QAction* FindMeant = nullptr;  // checkable: the rescue of word forms, layout and spelling
  QMenu* ListMenu = nullptr;     // the list's context menu
  QAction* FindInEntries = nullptr;
  QAction* sepSpeak = nullptr;
  QAction* Speak = nullptr;
  std::unique_ptr<EngineAdapter> adapter_;
  std::unique_ptr<Speaker> speaker_;  // made at the first word spoken

  // Layout: the left column's width, the head pane's height, the search strip's height.
  int panel1Width_ = 208;
  int panel5Height_ = 50;
  int panel3Height_ = 37;

  // View options and the fonts they change (points; the widgets get at least 1).
  int SizeInc_ = 0;
  int ClipBrd_ = 1;
  int DarkBg_ = 0;
  int BaseFontSize_ = 9;
  int BaseRowHeight_ = 24;
  int listFontSize_ = 9;
  int editFontSize_ = 9;
  int headFontSize_ = kHeadPaneStyle.fontSize;
  int articleFontSize_ = kArticlePaneStyle.fontSize;

  int NormalWidth_ = 430;
  int NormalHeight_ = 335;

  // Additions, each switched in the settings file's section "Desktop".
  bool zoomKeys_ = true;  // Ctrl with the main keyboard's plus, "=", minus, and Ctrl+wheel
  bool speaks_ = true;    // the "Speak" item and Ctrl+S
  int wheelSteps_ = 0;    // wheel turn not yet made a font step (1/120 of a notch)

  bool StartupDone_ = false;
  bool startupRunning_ = false;
  bool startupQueued_ = false;
  bool activatedInStartup_ = false;
  bool settingsLoaded_ = false;
  bool phoneticFontTried_ = false;
  std::string LastClipboardText_;
};

}  // namespace trovik

// The search box, the ">" button, the list's letter jump, the article pane's mouse
// selection and its context menu.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

#include "application.h"
#include "clipboard_word.h"
#include "keyboard_layout.h"
#include "openers.h"
#include "qt_text.h"
#include "speaker.h"
#include "text_rules.h"
#include "trovik2.h"

namespace trovik {
namespace {

// The longest clipboard word, in bytes, that SearchClipboard still searches; a longer clipboard
// text is ignored, and the search box keeps its own text.
constexpr std::size_t kMaxClipboardWord = 49;

}  // namespace

// The key is passed by reference, so the list's handler can set it to kNoKey once it has used it.
// Ctrl+Enter runs the ordered-characters search and plain Enter the usual one. Every other key
// goes to the result list's handler, so Escape, F1, F7 and the Ctrl commands also work from the
// search box.
void TTrovik2::EditSeekKeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (key == kKeyEnter && shift.testFlag(Qt::ControlModifier))
    engine_.OrderedCharsSearch();
  else if (key == kKeyEnter)
    engine_.RunSearch();
  else
    StringGrid1KeyDown(key, shift);
}

// When the clipboard gives no new word, the button searches whatever the search box already holds.
void TTrovik2::Button3Click() {
  if (!SearchClipboard()) engine_.RunSearch();
}

// This returns false, and changes nothing, when clipboard mode is off, the word is empty or too
// long, or it equals the last word taken. LastClipboardText_ changes only on success, so copying
// the same word twice searches it once. When options_.clipboardWord is set, it replaces reading
// the real clipboard.
bool TTrovik2::SearchClipboard() {
  const std::string word = options_.clipboardWord ? options_.clipboardWord() : ReadClipboardWord();
  if (word == LastClipboardText_ || ClipBrd_ == 0 || word.empty() || word.size() > kMaxClipboardWord)
    return false;
  LastClipboardText_ = word;
  engine_.SetSearchText(word);
  engine_.RunSearch();
  return true;
}

void TTrovik2::StringGrid1KeyPress(char ch) { engine_.JumpToLetter(1, ch); }

// Qt's selectedText ends lines with U+2029 or U+2028 instead of '\n'. Both become '\n' here,
// before the text is converted or searched.
QString TTrovik2::ArticleSelection() const {
  QString text = RxRichEdit1->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
  return text;
}

// The search box gets the selection trimmed, but no search is run. The keyboard layout is chosen
// from the untrimmed text.
void TTrovik2::RxRichEdit1MouseUp() {
  const QString selection = ArticleSelection();
  if (selection.isEmpty()) return;
  const std::string text = ToCp1251(selection);
  engine_.SetSearchText(Trim(text));
  SwitchLayoutForSelection(text);
}

// Runs before the menu opens. The three selection commands follow one rule: enabled only while
// text is selected.
void TTrovik2::PopupMenu1Popup() {
  Find->setEnabled(!ArticleSelection().isEmpty());
  Findintext->setEnabled(Find->isEnabled());
  Copy->setEnabled(Find->isEnabled());
  Speak->setEnabled(!engine_.ShownHeadword().empty());
  FindMeant->setChecked(engine_.RescueOn());
}

void TTrovik2::FindMeantClick(bool checked) {
  engine_.SetRescue(checked);
  engine_.ResetQueryMode();  // Enter on the same text searches it again, the new way
}

void TTrovik2::FindInEntriesClick() { engine_.TextSearch(); }

void TTrovik2::FindClick() {
  const QString selection = ArticleSelection();
  if (selection.isEmpty()) return;
  engine_.SetSearchText(ToCp1251(selection));
  engine_.SearchWithShortening();
}

void TTrovik2::FindintextClick() {
  engine_.FindInItem(engine_.SearchText());
  RxRichEdit1->setFocus();
}

void TTrovik2::CopyClick() {
  if (!ArticleSelection().isEmpty()) RxRichEdit1->copy();
}

void TTrovik2::Help1Click() { OpenDocument(this, HelpFilePath()); }

// When options_.say is set, it replaces the Speaker. Otherwise a Speaker is made on first use and
// kept, and each of its failures is reported as an error.
void TTrovik2::SpeakClick() {
  const std::string headword(engine_.ShownHeadword());
  if (headword.empty()) return;
  if (options_.say) {
    options_.say(headword);
    return;
  }
  if (!speaker_) {
    speaker_ = std::make_unique<Speaker>();
    connect(speaker_.get(), &Speaker::failed, this, [](const QString& message) { ReportError(message); });
  }
  speaker_->Say(headword);
}

}  // namespace trovik

// Placeholders until the platform edges land: each does the least that keeps the
// program usable.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>

#include "busy_notice.h"
#include "clipboard_word.h"
#include "keyboard_layout.h"
#include "load_failure_dialog.h"
#include "openers.h"
#include "popup_placement.h"
#include "single_instance.h"

namespace trovik {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}
SingleInstance::~SingleInstance() = default;
// Every start counts as the running copy, so none exits and no words are handed over.
bool SingleInstance::acquire(const QStringList&) { return true; }

void ShowBusyNotice() {}
void CloseBusyNotice() {}
// No notice is ever shown, so this always reports false.
bool BusyShown() { return false; }

void ShowLoadFailure(const QString&) {}
// Stays true, since ShowLoadFailure here never shows anything.
bool LoadFailurePending() { return true; }

const char* const DownloadAddress = "https://example.invalid/trovik#getting-the-dictionary";
void OpenWithBrowser(const QString&) {}
void OpenDocument(QWidget*, const QString&) {}
// The help file is looked for beside the executable.
QString HelpFilePath() { return QCoreApplication::applicationDirPath() + "/trovik.txt"; }

void SwitchKeyboardLayout(bool) {}

// The characters that separate a word from its surroundings in clipboard text; the last one is a
// space.
const std::string_view WordDelimiters = ".,;:/\\-!?%$* ";
std::string ClipboardWordFromText(std::string_view) { return {}; }
std::string ReadClipboardWord() { return {}; }

int PopupLeft = 0;
int PopupTop = 0;
// Neither overload moves anything, so PopupLeft and PopupTop stay 0.
void CenterOverLargestForm(const std::vector<WindowBox>&, int, int, int, int, int) {}
void CenterOverLargestForm(int, int) {}

}  // namespace trovik

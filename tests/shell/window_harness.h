#pragma once
// The real main window in a temporary portable folder with a small dictionary.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "trovik2.h"

class QKeyEvent;

namespace trovik {

class WindowHarness {
 public:
  /// A folder with DICT/dict1.txts (the fixture, in Windows-1251) unless `withDictionary`
  /// is false, and trovik.ini holding `ini` unless it is empty.
  explicit WindowHarness(const QString& ini = {}, bool withDictionary = true);
  ~WindowHarness();

  /// Creates the window with these command-line words, shows it and waits until it is
  /// active (the first activation does the start-up work). A missing dictionary opens the
  /// modal "Dictionary" dialog on the first run only: close it with a ModalDriver.
  TTrovik2& Start(const QStringList& words = {});
  /// The window's options for this folder, the words and the recorded clipboard and speech.
  TTrovik2::Options Options(const QStringList& words = {});
  /// Another window takes the activation, then the main window gets it back.
  void Reactivate();

  template <class T>
  T* Find(const char* name) const {
    return window->findChild<T*>(name);
  }
  QString IniPath() const { return dir.path() + "/trovik.ini"; }
  QString IniText() const;

  /// Sends a key with its text, as typing does (also non-Latin letters).
  static void Type(QWidget* target, const QString& text);

  QTemporaryDir dir;
  DataPlaces places;                   // the portable folder `dir`, unless a test says otherwise
  std::string dictdSource = kDictdSource;  // what a first start builds from
  std::unique_ptr<TTrovik2> window;
  std::string clipboardWord;  // what the clipboard holds, as the platform reads it
  std::vector<std::string> said;  // what the window spoke, in order
  QStringList errors;         // messages the window reported
};

}  // namespace trovik

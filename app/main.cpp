// trovik: the desktop dictionary.
#include <QStringList>

#include "application.h"
#include "clipboard_word.h"
#include "data_places.h"
#include "single_instance.h"
#include "trovik2.h"
#include "x11_choice.h"

int main(int argc, char** argv) {
  // The X11 preference is set before the application object is constructed and ended right after,
  // so it brackets only that construction.
  trovik::PreferX11();
  trovik::TrovikApplication app(argc, argv);
  trovik::EndX11Preference();
  QApplication::setApplicationName("Trovik");
  // Drops argv[0]; the remaining arguments, possibly none, are the words to look up.
  QStringList words = QApplication::arguments().mid(1);
  // `trovik --selection` (from a desktop shortcut): the text selected in any program.
  if (words == QStringList{"--selection"}) words = trovik::SelectionWords();

  trovik::SingleInstance instance;
  // A failed Acquire ends the process with status 1 before any window is built.
  if (!instance.Acquire(words)) return 1;

  trovik::TTrovik2 window({trovik::CurrentPlaces(), words, nullptr});
  QObject::connect(&instance, &trovik::SingleInstance::wordsReceived, &window,
                   [&window](const QStringList& received) { window.TakeCommandLine(received); });
  window.show();
  return QApplication::exec();
}

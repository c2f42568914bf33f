// trovik: the desktop dictionary.
#include <QStringList>

#include "application.h"
#include "data_places.h"
#include "single_instance.h"
#include "trovik2.h"

int main(int argc, char** argv) {
  trovik::TrovikApplication app(argc, argv);
  QApplication::setApplicationName("Trovik");
  const QStringList words = QApplication::arguments().mid(1);

  trovik::SingleInstance instance;
  if (!instance.Acquire(words)) return 1;

  trovik::TTrovik2 window({trovik::CurrentPlaces(), words, nullptr});
  QObject::connect(&instance, &trovik::SingleInstance::wordsReceived, &window,
                   [&window](const QStringList& received) { window.TakeCommandLine(received); });
  window.show();
  return QApplication::exec();
}

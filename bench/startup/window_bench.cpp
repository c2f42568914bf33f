// Times the window's own work with a large dictionary: the first activation's start-up
// work, and Enter in the search box until the list is filled and the entry shown.
// Usage: trovik-window-bench DATA_DIR [ROUNDS [WORD...]]   (prints medians in milliseconds)
// Words given are searched in turn instead of the usual short prefixes ("go" times the
// longest entry of the real dictionary).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "trovik2.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 101;
  QTemporaryDir settings;
  trovik::DataPlaces places = trovik::PortablePlaces(argv[1]);
  places.settingsFile = (settings.path() + "/trovik.ini").toStdString();
  trovik::TTrovik2 window({places, {}, [] { return std::string(); }});

  QElapsedTimer timer;
  window.show();
  timer.start();
  window.activateWindow();
  while (!window.StartupDone()) QApplication::processEvents();
  const double startup = static_cast<double>(timer.nsecsElapsed()) / 1e6;

  auto* box = window.findChild<QComboBox*>("EditSeek");
  const auto search = [&](const QString& text) {
    box->setEditText(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    timer.start();
    QApplication::sendEvent(box, &enter);
    QApplication::processEvents();  // the list's and the panes' painting
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  };
  std::vector<QString> queries = {"ab", "mop", "qu", "st", "zeb", "k", "lin", "tr"};
  const bool wordsGiven = argc > 3;
  if (wordsGiven) queries.assign(argv + 3, argv + argc);
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    // A word searched again would show nothing new: another search comes between.
    if (wordsGiven) search("zebra");
    times.push_back(search(queries[static_cast<std::size_t>(i) % queries.size()]));
    if (window.GetEngine().LastShownRow() != 0) return 1;
  }
  std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
  std::printf("start-up work %.2f ms; Enter -> entry median %.3f ms over %d searches\n", startup,
              times[static_cast<std::size_t>(rounds / 2)], rounds);
  return 0;
}

// A small program over the platform library for tests that need separate processes or a
// real X server:
//   platform_probe instance NAME [WORD...]  take the single-instance lock NAME; exit 1 when
//                                           another copy holds it, else print "ready" and
//                                           then every word list handed over, one per line
//   platform_probe layout en|ru             switch the keyboard layout
//   platform_probe select TEXT              switch it as a mouse selection of TEXT (UTF-8)
//                                           in the article does
//   platform_probe clipboard                print the clipboard word (as UTF-8)
//   platform_probe notice                   show the busy notice over a main window and
//                                           check the screen right after: "drawn" or why not
//   platform_probe paths                    print the data folder, help file, settings file
//                                           and download address, one per line
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QWidget>
#include <cstring>

#include "busy_notice.h"
#include "clipboard_word.h"
#include "cp1251.h"
#include "data_places.h"
#include "keyboard_layout.h"
#include "openers.h"
#include "single_instance.h"

namespace {

int Instance(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList words;
  for (int i = 3; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  trovik::SingleInstance instance(QString::fromLocal8Bit(argv[2]), nullptr);
  if (!instance.Acquire(words)) return 1;
  QTextStream out(stdout);
  out << "ready" << Qt::endl;
  QObject::connect(&instance, &trovik::SingleInstance::wordsReceived, [&out](const QStringList& got) {
    out << "words:" << got.join(QLatin1Char('|')) << Qt::endl;
  });
  return app.exec();
}

int Layout(int argc, char** argv) {
  QApplication app(argc, argv);
  if (std::strcmp(argv[1], "layout") == 0) {
    trovik::SwitchKeyboardLayout(std::strcmp(argv[2], "en") == 0);
  } else {
    trovik::SwitchLayoutForSelection(trovik::Utf8ToCp1251(argv[2]));
  }
  return 0;
}

int Clipboard(int argc, char** argv) {
  QApplication app(argc, argv);
  QTextStream(stdout) << QString::fromStdString(trovik::Cp1251ToUtf8(trovik::ReadClipboardWord())) << '\n';
  return 0;
}

// Reads the X server's own pixels right after ShowBusyNotice, with no event loop between:
// the notice must already be there.
int Notice(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget main(nullptr, Qt::FramelessWindowHint);
  main.setGeometry(100, 100, 422, 307);
  main.show();
  if (!QTest::qWaitForWindowExposed(&main)) return 2;
  trovik::ShowBusyNotice(&main);
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  // Centred over the main window: 100 + 98 + 1, 100 + 101; 225 x 104.
  const QColor border = screen.pixelColor(199 + 1, 201 + 1);
  const QColor label = screen.pixelColor(199 + 5, 201 + 5);
  QTextStream out(stdout);
  if (border != QColor(168, 253, 191) || label != QColor(252, 253, 238)) {
    out << "not drawn: border " << border.name() << ", label " << label.name() << '\n';
    return 1;
  }
  out << "drawn\n";
  return 0;
}

int Paths(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const trovik::DataPlaces& places = trovik::CurrentPlaces();
  QTextStream(stdout) << QString::fromStdString(places.dataFolder.string()) << '\n'
                      << trovik::HelpFilePath() << '\n'
                      << QString::fromStdString(places.settingsFile.string()) << '\n'
                      << trovik::DownloadUrl() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "instance") == 0) return Instance(argc, argv);
  if (argc == 3 && (std::strcmp(argv[1], "layout") == 0 || std::strcmp(argv[1], "select") == 0))
    return Layout(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "paths") == 0) return Paths(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "clipboard") == 0) return Clipboard(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "notice") == 0) return Notice(argc, argv);
  QTextStream(stderr) << "usage: platform_probe instance NAME [WORD...] | layout en|ru | select TEXT | clipboard | notice | paths\n";
  return 2;
}

// The yardstick of the window benchmark: an empty Qt window of the main window's designed
// size, the least any Qt Widgets program pays to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Empty Qt window");
  window.resize(422, 307);
  window.show();
  return QApplication::exec();
}

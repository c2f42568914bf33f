#include "activation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace trovik {

void ReturnActivation(QWidget* window) {
  if (!window || !window->isVisible() || window->isActiveWindow()) return;
  window->activateWindow();
  // The window system reports the activation later; wait for it here, so that it is not
  // taken for a new activation by the user once the caller has finished.
  QElapsedTimer waited;
  waited.start();
  while (!window->isActiveWindow() && waited.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
}

}  // namespace trovik

#pragma once
// Drives a modal window that a call under test opens and waits on.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace trovik::test {

/// While it lives, watches for a modal window to open and become active, and hands the
/// first one to `act` (which inspects and closes it). A window that `act` left open (a
/// failed check returns early) is closed, so a failing test never hangs. Gives up after
/// five seconds.
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->isActiveWindow()) {
        timer_.stop();
        seen_ = true;
        const QPointer<QWidget> guard(modal);
        act_(modal);
        if (guard && guard->isVisible()) guard->close();
      } else if (++ticks_ > 500) {
        timer_.stop();
      }
    });
    timer_.start();
  }

  /// Whether a modal window came.
  bool seen() const { return seen_; }

 private:
  std::function<void(QWidget*)> act_;
  QTimer timer_;
  int ticks_ = 0;
  bool seen_ = false;
};

}  // namespace trovik::test

#pragma once
// Drives a modal window that a call under test opens and waits on.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace trovik::test {

/// While it lives, watches for a modal window to open and hands the first one to `act`
/// (which inspects and closes it). Gives up after five seconds.
class ModalDriver {
 public:
  explicit ModalDriver(std::function<void(QWidget*)> act) : act_(std::move(act)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        timer_.stop();
        seen_ = true;
        act_(modal);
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

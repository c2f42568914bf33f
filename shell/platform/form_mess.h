#pragma once

#include <QWidget>

class QLabel;

namespace trovik {

/// The busy notice window: frameless, always on top, a 3-pixel border in its own colour
/// around `Label1`, which shows the message. A click on the label or any key hides it.
class TFormMess : public QWidget {
 public:
  TFormMess();

  /// Designed outer size, before ShowBusyNotice scales it.
  static constexpr int kDesignWidth = 293;
  static constexpr int kDesignHeight = 136;
  static constexpr int kBorder = 3;

  QLabel* Label1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace trovik

#pragma once
// A splitter bar between two panels that the window lays out itself. The bar shows a
// line while it is dragged and reports the new size of the panel before it when the
// mouse button is released; neither panel is made smaller than its limit.

#include <QWidget>
#include <functional>

class QRubberBand;

namespace trovik {

class SplitterBar : public QWidget {
  Q_OBJECT
 public:
  /// What a drag may give the panel before the bar: at least `minBefore`, and at most
  /// what leaves `minAfter` for the panel after it.
  struct Limits {
    int current;    ///< the panel's size now
    int minBefore;  ///< at least this
    int maxBefore;  ///< at most this (ignored when below minBefore)
  };

  /// Qt::Horizontal: a vertical bar moved left and right (it sizes the panel's width).
  SplitterBar(Qt::Orientation orientation, std::function<Limits()> limits, QWidget* parent);

 signals:
  /// The drag ended with this size for the panel before the bar.
  void moved(int sizeBefore);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int Along(const QPoint& globalPos) const;
  int Clamped(int size) const;

  Qt::Orientation orientation_;
  std::function<Limits()> limits_;
  QRubberBand* band_ = nullptr;
  int pressAt_ = 0;
  int startSize_ = 0;
  bool dragging_ = false;
};

}  // namespace trovik

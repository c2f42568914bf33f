/*
 * Drag handling for a bar between two panels. A press records the pointer position along the bar's
 * axis and the panel's current size from the limits callback. Each move shifts a rubber-band line
 * by the clamped offset, and the release emits the clamped new size. The limits are asked again at
 * every step, so they follow the window's current size.
 */
#include "splitter_bar.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <algorithm>

namespace trovik {

SplitterBar::SplitterBar(Qt::Orientation orientation, std::function<Limits()> limits, QWidget* parent)
    : QWidget(parent), orientation_(orientation), limits_(std::move(limits)) {
  setCursor(orientation == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
  setAttribute(Qt::WA_Hover);
}

int SplitterBar::Along(const QPoint& globalPos) const {
  return orientation_ == Qt::Horizontal ? globalPos.x() : globalPos.y();
}

// maxBefore is applied first and minBefore last, so minBefore wins when the two cross.
int SplitterBar::Clamped(int size) const {
  const Limits l = limits_();
  return std::max(l.minBefore, std::min(size, l.maxBefore));
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  pressAt_ = Along(event->globalPosition().toPoint());
  startSize_ = limits_().current;
  if (!band_) band_ = new QRubberBand(QRubberBand::Line, parentWidget());
  band_->setGeometry(geometry());
  band_->show();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  // Only a line follows the mouse; the panels change when the button is released.
  const int shift = Clamped(startSize_ + Along(event->globalPosition().toPoint()) - pressAt_) - startSize_;
  band_->setGeometry(geometry().translated(orientation_ == Qt::Horizontal ? QPoint(shift, 0) : QPoint(0, shift)));
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  band_->hide();
  emit moved(Clamped(startSize_ + Along(event->globalPosition().toPoint()) - pressAt_));
}

}  // namespace trovik

#include "popup_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace trovik {

namespace {

// Positions are computed in 64 bits so that no sum of window coordinates can overflow;
// the result is a screen position and always fits an int again.
int ToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

std::int64_t Area(const WindowBox& w) {
  return static_cast<std::int64_t>(w.width) * w.height;
}

}  // namespace

QPoint CenterOverLargestForm(const WindowBox& owner, const std::vector<WindowBox>& windows, QSize desktop,
                             QSize popup) {
  const WindowBox* candidate = &owner;
  for (const WindowBox& w : windows) {
    if (!w.visible || w.left <= -100 || w.top <= -100) continue;
    if (w.active) {
      candidate = &w;
      break;
    }
    if (Area(w) > Area(*candidate)) candidate = &w;
  }
  const int width = popup.width(), height = popup.height();
  // Division truncates toward zero, as the placement rule wants (-7 / 2 == -3).
  std::int64_t left = std::int64_t{candidate->left} + (std::int64_t{candidate->width} - width) / 2 + 1;
  std::int64_t top = std::int64_t{candidate->top} + (std::int64_t{candidate->height} - height) / 2;
  left = std::max<std::int64_t>(0, left);
  top = std::max<std::int64_t>(0, top);
  if (desktop.width() < left + width) left = std::max<std::int64_t>(0, std::int64_t{desktop.width()} - width);
  if (desktop.height() < top + height) top = std::max<std::int64_t>(0, std::int64_t{desktop.height()} - height);
  return {ToInt(left), ToInt(top)};
}

std::optional<QPoint> CenterOverLargestForm(const QWidget* owner, QSize popup) {
  if (!owner) return std::nullopt;
  const QWidget* active = QApplication::activeWindow();
  const auto box = [active](const QWidget* w) {
    const QRect outer = w->frameGeometry();
    return WindowBox{outer.left(), outer.top(), outer.width(), outer.height(), w->isVisible(), w == active};
  };
  std::vector<WindowBox> windows;
  for (const QWidget* w : QApplication::topLevelWidgets()) windows.push_back(box(w));
  // Only the size of the whole desktop matters, not where it starts.
  QRect desktop;
  for (const QScreen* s : QGuiApplication::screens()) desktop = desktop.united(s->geometry());
  return CenterOverLargestForm(box(owner->window()), windows, desktop.size(), popup);
}

}  // namespace trovik

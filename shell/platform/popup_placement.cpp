#include "popup_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace trovik {

int PopupLeft = 0;
int PopupTop = 0;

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

void CenterOverLargestForm(const std::vector<WindowBox>& windows, int mainIndex, int desktopWidth,
                           int desktopHeight, int width, int height) {
  if (mainIndex < 0 || mainIndex >= static_cast<int>(windows.size())) return;
  const WindowBox* candidate = &windows[static_cast<std::size_t>(mainIndex)];
  for (const WindowBox& w : windows) {
    if (!w.visible || w.left <= -100 || w.top <= -100) continue;
    if (w.active) {
      candidate = &w;
      break;
    }
    if (Area(w) > Area(*candidate)) candidate = &w;
  }
  // Division truncates toward zero, as the placement rule wants (-7 / 2 == -3).
  std::int64_t left = std::int64_t{candidate->left} + (std::int64_t{candidate->width} - width) / 2 + 1;
  std::int64_t top = std::int64_t{candidate->top} + (std::int64_t{candidate->height} - height) / 2;
  left = std::max<std::int64_t>(0, left);
  top = std::max<std::int64_t>(0, top);
  if (desktopWidth < left + width) left = std::max<std::int64_t>(0, std::int64_t{desktopWidth} - width);
  if (desktopHeight < top + height) top = std::max<std::int64_t>(0, std::int64_t{desktopHeight} - height);
  PopupLeft = ToInt(left);
  PopupTop = ToInt(top);
}

void CenterOverLargestForm(int width, int height) {
  std::vector<WindowBox> windows;
  int mainIndex = -1;
  const QWidget* active = QApplication::activeWindow();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const QRect outer = w->frameGeometry();
    if (w->objectName() == QLatin1String("Trovik2") && mainIndex < 0)
      mainIndex = static_cast<int>(windows.size());
    windows.push_back({outer.left(), outer.top(), outer.width(), outer.height(), w->isVisible(),
                       w == active});
  }
  // Only the size of the whole desktop matters, not where it starts.
  QRect desktop;
  for (const QScreen* s : QGuiApplication::screens()) desktop = desktop.united(s->geometry());
  CenterOverLargestForm(windows, mainIndex, desktop.width(), desktop.height(), width, height);
}

}  // namespace trovik

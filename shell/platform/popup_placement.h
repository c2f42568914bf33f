#pragma once
// Where a popup (the busy notice, the load-failure dialog) goes on the screen.

#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace trovik {

/// One top-level window as the popup placement sees it.
struct WindowBox {
  int left, top, width, height;
  bool visible, active;
};

/// The top left corner of a popup of size `popup`, centred (one pixel right of centre)
/// over the active window, else over the largest visible one, `owner` (the main window,
/// also one of `windows`) being the first candidate; kept inside a desktop of size `desktop`.
///
///     owner 100,100 421x300, popup 200x100 -> (211, 200)
QPoint CenterOverLargestForm(const WindowBox& owner, const std::vector<WindowBox>& windows, QSize desktop,
                             QSize popup);

/// The same over the application's real top-level windows and the virtual desktop, with
/// the window of `owner` as the first candidate. Without an owner there is no place for
/// the popup: it stays where it is.
std::optional<QPoint> CenterOverLargestForm(const QWidget* owner, QSize popup);

}  // namespace trovik

#pragma once

#include <vector>

namespace trovik {

/// One top-level window as the popup placement sees it.
struct WindowBox {
  int left, top, width, height;
  bool visible, active;
};

/// Where the last CenterOverLargestForm placed a popup.
extern int PopupLeft;
extern int PopupTop;

/// Places a popup of `width` x `height` centred over the active window, else the largest
/// visible one (the main window, `windows[mainIndex]`, is the first candidate), inside a
/// desktop of `desktopWidth` x `desktopHeight`. mainIndex < 0: no main window, nothing
/// changes. Sets PopupLeft and PopupTop.
///
///     main 100,100 421x300, popup 200x100 -> PopupLeft 211, PopupTop 200
void CenterOverLargestForm(const std::vector<WindowBox>& windows, int mainIndex, int desktopWidth,
                           int desktopHeight, int width, int height);

/// The same over the application's real top-level windows (main window: object name
/// "Trovik2") and the virtual desktop.
void CenterOverLargestForm(int width, int height);

}  // namespace trovik

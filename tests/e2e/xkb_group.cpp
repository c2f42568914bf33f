// Prints the locked XKB group (0-3) of the core keyboard of $DISPLAY, for the layout tests.
#include <X11/XKBlib.h>
#include <cstdio>

int main() {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "xkb_group: cannot open the display\n");
    return 2;
  }
  XkbStateRec state{};
  if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success) {
    std::fprintf(stderr, "xkb_group: no keyboard extension\n");
    XCloseDisplay(dpy);
    return 2;
  }
  std::printf("%d\n", state.locked_group);
  XCloseDisplay(dpy);
  return 0;
}

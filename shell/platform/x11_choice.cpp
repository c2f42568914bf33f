#include "x11_choice.h"

#include <X11/Xlib.h>

#include <QtGlobal>

namespace trovik {

QByteArray ChosenPlatform(const QByteArray& qpaPlatform, bool xServerAnswers) {
  return qpaPlatform.isEmpty() && xServerAnswers ? QByteArray("xcb") : QByteArray();
}

namespace {

bool chosen = false;

// A DISPLAY left over from an ended X server must not keep a Wayland session's window
// from starting: only a server that answers is chosen.
bool XServerAnswers() {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace

void PreferX11() {
  const QByteArray qpaPlatform = qgetenv("QT_QPA_PLATFORM");
  // The server is asked only when the choice is open.
  const QByteArray platform = qpaPlatform.isEmpty() ? ChosenPlatform(qpaPlatform, XServerAnswers()) : QByteArray();
  chosen = !platform.isEmpty();
  if (chosen) qputenv("QT_QPA_PLATFORM", platform);
}

void EndX11Preference() {
  if (chosen) qunsetenv("QT_QPA_PLATFORM");
  chosen = false;
}

}  // namespace trovik

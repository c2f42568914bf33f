#pragma once

#include <QByteArray>

namespace trovik {

/// The window-system platform Trovik asks Qt for: "xcb" (X11) whenever an X server is
/// named (DISPLAY) and the user named no platform (QT_QPA_PLATFORM); otherwise empty, and
/// Qt chooses. So in a Wayland session with XWayland the window runs on X, where staying
/// on top, the clipboard word at activation and the keyboard-layout switch work.
///
///     ChosenPlatform("", ":0") == "xcb"
///     ChosenPlatform("wayland", ":0") == ""     (the user's choice stands)
///     ChosenPlatform("", "") == ""              (no X server: Qt's own choice)
QByteArray ChosenPlatform(const QByteArray& qpaPlatform, const QByteArray& display);

/// Applies ChosenPlatform to this process's environment; call it before the application
/// object exists, and EndX11Preference once it does.
void PreferX11();
/// Takes back what PreferX11 put into the environment, so that programs started later
/// (the help file's opener, a browser) choose their own platform.
void EndX11Preference();

}  // namespace trovik

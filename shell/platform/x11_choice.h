#pragma once

#include <QByteArray>

namespace trovik {

/// The window-system platform Trovik asks Qt for: "xcb" (X11) whenever the X server named
/// by DISPLAY answers and the user named no platform (QT_QPA_PLATFORM); otherwise empty,
/// and Qt chooses. So in a Wayland session with XWayland the window runs on X, where
/// staying on top, the clipboard word at activation and the keyboard-layout switch work.
///
///     ChosenPlatform("", true) == "xcb"
///     ChosenPlatform("wayland", true) == ""     (the user's choice stands)
///     ChosenPlatform("", false) == ""           (no X server, or one that does not answer)
QByteArray ChosenPlatform(const QByteArray& qpaPlatform, bool xServerAnswers);

/// Applies ChosenPlatform to this process's environment, asking the X server of DISPLAY
/// whether it answers; call it before the application object exists, and
/// EndX11Preference once it does.
void PreferX11();
/// Takes back what PreferX11 put into the environment, so that programs started later
/// (the help file's opener, a browser) choose their own platform.
void EndX11Preference();

}  // namespace trovik

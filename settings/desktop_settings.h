#pragma once
// Section "Desktop" of trovik.ini: switches for what the window adds to its designed keys
// and menu. Read only, so a file stays as its owner wrote it; 0 switches an addition off.

#include <array>

#include "settings_section.h"

namespace trovik::desktop_settings {

/// Ctrl with the main keyboard's plus, "=" and minus, and Ctrl+wheel, zoom as the keypad keys do.
inline constexpr SettingKey kZoomKeys{"ZoomKeys", 1};
/// The "Speak" item of the context menu and Ctrl+S.
inline constexpr SettingKey kSpeech{"Speech", 1};

inline constexpr std::array kKeys{kZoomKeys, kSpeech};
inline constexpr SettingsSection kSection{"Desktop", kKeys};

}  // namespace trovik::desktop_settings

#pragma once
// Section "Rescue" of trovik.ini: whether the search adds rows for word forms, the other
// keyboard layout and misspellings. A section of its own, so "MAIN" keeps its nine keys.

#include <array>

#include "settings_section.h"

namespace trovik::rescue_settings {

inline constexpr SettingKey kEnabled{"Enabled", 1};  ///< non-zero: the rescue is on
inline constexpr std::array kKeys{kEnabled};
inline constexpr SettingsSection kSection{"Rescue", kKeys};

}  // namespace trovik::rescue_settings

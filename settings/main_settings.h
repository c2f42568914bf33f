#pragma once
// Section "MAIN" of trovik.ini: the main window's geometry and its three view options,
// nine keys in the order a first save writes them, and the bounds the window keeps what
// they give within. Settings of our own go into sections of their own, never here.

#include <array>

#include "settings_section.h"

namespace trovik::main_settings {

// The window's current value (its designed layout at start-up) is the default of six.
inline constexpr SettingKey kLeft{"Left", kCurrentValue};
inline constexpr SettingKey kTop{"Top", kCurrentValue};
inline constexpr SettingKey kWidth{"Width", kCurrentValue};
inline constexpr SettingKey kHeight{"Height", kCurrentValue};
inline constexpr SettingKey kPanelHeight{"PanelHeight", kCurrentValue};  ///< the head pane's strip
inline constexpr SettingKey kPanelWidth{"PanelWidth", kCurrentValue};    ///< the left column
inline constexpr SettingKey kSizeInc{"SizeInc", 0};  ///< font enlargement in points
inline constexpr SettingKey kClipBrd{"ClipBrd", 1};  ///< clipboard mode, non-zero: on
inline constexpr SettingKey kDarkBg{"DarkBg", 0};    ///< colour scheme, non-zero: dark

inline constexpr std::array kKeys{kLeft,       kTop,     kWidth,   kHeight, kPanelHeight,
                                  kPanelWidth, kSizeInc, kClipBrd, kDarkBg};
inline constexpr SettingsSection kSection{"MAIN", kKeys};

/// A stored "PanelWidth" or "PanelHeight" below these gives these.
inline constexpr std::int32_t kMinPanelWidth = 208;
inline constexpr std::int32_t kMinPanelHeight = 50;

/// The net font enlargement d (the list's font size minus its designed size) that the
/// keyboard commands step within: Ctrl+plus while d < max, Ctrl+minus while d > min.
/// A stored "SizeInc" is applied in full, whatever it is.
inline constexpr Bounds kEnlargement{-4, 8};

/// What an extreme "SizeInc" makes of the window stays drawable: fonts of 1 to 400 points,
/// list rows of 1 to 1000 pixels, a search strip of 0 to 10000 pixels.
inline constexpr Bounds kFontPoints{1, 400};
inline constexpr Bounds kRowPixels{1, 1000};
inline constexpr Bounds kSearchStripPixels{0, 10000};

}  // namespace trovik::main_settings

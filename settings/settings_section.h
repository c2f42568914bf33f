#pragma once
// A section of trovik.ini as a table: its name and its integer keys, each with the value
// it takes when the file lacks it. A section of our own is declared the same way as
// "MAIN" (main_settings.h) and read and written with the same two functions:
//
//     inline constexpr SettingKey kRescueEnabled{"Enabled", 1};
//     inline constexpr std::array kRescueKeys{kRescueEnabled};
//     inline constexpr SettingsSection kRescueSection{"Rescue", kRescueKeys};
//     bool on = ReadSetting(ini, kRescueSection, kRescueEnabled) != 0;

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ini_file.h"

namespace trovik {

/// The default of a key that keeps the current value of what it stores.
inline constexpr std::nullopt_t kCurrentValue = std::nullopt;

/// One integer key. When the file lacks it (or its value is empty) it takes a fixed value,
/// or, without one, the current value of what it stores (the window's left edge, say).
struct SettingKey {
  std::string_view name;
  std::optional<std::int32_t> fixedDefault;  ///< none: the current value stands

  /// Example: {"ClipBrd", 1}.DefaultGiven(0) == 1; {"Left", kCurrentValue}.DefaultGiven(521) == 521.
  constexpr std::int32_t DefaultGiven(std::int32_t current) const { return fixedDefault.value_or(current); }
};

/// A section: its name and its keys in the order a save writes them.
struct SettingsSection {
  std::string_view name;
  std::span<const SettingKey> keys;
};

/// A closed range the program keeps a value in. Example: Bounds{1, 400}.Clamp(500) == 400.
struct Bounds {
  std::int32_t min;
  std::int32_t max;
  constexpr std::int32_t Clamp(std::int32_t value) const { return std::clamp(value, min, max); }
};

/// The key's value (ReadIntSetting: its leading integer), or its default when the file
/// lacks it: the fixed one, else `current` (so `current` matters only to a key without one).
inline std::int32_t ReadSetting(const IniFile& file, const SettingsSection& section, const SettingKey& key,
                                std::int32_t current = 0) {
  return ReadIntSetting(file, section.name, key.name, key.DefaultGiven(current));
}

inline void WriteSetting(IniFile& file, const SettingsSection& section, const SettingKey& key,
                         std::int32_t value) {
  WriteIntSetting(file, section.name, key.name, value);
}

}  // namespace trovik

#pragma once

#include "app/common.h"
#include "players/input/joystick_type.h"

namespace strivix {

/// The player's settings, kept as JSON in the encrypted store.
struct SettingsData {
    static constexpr char kKey[] = "SettingsData";

    float sfxVolume = 0;  ///< 0..1.
    float musicVolume = 0;
    std::string savedLang;  ///< A full code such as "es-es"; empty until one is chosen.
    JoystickType joystick = JoystickType::Fixed;
    bool mirrorControls = false;
    ENGINE_RECORD(sfxVolume, musicVolume, savedLang, joystick, mirrorControls)

    /// For a missing or unreadable text, a new player's: both volumes full.
    static SettingsData Parse(std::string_view stored) {
        return FromJsonText<SettingsData>(stored).value_or(SettingsData{.sfxVolume = 1, .musicVolume = 1});
    }
};

}  // namespace strivix

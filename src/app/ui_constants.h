/*
 * Holds compile-time settings for screen transitions: a style, an easing curve for each direction
 * and a duration for each of two groups, and one background colour beside them.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/tween/ease.h"

namespace strivix {

/// How a screen comes and goes.
ENGINE_ENUM(AnimationType, FADE, JUMP_BACK, ZOOM_IN_OUT)

namespace Constants {

inline constexpr AnimationType BOOT_UI_ANIMATION_TYPE = AnimationType::FADE;
inline constexpr engine::Ease BOOT_UI_ACTIVATE_EASE = engine::Ease::OutSine;
inline constexpr engine::Ease BOOT_UI_DEACTIVATE_EASE = engine::Ease::InSine;
inline constexpr float BOOT_UI_TRANSITION_TIME = 0.2f;  ///< Seconds.

inline constexpr AnimationType ALERT_UI_ANIMATION_TYPE = AnimationType::JUMP_BACK;
inline constexpr engine::Ease ALERT_UI_ACTIVATE_EASE = engine::Ease::OutQuad;
inline constexpr engine::Ease ALERT_UI_DEACTIVATE_EASE = engine::Ease::InQuad;
inline constexpr float ALERT_UI_TRANSITION_TIME = 0.2f;  ///< Seconds.

// Channels run from 0 to 1, so 128 of 255 gives about 0.502 in each, an opaque mid grey.
inline constexpr engine::Color MENU_UI_BG_DARK_COLOR{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};

}  // namespace Constants

}  // namespace strivix

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strivix {

/// The tag of a message that floats over a screen: a coach's speech, a banner, a toast. It must hide nothing that a
/// player can touch or read at that moment. A pointing hand or a halo, which are meant to lie over their control, and
/// a backdrop that dims the screen while a step is explained, have no tag.
inline constexpr std::string_view kCalloutTag = "Callout";

/// A length of the screen, in pixels, as it would be on a screen of the same shape with 1080 lines. A finger and an eye
/// at arm's length meet every screen the same way, so this is what the checks hold sizes to. The canvas only keeps
/// 1920x1080 whole: on a screen narrower than 16:9 it is taller than 1080 units, and each of its units is smaller.
float AtTenEightyLines(float pixels);

/// Controls that a finger can reach but that are too small to hit, or partly hidden by another control, a panel or a
/// callout, and words that a callout hides. Sizes are in pixels at 1080 lines, so every shape of screen is held to
/// the same rule.
std::vector<std::string> FaultyControls();
/// Where every control that a touch reaches and every callout is, and how faded, to tell when the screen has come to
/// rest. A control that pulses for attention behind a dialog does not hold the rest up.
std::string ControlsInPlace();

}  // namespace strivix

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/json.h"
#include "main/driver/arguments.h"

namespace strivix {

/// {"scene", "labels", "controls"}: what is visible, and what a touch would reach.
engine::Json ScreenReport();
/// The same in one line, for a failure's message.
std::string ScreenSummary();

bool IsVisible(const Target& target);

/// A script names a text in English, and finds it in any language: the text as it stands, and each of the game's
/// texts whose English words it is, as it reads in the player's language.
std::vector<std::string> InEveryLanguage(const std::string& text);

/// Where to touch a target, or why it cannot be touched.
struct Aim {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};
Aim AimAt(const Target& target);

/// Scripts count pixels from the top left, and the engine from the bottom left.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace strivix

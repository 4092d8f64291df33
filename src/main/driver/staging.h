#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Json;
}  // namespace engine

// Arranges what a journey cannot bring about by touch alone. Each throws CommandFailure.
namespace strivix {

/// Lays these members over the stored settings, which the next match reads.
void StoreSettings(const engine::Json& changes);
/// Lays fields over components of the loaded scenes, as their scene file would: {"PATH": {"Component": {...}}},
/// PATH being the end of an object's path. For a scene that has loaded and has not yet started.
void SetFields(const engine::Json& changes);
/// Moves "ball", "user" or "rival" to a point (x, z) of the pitch. A character faces +x.
void PlaceOnPitch(std::string_view who, engine::Vec2 point);
/// Moves "user" or "rival" to `share` of the way from the middle of the next drawn ring of a drill to its outer edge,
/// `degrees` round from +x towards +z.
void PlaceOnRing(std::string_view who, float share, float degrees);
/// Fixes everybody to the spot but the character that the user steers now, or frees them. They still act.
void PinOthers(bool pinned);
/// Puts "teleport", "shield" or "goalkeeper" on the powerup button, in place of the one that was drawn.
void ChoosePowerup(std::string_view name);

}  // namespace strivix

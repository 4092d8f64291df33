#pragma once

#include "engine/core/enum.h"

namespace strivix {

/// The stick stays put; jumps under the finger; or jumps there and is then dragged along.
ENGINE_ENUM(JoystickType, Fixed, Floating, Dynamic)

}  // namespace strivix

#pragma once

#include "engine/core/enum.h"

namespace engine {

/// Automatic is Multisample on a GPU, and without one the best that the processor can afford at the screen's size.
/// It steps down if frames stay slow, until the size changes.
ENGINE_ENUM(Antialiasing, Automatic, Off, EdgeFilter, Multisample)

}  // namespace engine

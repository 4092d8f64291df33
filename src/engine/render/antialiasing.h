#pragma once

#include "engine/core/enum.h"

namespace engine {

/// Automatic is Multisample on a GPU, and the cheaper EdgeFilter where the processor does the drawing.
ENGINE_ENUM(Antialiasing, Automatic, Off, EdgeFilter, Multisample)

}  // namespace engine

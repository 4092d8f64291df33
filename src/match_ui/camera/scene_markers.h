#pragma once

#include "app/common.h"

namespace strivix {

/// Sets of lighting maps. The game does not read them.
struct LightingData {
    std::vector<Picture> dir, light, shadow;

    ENGINE_RECORD(dir, light, shadow)
};

/// Marks a camera. It has no behaviour.
class TurnOnSceneCameraAA final : public Component {};

}  // namespace strivix

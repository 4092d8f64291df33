#pragma once

#include <span>

#include "engine/json/record.h"
#include "engine/render/ramp.h"

namespace engine {

class DrawList;

/// How a line or a trail looks from its first point to its last.
struct RibbonStyle {
    float width = 0.1f;
    Ramp<float> widthAlong;
    Ramp<Color> colorAlong;
    bool flat = false;  ///< Level with the ground instead of turned to the camera.
    ENGINE_RECORD(width, widthAlong, colorAlong, flat)

    /// Stretches the picture over the path, with its right edge at the first point.
    void AddTo(DrawList& list, std::span<const Vec3> path, Color tint) const;
};

}  // namespace engine

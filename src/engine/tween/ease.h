#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/json/record.h"

namespace engine {

/// The codes are stored in data. Unset means the default, OutQuad.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce)

/// Maps progress 0..1 to a fraction of the way, which may overshoot.
float Evaluate(Ease ease, float progress);

/// A smooth line through (time, value) points, level beyond its ends.
struct Curve {
    std::vector<Vec2> points;
    ENGINE_RECORD(points)

    float Evaluate(float time) const;
};

}  // namespace engine

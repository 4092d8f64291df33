#pragma once

#include "engine/core/math.h"

namespace strivix {

/// The earlier characters' turn: a straight blend of two rotations, normalised, the short way round. `t` is clamped
/// to 0..1.
inline Quat BlendRotation(Quat from, Quat to, float t) {
    t = Clamp01(t);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               from.z + (to.z - from.z) * t));
}

/// Facing `direction` with the world up; a zero direction faces world forward.
inline Quat Facing(Vec3 direction) {
    return LookRotation(direction);
}

}  // namespace strivix

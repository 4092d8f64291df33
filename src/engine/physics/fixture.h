#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/motion.h"
#include "engine/physics/separation.h"
#include "engine/scene/layer.h"

namespace engine {

/// A live collider, as one step sees it.
struct Fixture {
    Collider* collider = nullptr;
    const Motion* body = nullptr;  ///< Null for scenery.
    Motion* mover = nullptr;       ///< Its body, or the one that carries that.
    bool dynamic = false;
    bool trigger = false;
    Layer layer;  ///< Its object's.
    Shape local;  ///< Relative to the mover.
    Shape shape;
    Bounds bounds;  ///< Of `shape`, always.

    Vec3 VelocityAt(Vec3 point) const { return mover != nullptr ? mover->VelocityAt(point) : Vec3{}; }
};

/// A place where two solids touch, or may do so soon. The first is dynamic.
struct Touchpoint : Separation {
    const Fixture* first = nullptr;
    const Fixture* second = nullptr;

    /// The second's less the first's.
    Vec3 RelativeVelocity() const { return second->VelocityAt(point) - first->VelocityAt(point); }
    float ClosingSpeed() const { return glm::dot(RelativeVelocity(), normal); }
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Placement {
    Vec3 position{};
    Quat rotation = kNoRotation;
};

/// All the points within `radius` of a core, which is a point (a sphere), a line along y (a capsule) or a box.
struct Shape {
    struct Hit {
        float distance = 0;
        Vec3 normal{};
    };

    Vec3 center{};
    Quat rotation = kNoRotation;
    Vec3 halfCore{};
    float radius = 0;  ///< 0 for a box.
    bool isBox = false;

    /// From the centre to the upper end of a capsule's core.
    Vec3 HalfAxis() const { return rotation * Vec3(0, halfCore.y, 0); }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }

    bool operator==(const Shape&) const = default;

    Shape RelativeTo(const Placement& frame) const;
    Shape PlacedAt(const Placement& frame) const;

    Bounds GetBounds() const;
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Nothing for a ray that starts inside.
    std::optional<Hit> Raycast(const Ray& ray) const;

private:
    Vec3 ClosestOfCore(Vec3 point) const;
};

}  // namespace engine

/*
 * Places shapes in frames, bounds them and answers nearest-point and ray queries. A query moves
 * its point or ray into the shape's own axes, where the core is centred on the origin, and rotates
 * the answer back. Ray distances are multiples of the ray's direction, so they are lengths only if
 * that direction is a unit vector.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kParallel = 1e-12f;

/// How far along the ray it enters a sphere round the origin. With y left out of both vectors, a cylinder.
float EnterRound(Vec3 origin, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // A ray parallel to the cylinder's axis has almost no flattened direction left to divide by.
    if (a < kParallel || discriminant < 0) return kNever;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? distance : kNever;
}

std::optional<Shape::Hit> EnterCapsule(const Ray& ray, float halfLength, float radius) {
    const Vec3 end(0, halfLength, 0);
    float distance = EnterRound(Flat(ray.origin), Flat(ray.direction), radius);
    // The side counts only between the ends of the core. Elsewhere the end spheres decide, and a
    // miss, being infinite, loses the min to a hit.
    if (distance == kNever || std::abs(ray.PointAt(distance).y) > halfLength) {
        distance = std::min(EnterRound(ray.origin - end, ray.direction, radius),
                            EnterRound(ray.origin + end, ray.direction, radius));
    }
    if (distance == kNever) return std::nullopt;
    const Vec3 point = ray.PointAt(distance);
    return Shape::Hit{distance, Normalized(point - glm::clamp(point, -end, end))};
}

std::optional<Shape::Hit> EnterBox(const Ray& ray, Vec3 half) {
    Shape::Hit hit{-kNever};
    float leaves = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.direction[axis]) < kParallel) {
            if (std::abs(ray.origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = ray.direction[axis] > 0 ? -1.0f : 1.0f;
        const float enters = (side * half[axis] - ray.origin[axis]) / ray.direction[axis];
        leaves = std::min(leaves, (-side * half[axis] - ray.origin[axis]) / ray.direction[axis]);
        if (enters > hit.distance) {
            // Replacing the whole hit clears the normal of an axis entered earlier. With a half
            // size of 1, an origin of -3 and a direction of 1, this axis is entered at 2 and left
            // at 4.
            hit = {enters};
            hit.normal[axis] = side;
        }
    }
    // Leaving one axis before entering another is a miss, and a negative entry lies behind the
    // origin.
    if (hit.distance < 0 || hit.distance > leaves) return std::nullopt;
    return hit;
}

}  // namespace

Shape Shape::RelativeTo(const Placement& frame) const {
    const Quat back = glm::conjugate(frame.rotation);
    return {back * (center - frame.position), back * rotation, halfCore, radius, isBox};
}

Shape Shape::PlacedAt(const Placement& frame) const {
    return {frame.position + frame.rotation * center, frame.rotation * rotation, halfCore, radius, isBox};
}

Bounds Shape::GetBounds() const {
    Vec3 reach(radius);
    if (isBox) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        // A box with half sizes of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414
        // along x.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfCore[axis];
    } else if (halfCore.y > 0) {
        reach += glm::abs(HalfAxis());
    }
    return {center - reach, center + reach};
}

Vec3 Shape::ClosestOfCore(Vec3 point) const {
    const Vec3 local = ToLocal(point);
    const Vec3 clamped = glm::clamp(local, -halfCore, halfCore);
    // An inside point comes back untouched, without rounding from the two rotations, because
    // Raycast compares it with == to detect a start inside.
    return clamped == local ? point : center + rotation * clamped;
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 core = ClosestOfCore(point);
    const float distance = glm::distance(core, point);
    return distance <= radius ? point : core + (point - core) * (radius / distance);
}

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray) const {
    if (ClosestPoint(ray.origin) == ray.origin) return std::nullopt;
    const Ray local{ToLocal(ray.origin), glm::conjugate(rotation) * ray.direction};
    std::optional<Hit> hit = isBox ? EnterBox(local, halfCore) : EnterCapsule(local, halfCore.y, radius);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

}  // namespace engine

/*
 * Answers ray and sphere queries by going through the colliders one by one, and hands requests to
 * ignore pairs or layers to the filter of PhysicsSystem. For a ray, Cast runs the cheap tests
 * first, the filter and then a bounding sphere, before the exact one, and Nearest sorts what was
 * hit. Raycast takes the front of RaycastAll, so it costs as much as asking for every hit.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"

namespace engine::Physics {
namespace {

bool Passes(const Collider& collider, QueryFilter filter) {
    return (filter.triggers || !collider.IsTrigger()) && filter.layers.Contains(collider.Self()->GetLayer());
}

/// Whether some point of the shape may lie within `distance` of `point`, going by a sphere round it; with room to
/// spare for rounding.
bool MayReach(const Shape& shape, Vec3 point, float distance) {
    // A box with half sides (1, 2, 2) and no radius fits in a sphere of radius 3. For a distance
    // of 10 the reach is 13 * 1.001 + 0.001 = 13.014.
    const float reach = (glm::length(shape.halfCore) + shape.radius + distance) * 1.001f + 0.001f;
    return glm::dot(shape.center - point, shape.center - point) <= reach * reach;
}

/// Adds where the ray meets the collider within `maxDistance`, if it does.
void Cast(Collider& collider, const Ray& unit, float maxDistance, QueryFilter filter, std::vector<RayHit>& hits) {
    if (!Passes(collider, filter)) return;
    const Shape shape = collider.WorldShape();
    if (!MayReach(shape, unit.origin, maxDistance)) return;
    const std::optional<Shape::Hit> hit = shape.Raycast(unit);
    // The direction has length 1, so this distance is in world units and can be held against
    // maxDistance; a hit exactly at the limit counts.
    if (hit && hit->distance <= maxDistance) {
        hits.push_back({&collider, unit.PointAt(hit->distance), hit->normal, hit->distance});
    }
}

/// Nearest first, and of hits at one distance, the collider made first, as the simulation keeps them.
std::vector<RayHit> Nearest(std::vector<RayHit> hits) {
    std::ranges::sort(hits, [](const RayHit& a, const RayHit& b) {
        // The sort is not stable, so without the id the order of equal distances would be left
        // open.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
}

}  // namespace

void IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore) {
    World::Use<PhysicsSystem>().filter.Ignore(*a, *b, ignore);
}

void IgnoreLayers(Layer a, Layer b, bool ignore) {
    World::Use<PhysicsSystem>().filter.Ignore(a, b, ignore);
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : World::Use<PhysicsSystem>().Colliders()) Cast(*collider, unit, maxDistance, filter, hits);
    return Nearest(std::move(hits));
}

std::vector<RayHit> RaycastAll(std::span<const Ref<Collider>> among, const Ray& ray, float maxDistance,
                               QueryFilter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : among) {
        // A null Ref is passed over too. A collider listed twice is reported twice.
        if (collider && collider->IsLive()) Cast(*collider, unit, maxDistance, filter, hits);
    }
    return Nearest(std::move(hits));
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : World::Use<PhysicsSystem>().Colliders()) {
        // The results keep the order of Colliders(), not of distance, and a collider that just
        // touches the sphere counts.
        if (Passes(*collider, filter) && glm::distance(collider->ClosestPoint(center), center) <= radius) {
            found.emplace_back(collider);
        }
    }
    return found;
}

}  // namespace engine::Physics

#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"

namespace engine::Physics {
namespace {

bool Passes(const Collider& collider, QueryFilter filter) {
    return (filter.triggers || !collider.IsTrigger()) && filter.layers.Contains(collider.Self()->GetLayer());
}

/// Nearest first, and of hits at one distance, in the order of `colliders`.
std::vector<RayHit> Cast(std::span<Collider* const> colliders, const Ray& ray, float maxDistance, QueryFilter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : colliders) {
        if (!Passes(*collider, filter)) continue;
        const std::optional<Shape::Hit> hit = collider->WorldShape().Raycast(unit);
        if (hit && hit->distance <= maxDistance) {
            hits.push_back({collider, unit.PointAt(hit->distance), hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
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
    return Cast(World::Use<PhysicsSystem>().Colliders(), ray, maxDistance, filter);
}

std::vector<RayHit> RaycastAll(std::span<const Ref<Collider>> among, const Ray& ray, float maxDistance,
                               QueryFilter filter) {
    std::vector<Collider*> live;
    for (const Ref<Collider>& collider : among) {
        if (collider && collider->IsLive()) live.push_back(collider.Pointer());
    }
    std::ranges::sort(live, {}, &Collider::InstanceId);  // As the simulation keeps them.
    return Cast(live, ray, maxDistance, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : World::Use<PhysicsSystem>().Colliders()) {
        if (Passes(*collider, filter) && glm::distance(collider->ClosestPoint(center), center) <= radius) {
            found.emplace_back(collider);
        }
    }
    return found;
}

}  // namespace engine::Physics

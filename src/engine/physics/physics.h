#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

struct QueryFilter {
    LayerMask layers;
    bool triggers = true;
};

namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The two pass through each other and raise no events. It survives disabling either.
void IgnorePair(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
void IgnoreLayers(Layer a, Layer b, bool ignore = true);

/// A ray does not hit a collider that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter = {});
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter = {});
/// The same, among these colliders only: those that are not live are passed over.
std::vector<RayHit> RaycastAll(std::span<const Ref<Collider>> among, const Ray& ray, float maxDistance,
                               QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

}  // namespace Physics
}  // namespace engine

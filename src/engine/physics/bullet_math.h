/*
 * Converts vectors and placements between the engine's types and Bullet's, component by component,
 * with the Bullet type named by the caller or deduced from the argument.
 */
#pragma once

#include "engine/physics/shape.h"

// Templates, so that this header need not include Bullet's.
namespace engine {

template <class Vector>
Vec3 FromBullet(const Vector& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

template <class Vector>
Vector ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class Transform>
Transform ToBullet(const Placement& place) {
    Transform transform;
    transform.setOrigin({place.position.x, place.position.y, place.position.z});
    // Bullet's quaternion takes w last.
    transform.setRotation({place.rotation.x, place.rotation.y, place.rotation.z, place.rotation.w});
    return transform;
}

}  // namespace engine

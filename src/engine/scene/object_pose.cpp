/*
 * Keeps each object's local pose and works out its world pose on demand. The setters all end in
 * SetLocalPose, which refuses unusable values and marks the cached world poses from this object
 * downwards as stale. The next read of a world value rebuilds the cache, climbing the parents as
 * far as they are stale too. World-space setters first convert into the parent's space.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/core/same_bits.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A NaN or infinity in any part makes the squared length not finite, so one test covers all four.
// A quaternion of length zero describes no rotation.
bool IsUsable(Quat rotation) {
    const float lengthSquared = glm::dot(rotation, rotation);
    return std::isfinite(lengthSquared) && lengthSquared > 0;
}

}  // namespace

void Object::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation_, localScale_);
}

void Object::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition_, rotation, localScale_);
}

void Object::SetLocalScale(Vec3 scale) {
    SetLocalPose(localPosition_, localRotation_, scale);
}

void Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // Its own pose again leaves the world poses worked out below it as they are.
    const bool same =
        SameBits(position, localPosition_) && SameBits(rotation, localRotation_) && SameBits(scale, localScale_);
    if (same) return;
    if (!IsFinite(position) || !IsUsable(rotation) || !IsFinite(scale)) {
        return LogError("Refused a pose that is not finite for {}", Path());
    }
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    InvalidatePose();
}

void Object::SetPositionAndRotation(std::optional<Vec3> position, std::optional<Quat> rotation) {
    const bool placed = parent_ != nullptr && !parent_->isScene_;
    Vec3 localPosition = localPosition_;
    Quat localRotation = localRotation_;
    // With an unturned parent at x = 10 and scale 2, world x = 14 becomes local (14 - 10) / 2 = 2.
    if (position) localPosition = placed ? parent_->ToLocal(*position) : *position;
    if (rotation) localRotation = placed ? glm::normalize(glm::conjugate(parent_->Rotation()) * *rotation) : *rotation;
    SetLocalPose(localPosition, localRotation, localScale_);
}

Mat4 Object::LocalToWorld() const {
    const Pose& pose = WorldPose();
    Mat4 matrix = glm::scale(glm::mat4_cast(pose.rotation), pose.scale);
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Pose& pose = WorldPose();
    Vec3 local = glm::conjugate(pose.rotation) * (worldPoint - pose.position);
    // An axis scaled to zero has no inverse. Taking 0 avoids a division whose result SetLocalPose
    // would refuse as not finite.
    for (int axis = 0; axis < 3; ++axis) local[axis] = pose.scale[axis] != 0 ? local[axis] / pose.scale[axis] : 0;
    return local;
}

// Scales multiply axis by axis, so a turned child of a stretched parent is never sheared.
const Object::Pose& Object::WorkOutWorldPose() const {
    // A scene's own pose is ignored, so for top-level objects local and world are the same.
    if (parent_ != nullptr && !parent_->isScene_) {
        const Pose& above = parent_->WorldPose();
        worldPose_ = {parent_->ToWorld(localPosition_), above.rotation * localRotation_, above.scale * localScale_};
    } else {
        worldPose_ = {localPosition_, localRotation_, localScale_};
    }
    poseStale_ = false;
    return worldPose_;
}

// Working out a pose refreshes the parent's first, so below a stale object (scenes aside) nothing
// is fresh. InvalidatePose relies on this when it stops early.
void Object::InvalidateFreshPose() {
    poseStale_ = true;
    for (const auto& child : children_) child->InvalidatePose();
}

}  // namespace engine

/*
 * Moves its object along with a target each frame, either at the offset measured when the target
 * was set or straight below or above it at a fixed height.
 */
#include "match_ui/indicators/object_follower.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(ObjectFollower);

void ObjectFollower::Describe(Description& description) {
    ENGINE_FIELDS(description, followObject, fixY);
}

void ObjectFollower::OnStart() {
    SetFollowerObject(followObject);
    yPos = Self()->Position().y;
}

void ObjectFollower::SetFollowerObject(Ref<Object> target) {
    followObject = target;
    if (target) positionOffset = Self()->Position() - target->Position();
}

void ObjectFollower::OnLateUpdate() {
    if (!followObject) return;
    const Vec3 target = followObject->Position();
    // For a marker at height 2 whose target rises from 0 to 1, fixY keeps it at 2, while the
    // offset lifts it to 3.
    Self()->SetPosition(fixY ? Vec3(target.x, yPos, target.z) : target + positionOffset);
}

}  // namespace strivix

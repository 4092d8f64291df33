#include "match/pitch/wall_boundary.h"

#include <algorithm>

#include "app/utilities/scene_helpers.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "players/player_base.h"

namespace strivix {

ENGINE_COMPONENT(WallBoundary);

void WallBoundary::Describe(Description& description) {
    ENGINE_FIELDS(description, isNormalWall);
}

void WallBoundary::OnEnable() {
    LiveList<WallBoundary>::Add(this);
}

void WallBoundary::OnDisable() {
    LiveList<WallBoundary>::Remove(this);
}

const std::vector<Ref<Collider>>& WallBoundary::Colliders() {
    if (!collidersLine_.Changed(*Self())) return colliders_;
    colliders_ = Self()->GetAll<Collider>();
    collidersLine_.Keep(*Self());
    return colliders_;
}

/// The ball's reach enters its solid box in the same step as the trigger of the same size beside it, and would only
/// report the one touch once more. A wall without a trigger, such as a net, lets the ball's reach stand for one, so
/// that the ball is noticed as it arrives rather than only once it has struck.
bool WallBoundary::HearsTriggersOf(const Collider& own) {
    return own.IsTrigger() || std::ranges::none_of(Colliders(), &Collider::IsTrigger);
}

void WallBoundary::OnTriggerEnter(Ref<Collider> other) {
    if (other->Self()->Tag() == "Ball") onWallCollidedWithBall.Raise(isNormalWall);
}

void WallBoundary::OnTriggerExit(Ref<Collider> other) {
    if (other->Self()->Tag() == "Ball") onWallCollisionExit.Raise(isNormalWall);
}

void WallBoundary::OnContactEnter(const Contact& contact) {
    if (contact.otherObject->Tag() == "Ball") onWallCollidedWithBall.Raise(isNormalWall);
    OnContactStay(contact);
}

void WallBoundary::OnContactStay(const Contact& contact) {
    if (contact.otherObject->Tag() != "Player") return;
    if (const Ref<PlayerBase> character = GeneralUtilities::getActiveComponent<PlayerBase>(contact.otherObject)) {
        onCharacterCollidedWithWall.Raise(character);
    }
}

}  // namespace strivix

#include "match/pitch/wall_boundary.h"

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

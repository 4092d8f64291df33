/*
 * Turns the physics callbacks of one object into events that name that object's own collider as
 * the source, so one handler can tell several objects apart.
 */
#include "match/pitch/collision_broadcast.h"

#include "engine/physics/collider.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(CollisionBroadcast);

void CollisionBroadcast::SetCollision(bool enabled) {
    Self()->Get<Collider>()->SetEnabled(enabled);
}

void CollisionBroadcast::OnContactEnter(const Contact& contact) {
    OnCollision_Enter.Raise(Self()->Get<Collider>(), contact);
}

void CollisionBroadcast::OnContactExit(const Contact& contact) {
    OnCollision_Exit.Raise(Self()->Get<Collider>(), contact);
}

}  // namespace strivix

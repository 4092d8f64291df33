/*
 * Looks up the object's body once on creation, then moves the object on request: by a frame-scaled
 * forward step or, if it has a body, by velocity.
 */
#include "legacy/players/player_proxy.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"

namespace strivix {

ENGINE_COMPONENT(PlayerProxy);

void PlayerProxy::OnCreate() {
    m_Rigidbody = Self()->Get<RigidBody>();
}

void PlayerProxy::MoveUsingTranslate(float speed) {
    Self()->SetPosition(Self()->Position() + Self()->Forward() * speed * Time::Delta());
}

void PlayerProxy::MoveWithPhysics(Vec3 speed) {
    if (m_Rigidbody) m_Rigidbody->SetVelocity(speed);
}

}  // namespace strivix

/*
 * Steers a RigidBody on the peer without authority towards the newest state received for it. The
 * authority writes pose, velocity and a teleport count; the other side keeps that in latest_ with
 * its local arrival time, and the fixed update turns it into movement. An empty latest_ means
 * there is nothing to follow.
 */
#include "platform/network/network_body.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace strivix::platform {

using namespace engine;

namespace {

constexpr float kLongestGuessSeconds = 0.15f;
constexpr float kCatchUpPerSecond = 14;  // The share of the error that is made good.
constexpr float kJumpDistance = 3;

}  // namespace

ENGINE_COMPONENT(NetworkBody);

Ref<RigidBody> NetworkBody::Body() const {
    return Self()->Get<RigidBody>();
}

void NetworkBody::Teleport(Vec3 position, std::optional<Quat> rotation) {
    Self()->SetPosition(position);
    if (rotation) Self()->SetRotation(*rotation);
    if (HasAuthority()) ++teleportsMade_;
    // Otherwise the next fixed update would steer the body back towards the old state.
    latest_.reset();
}

void NetworkBody::Reset() {
    Body()->SetVelocity({});
    Body()->SetAngularVelocity({});
    latest_.reset();
}

Json NetworkBody::WriteMotion() {
    const RigidBody& body = *Body();
    return ToJson(BodyMotion{body.Position(), ToEuler(body.Rotation()), body.Velocity(), teleportsMade_});
}

void NetworkBody::ReadMotion(const Json& json) {
    latest_ = FromJson<BodyMotion>(json);
    latestTime_ = Time::Now();
}

void NetworkBody::OnFixedUpdate() {
    if (HasAuthority()) latest_.reset();
    if (!latest_ || !IsSpawned()) return;
    RigidBody& body = *Body();
    const float age = Time::Now() - latestTime_;
    // At 4 units per second, an age of 0.1 aims 0.4 ahead and keeps moving, while an age of 0.5
    // aims 0.6 ahead and comes to rest there.
    const Vec3 velocity = age < kLongestGuessSeconds ? latest_->velocity : Vec3{};
    const Vec3 target = latest_->position + latest_->velocity * std::min(age, kLongestGuessSeconds);
    const Quat rotation = FromEuler(latest_->rotation);
    Vec3 error = target - body.Position();

    // Comparing counts still shows a jump when the state that first carried it was replaced before
    // this step ran.
    const bool jumped = std::exchange(teleportsSeen_, latest_->teleports) != latest_->teleports;
    if (jumped || glm::length(error) > kJumpDistance) {
        Self()->SetPosition(target);
        Self()->SetRotation(rotation);
        error = {};
    }
    const Vec3 steering = velocity + error * kCatchUpPerSecond;
    body.IsKinematic() ? body.MovePosition(body.Position() + steering * Time::kFixedDelta) : body.SetVelocity(steering);
    body.MoveRotation(Slerp(body.Rotation(), rotation, 2 * kCatchUpPerSecond * Time::kFixedDelta));
}

}  // namespace strivix::platform

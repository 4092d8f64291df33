/*
 * Stands between the game and a body's Motion: it refuses unusable values, then changes the motion
 * or, for a body that does not move itself, the object. Calls that read or move the pose first
 * absorb what was written to the object, so that both agree on where the body is. PhysicsSystem
 * holds the body only from OnEnable to OnDisable and reaches into the same Motion when it steps.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/description.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;
/// Beyond this a value would overflow when it is squared.
constexpr float kLargestValue = 1e12f;

// Gives factors to multiply by: freezing x alone gives (0, 1, 1).
Vec3 FreeAxes(Axes frozen) {
    return {!frozen.x, !frozen.y, !frozen.z};
}

}  // namespace

ENGINE_COMPONENT(RigidBody);

void Codec<Axes>::Read(const Json& json, Axes& axes, Reader& reader) {
    const std::string& letters = json.AsString();
    if (!json.IsString() || letters.find_first_not_of("xyz") != std::string::npos) {
        return reader.Expected("some of the letters \"xyz\"", json);
    }
    // Order and repeats do not matter: "zx" and "xzz" both freeze x and z.
    const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
    axes = {has('x'), has('y'), has('z')};
}

void RigidBody::Describe(Description& description) {
    description.Add("mass, drag, angularDrag, gravity, kinematic, interpolate", motion_.mass, motion_.drag,
                    motion_.angularDrag, motion_.gravity, motion_.kinematic, motion_.interpolate);
    ENGINE_FIELDS(description, freezePosition_, freezeRotation_);
}

void RigidBody::OnBuild(Reader& reader) {
    if (motion_.mass < kLeastMass) reader.Fail("a body's mass must be above 0");
    if (motion_.drag < 0 || motion_.angularDrag < 0) reader.Fail("a body's drag cannot be negative");
    // Reading the description fills only the two Axes fields, so the factors in the motion are
    // worked out from them here.
    Freeze(freezePosition_, freezeRotation_);
}

void RigidBody::OnEnable() {
    // Placed before it is added, so that the system does not get a body with the pose from before
    // it was disabled.
    motion_.Place(*Self());
    World::Use<PhysicsSystem>().Add(*this);
}

void RigidBody::OnDisable() {
    World::Use<PhysicsSystem>().Remove(*this);
}

bool RigidBody::Accepts(std::string_view what, Vec3 value) const {
    // A NaN fails every comparison, so it is refused along with infinities and anything from 1e12
    // up, on whichever axis it is.
    if (glm::all(glm::lessThan(glm::abs(value), Vec3(kLargestValue)))) return true;
    LogWarning("{}: refused {} that is not finite", Self()->Path(), what);
    return false;
}

Placement RigidBody::Goal() const {
    if (!IsLive()) return {Self()->Position(), Self()->Rotation()};
    motion_.AbsorbWrites(*Self());
    return motion_.Goal();
}

bool RigidBody::MovesItself() const {
    // The search starts at the parent, or the body would find itself. A dynamic body moves itself
    // even below another body.
    return IsLive() && !(IsKinematic() && World::Use<PhysicsSystem>().BodyOver(Self()->Parent().Pointer()));
}

void RigidBody::MovePosition(Vec3 position) {
    if (!Accepts("a position", position)) return;
    if (!MovesItself()) return Self()->SetPosition(position);
    // Earlier writes to the object are taken in first, so that they are not mistaken for a
    // teleport made after this move.
    motion_.AbsorbWrites(*Self());
    motion_.TravelTo(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    // The length stands for all four components: a NaN or an infinity in one of them shows in it.
    if (!Accepts("a rotation", Vec3(glm::length(rotation)))) return;
    if (!MovesItself()) return Self()->SetRotation(rotation);
    motion_.AbsorbWrites(*Self());
    motion_.TurnTo(rotation);
}

void RigidBody::StopMoving() {
    if (!MovesItself()) return;
    motion_.AbsorbWrites(*Self());
    motion_.StopTravel();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Accepts("a velocity", velocity) || IsKinematic()) return;
    motion_.velocity = velocity * motion_.freePosition;
    motion_.Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Accepts("an angular velocity", velocity) || IsKinematic()) return;
    motion_.spin = velocity * motion_.freeRotation;
    motion_.Wake();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    // An impulse of 10 on a mass of 2 adds 5. SetVelocity checks the sum again, leaves out frozen
    // axes and ignores kinematic bodies.
    if (Accepts("an impulse", impulse)) SetVelocity(Velocity() + impulse / Mass());
}

void RigidBody::AddForce(Vec3 force) {
    if (!Accepts("a force", force) || IsKinematic()) return;
    motion_.force += force;
    motion_.Wake();
}

void RigidBody::SetKinematic(bool kinematic) {
    motion_.kinematic = kinematic;
    if (kinematic) motion_.Halt();
}

void RigidBody::SetMass(float mass) {
    // The check comes first because std::max would return a NaN given as its first argument. A
    // mass that is too small is raised here, whereas OnBuild reports it as a failure.
    if (Accepts("a mass", Vec3(mass))) motion_.mass = std::max(mass, kLeastMass);
}

void RigidBody::SetDrag(float drag) {
    if (Accepts("a drag", Vec3(drag))) motion_.drag = std::max(drag, 0.0f);
}

void RigidBody::SetAngularDrag(float drag) {
    if (Accepts("a drag", Vec3(drag))) motion_.angularDrag = std::max(drag, 0.0f);
}

void RigidBody::Freeze(Axes position, Axes rotation) {
    freezePosition_ = position;
    freezeRotation_ = rotation;
    motion_.freePosition = FreeAxes(position);
    motion_.freeRotation = FreeAxes(rotation);
    // Speed along a newly frozen axis is lost at once, and unfreezing does not bring it back.
    motion_.velocity *= motion_.freePosition;
    motion_.spin *= motion_.freeRotation;
}

Tween Tweens::MoveBody(Ref<RigidBody> body, Vec3 to, float seconds) {
    // The callbacks capture the Ref by value, since they run after this function has returned.
    return Property<Vec3>(
               body, [body] { return body->Position(); }, [body](Vec3 position) { body->MovePosition(position); }, to,
               seconds)
        .OnKill({body, [body] { body->StopMoving(); }});
}

}  // namespace engine

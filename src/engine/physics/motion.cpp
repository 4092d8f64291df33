#include "engine/physics/motion.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kStep = Time::kFixedDelta;
/// A smaller change of a coordinate is the rounding of a round trip through a parent's space.
constexpr float kRounding = 1e-5f;
constexpr float kRestSpeed = 0.1f;
constexpr float kRestSpin = 0.7f;
constexpr int kStepsToRest = 20;
/// What the shortest slices of a step can still keep out of a wall.
constexpr float kMaxSpeed = 60;
/// A travelling body may cover any distance in a step, and a ball that rattles between a heavy body and a wall gains
/// speed at every hit. Neither may make a shot of it.
constexpr float kMaxShoveSpeed = 12;

Placement PlacementOf(const Object& object) {
    return {object.Position(), object.Rotation()};
}

glm::bvec3 Differs(Vec3 a, Vec3 b) {
    return glm::greaterThan(glm::abs(a - b), Vec3(kRounding));
}

}  // namespace

void Motion::Place(const Object& object) {
    pose = previous_ = shown_ = PlacementOf(object);
    travelling_ = glm::bvec3(false);
    travelSeconds_ = 0;
    turnTarget_.reset();
}

void Motion::AbsorbWrites(const Object& object) {
    const Placement now = PlacementOf(object);
    const glm::bvec3 written = Differs(now.position, shown_.position);
    pose.position = glm::mix(pose.position, now.position, written);
    previous_.position = glm::mix(previous_.position, now.position, written);
    travelling_ = travelling_ && glm::not_(written);
    if (now.rotation != shown_.rotation) {
        pose.rotation = previous_.rotation = now.rotation;
        turnTarget_.reset();
    }
    shown_ = now;
}

void Motion::Show(Object& object, float fraction) {
    const Vec3 carried = object.Position() - shown_.position;  // By a body above, which was shown just now.
    pose.position += carried;
    previous_.position += carried;

    Placement wanted = pose;
    if (interpolate && fraction < 1) {
        wanted.position = Lerp(previous_.position, pose.position, fraction);
        if (previous_.rotation != pose.rotation) wanted.rotation = Slerp(previous_.rotation, pose.rotation, fraction);
    }
    // Moving and turning in one change marks what lies below it stale once.
    const auto changed = [](auto now, auto wanted) { return now != wanted ? std::optional(wanted) : std::nullopt; };
    const auto position = changed(object.Position(), wanted.position);
    const auto rotation = changed(object.Rotation(), wanted.rotation);
    if (position || rotation) object.SetPositionAndRotation(position, rotation);
    shown_ = PlacementOf(object);
}

void Motion::TravelTo(Vec3 position) {
    travelTarget_ = position;
    travelling_ = Differs(position, pose.position);
    if (World::Current().GetClocks().inFixedStep) {
        travelSeconds_ = 0;
    } else if (std::exchange(travelFrame_, Time::Frame()) != Time::Frame()) {
        travelSeconds_ += Time::Delta();
    }
    Wake();
}

void Motion::StopTravel() {
    travelling_ = glm::bvec3(false);
    travelSeconds_ = 0;
}

Placement Motion::Goal() const {
    return {glm::mix(pose.position, travelTarget_, travelling_), turnTarget_.value_or(pose.rotation)};
}

void Motion::Halt() {
    velocity = spin = force = {};
}

void Motion::BeginStep() {
    previous_ = pose;
    if (turnTarget_) pose.rotation = *std::exchange(turnTarget_, std::nullopt);
    if (!kinematic) Accelerate();
    ownVelocity_ = velocity;
    if (IsTravelling()) BeginTravel();
}

void Motion::Accelerate() {
    const Vec3 acceleration = force / mass + (gravity ? Physics::kGravity : Vec3{});
    velocity = (velocity + acceleration * kStep) * freePosition * (1 / (1 + drag * kStep));
    spin *= freeRotation * (1 / (1 + angularDrag * kStep));
    force = {};
}

void Motion::BeginTravel() {
    const Vec3 pace = (travelTarget_ - pose.position) / std::max(travelSeconds_, kStep);
    velocity = glm::mix(velocity, pace, travelling_);
    Wake();
}

void Motion::Restrain() {
    if (kinematic) return;
    velocity *= freePosition;
    if (IsTravelling()) return;
    const float speed = glm::length(velocity);
    if (speed > kMaxSpeed) velocity *= kMaxSpeed / speed;
    if (slowSteps_ < kStepsToRest || speed >= kRestSpeed) return;
    velocity = {};
    if (glm::length(spin) < kRestSpin) spin = {};
}

void Motion::Advance(float seconds) {
    pose.position += velocity * seconds;
    const float rate = glm::length(spin);
    if (rate > kRounding) pose.rotation = glm::normalize(glm::angleAxis(rate * seconds, spin / rate) * pose.rotation);
}

void Motion::EndStep() {
    velocity = glm::mix(velocity, ownVelocity_, travelling_);
    travelSeconds_ = std::max(travelSeconds_ - kStep, 0.0f);
    if (travelSeconds_ == 0) travelling_ = glm::bvec3(false);
    if (std::exchange(shoved_, false)) {
        velocity = ClampLength(velocity, std::max(kMaxShoveSpeed, glm::length(ownVelocity_)));
    }
    slowSteps_ = glm::length(velocity) < kRestSpeed ? std::min(slowSteps_ + 1, kStepsToRest) : 0;
}

}  // namespace engine

/*
 * Runs the physics phases and keeps bodies, colliders and fixtures in step with the scene. Each
 * run first takes in what the game wrote to the objects, then shows poses on them; a fixed step
 * also refreshes every fixture from its collider, runs the simulation and shows the result.
 * Finding the body above an object is cached by the object's line and bodiesRevision_, so whatever
 * reorders or resizes bodies_ must call ForgetBodies.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kSimulatedPose = 1;
constexpr float kLeastInertia = 1e-4f;

/// For a mass of 1, about the origin of the shape's frame. A capsule counts as the box round it.
Vec3 InertiaOf(const Shape& shape) {
    const bool sphere = !shape.isBox && shape.halfCore.y == 0;
    const Vec3 half = sphere ? Vec3(shape.radius) : shape.GetBounds().Size() * 0.5f;
    // The mean square distance from the center along each axis, plus the offset of the center
    // squared. A box with half sides of 1 at the origin has 1/3 on each axis, so its inertia is
    // 2/3; a sphere of radius 1 has 1/5, so 2/5.
    const Vec3 spread = half * half / (sphere ? 5.0f : 3.0f) + shape.center * shape.center;
    return glm::max(Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y), kLeastInertia);
}

/// A body turns as its first solid would.
void WeighBodies(std::span<const Fixture> fixtures) {
    // Goes backwards so that the first solid writes last and wins. A body without solids keeps the
    // inertia it had.
    for (auto fixture = fixtures.rbegin(); fixture != fixtures.rend(); ++fixture) {
        if (fixture->dynamic && !fixture->trigger) fixture->mover->unitInertia = InertiaOf(fixture->local);
    }
}

}  // namespace

void PhysicsSystem::Run(Phase phase) {
    if (phase == Phase::Physics) return Step();
    if (phase != Phase::Input && phase != Phase::AfterFixedSteps) return;
    // All writes are taken in before anything is shown: showing a parent moves its children, which
    // would then look as if the game had moved them.
    AbsorbWrites();
    Show(phase == Phase::Input ? kSimulatedPose : Time::FixedStepFraction());
}

void PhysicsSystem::Add(RigidBody& body) {
    bodies_.push_back({&body, body.Self().Pointer()});
    // Adding may move the entries in memory, and the caches hold pointers to them.
    ForgetBodies();
}

void PhysicsSystem::Remove(RigidBody& body) {
    std::erase_if(bodies_, [&body](const Entry& entry) { return entry.body == &body; });
    ForgetBodies();
}

void PhysicsSystem::Add(Collider& collider) {
    // The three lists share their indices, so each gets its element at the same place. The index
    // is taken before colliders_ changes.
    const auto place = std::ranges::lower_bound(colliders_, collider.InstanceId(), {}, &Collider::InstanceId);
    const auto index = place - colliders_.begin();
    colliderBodies_.emplace(colliderBodies_.begin() + index);
    fixtures_.emplace(fixtures_.begin() + index);
    colliders_.insert(place, &collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    const auto place = std::ranges::find(colliders_, &collider);
    if (place == colliders_.end()) return;
    const auto index = place - colliders_.begin();
    colliderBodies_.erase(colliderBodies_.begin() + index);
    fixtures_.erase(fixtures_.begin() + index);
    colliders_.erase(place);
}

void PhysicsSystem::ForgetBodies() {
    bodyIndex_.clear();
    ++bodiesRevision_;
}

const PhysicsSystem::Entry* PhysicsSystem::EntryOver(const Object& object, KnownBody& known) const {
    return Recall(known, object, &object);
}

const PhysicsSystem::Entry* PhysicsSystem::EntryAbove(const Entry& entry) const {
    return Recall(entry.above, *entry.object, entry.object->Parent().Pointer());
}

const PhysicsSystem::Entry* PhysicsSystem::Recall(KnownBody& known, const Object& object, const Object* from) const {
    // A result of null is remembered as well. A new KnownBody has revision 0 and the count starts
    // at 1, so it is looked up at first use.
    if (known.bodies == bodiesRevision_ && !known.line.Changed(object)) return known.entry;
    known.entry = EntryOver(from);
    known.bodies = bodiesRevision_;
    known.line.Keep(object);
    return known.entry;
}

const PhysicsSystem::Entry* PhysicsSystem::EntryOver(const Object* object) const {
    if (bodyIndex_.empty()) {
        for (size_t i = 0; i < bodies_.size(); ++i) bodyIndex_.emplace(bodies_[i].object, i);
    }
    for (; object != nullptr; object = object->Parent().Pointer()) {
        // The index keeps the first entry of an object, since emplace does not replace one that is
        // there.
        if (const auto entry = bodyIndex_.find(object); entry != bodyIndex_.end()) return &bodies_[entry->second];
    }
    return nullptr;
}

RigidBody* PhysicsSystem::BodyOver(const Object* object) const {
    const Entry* entry = EntryOver(object);
    return entry != nullptr ? entry->body : nullptr;
}

void PhysicsSystem::AbsorbWrites() {
    for (Entry& entry : bodies_) {
        entry.body->motion_.AbsorbWrites(*entry.object);
        Link(entry);
    }
    // Each body has its own place in this order, so a sort would leave an ordered list as it is.
    const auto order = [](const Entry& entry) { return std::pair(entry.depth, entry.body->InstanceId()); };
    // Leaving an ordered list alone also keeps the caches, which a sort would make worthless by
    // moving the entries.
    if (std::ranges::is_sorted(bodies_, {}, order)) return;
    std::ranges::sort(bodies_, {}, order);
    ForgetBodies();
}

void PhysicsSystem::Link(Entry& entry) const {
    entry.depth = 0;
    entry.mover = entry.body;
    // The mover climbs only while it is kinematic. With kinematic C under kinematic B under
    // dynamic A, C gets depth 2 and mover A; if B were dynamic, the mover of C would stay B.
    for (const Entry* above = &entry; (above = EntryAbove(*above)) != nullptr;) {
        ++entry.depth;
        if (entry.mover->IsKinematic()) entry.mover = above->body;
    }
}

void PhysicsSystem::Show(float fraction) {
    for (const Entry& entry : bodies_) {
        if (entry.mover == entry.body) {
            entry.body->motion_.Show(*entry.object, fraction);
        } else {
            // A carried body takes its pose from its object. Parents come first in bodies_, so its
            // carrier has been shown by now.
            entry.body->motion_.Place(*entry.object);
        }
    }
}

void PhysicsSystem::Step() {
    AbsorbWrites();
    // The colliders' shapes are read from the scene below, so the objects must have their
    // simulated poses, not interpolated ones.
    Show(kSimulatedPose);
    movers_.clear();
    for (const Entry& entry : bodies_) {
        if (entry.mover == entry.body) movers_.push_back(&entry.body->motion_);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) Refresh(fixtures_[i], *colliders_[i], colliderBodies_[i]);
    WeighBodies(fixtures_);
    simulation_.Step(movers_, fixtures_);
    // Shown before Announce, so that whatever it calls finds the objects where the step left them.
    Show(kSimulatedPose);
    simulation_.Announce();
}

void PhysicsSystem::Refresh(Fixture& fixture, Collider& collider, KnownBody& known) const {
    const Shape shape = collider.WorldShape();
    // Must be compared before the fixture takes the new shape.
    const bool moved = shape != fixture.shape;
    fixture.collider = &collider;
    fixture.trigger = collider.IsTrigger();
    fixture.layer = collider.Self()->GetLayer();
    fixture.shape = shape;
    if (const Entry* entry = EntryOver(*collider.Self(), known)) {
        fixture.body = &entry->body->motion_;
        fixture.mover = &entry->mover->motion_;
        // This asks the body itself, not its mover: the colliders of a carried kinematic body move
        // with the carrier but do not set its inertia.
        fixture.dynamic = !entry->body->IsKinematic();
        fixture.local = shape.RelativeTo(fixture.mover->pose);
    } else {
        fixture.body = fixture.mover = nullptr;
        fixture.dynamic = false;
        fixture.local = {};
        // Most scenery never moves, and keeps the bounds of the shape that it had.
        if (moved) fixture.bounds = shape.GetBounds();
    }
}

}  // namespace engine

/*
 * Turns a collider's settings and its object's placement into a world shape, and keeps the
 * counters by which Meetings tells one overlap from the next. Enabling and disabling enter and
 * withdraw it at the PhysicsSystem. Resize and EndSession raise the counters, which Meetings
 * copies when it notes a pair and compares later. WorldShape adds rotation and position to what
 * each subclass's ScaledShape gives.
 */
#include "engine/physics/collider.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(CapsuleCollider);

void Collider::Describe(Description& description) {
    ENGINE_FIELDS(description, center_, trigger_, surface_);
}

void Collider::OnEnable() {
    World::Use<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    World::Use<PhysicsSystem>().Remove(*this);
    EndSession();
}

void Collider::OnDestroy() {
    World::Use<PhysicsSystem>().filter.Forget(*this);
}

// The new session makes Meetings drop what was noted under the old one, so no exit fires; the new
// revision makes the next meeting an enter.
void Collider::EndSession() {
    ++session_;
    ++revision_;
}

template <class T>
void Collider::Resize(T& measure, T value) {
    if (!IsFinite(Vec3(value))) return LogWarning("{}: refused a collider size that is not finite", Self()->Path());
    // Setting the same value again leaves the revision alone, so overlaps go on as stays.
    if (std::exchange(measure, value) != value) ++revision_;
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) EndSession();
}

void Collider::SetCenter(Vec3 center) {
    Resize(center_, center);
}

void Collider::SetSurface(const Surface& surface) {
    if (!IsFinite({surface.friction, surface.bounce, 0})) {
        return LogWarning("{}: refused a surface that is not finite", Self()->Path());
    }
    surface_ = surface;
}

Ref<RigidBody> Collider::Body() const {
    if (IsLive()) return World::Use<PhysicsSystem>().BodyOver(Self().Pointer());
    return Self()->GetInParent<RigidBody>();
}

Shape Collider::WorldShape() const {
    const Object& object = *Self();
    Shape shape = ScaledShape(glm::abs(object.Scale()));
    shape.rotation = object.Rotation();
    // The centre takes the signed scale, the size its absolute value: at scale -2 a centre at 1
    // lands at -2, on the mirrored side, while the shape is twice as large.
    shape.center = object.Position() + shape.rotation * (center_ * object.Scale());
    return shape;
}

const std::vector<Ref<ContactListener>>& Collider::Listeners() {
    // A change elsewhere leaves the line to this object as it was.
    if (!listenersLine_.Changed(*Self())) return listeners_;
    listeners_.clear();
    AddListenersOn(*Self());
    // A body on this same object is skipped, or its listeners would hear each event twice.
    if (const Ref<RigidBody> body = Body(); body && body->Self() != Self()) AddListenersOn(*body->Self());
    listenersLine_.Keep(*Self());
    return listeners_;
}

void Collider::AddListenersOn(const Object& object) {
    for (const auto& component : object.OwnedComponents()) {
        if (auto* listener = TrackedCast<ContactListener>(component.get())) {
            listeners_.emplace_back(listener, component->GetLifetime());
        }
    }
}

void BoxCollider::Describe(Description& description) {
    Collider::Describe(description);
    ENGINE_FIELDS(description, size_);
}

void BoxCollider::SetSize(Vec3 size) {
    Resize(size_, size);
}

Shape BoxCollider::ScaledShape(Vec3 scale) const {
    return {.halfCore = glm::abs(size_) * scale * 0.5f, .isBox = true};
}

void SphereCollider::Describe(Description& description) {
    Collider::Describe(description);
    ENGINE_FIELDS(description, radius_);
}

void SphereCollider::SetRadius(float radius) {
    Resize(radius_, radius);
}

void SphereCollider::SweepRadius(float radius) {
    if (!std::isfinite(radius)) return LogWarning("{}: refused a collider size that is not finite", Self()->Path());
    // Unlike in Resize, the revision stays, so what still overlaps does not enter again.
    radius_ = radius;
}

Shape SphereCollider::ScaledShape(Vec3 scale) const {
    return {.radius = std::abs(radius_) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Description& description) {
    Collider::Describe(description);
    ENGINE_FIELDS(description, radius_, height_);
}

void CapsuleCollider::SetRadius(float radius) {
    Resize(radius_, radius);
}

void CapsuleCollider::SetHeight(float height) {
    Resize(height_, height);
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
    const float radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // At scale 1, height 2 and radius 0.5 leave a half core of 0.5. A height below twice the
    // radius leaves 0, which makes a sphere.
    return {.halfCore = {0, std::max(height_ * scale.y * 0.5f - radius, 0.0f), 0}, .radius = radius};
}

}  // namespace engine

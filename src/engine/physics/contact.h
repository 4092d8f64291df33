#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Object;

/// Two solids touching, as one of them sees it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Ref<Object> otherObject;  ///< The object of the other's body if it has one, else of its collider.
    Vec3 point{};
    Vec3 normal{};            ///< Away from the other.
    Vec3 relativeVelocity{};  ///< The other's less its own, before the bounce.
};

/// A component that derives from this hears, after each step, of the colliders on its object and of those that belong
/// to a body on its object. It hears even while it is disabled.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Ref<Collider> other) {}
    virtual void OnTriggerStay(Ref<Collider> other) {}
    virtual void OnTriggerExit(Ref<Collider> other) {}
    virtual void OnContactEnter(const Contact& contact) {}
    virtual void OnContactStay(const Contact& contact) {}
    virtual void OnContactExit(const Contact& contact) {}
};

}  // namespace engine

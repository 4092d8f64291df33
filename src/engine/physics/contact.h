#pragma once

#include <cstdint>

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
/// to a body on its object. It hears even while it is disabled. A handler that it leaves as it is here does nothing,
/// and says so the first time it is called: the listener is then told no more of that kind of event, which spares a
/// match the many stays that hardly any listener hears.
class ContactListener {
public:
    enum class Heard : uint8_t { TriggerEnter, TriggerStay, TriggerExit, ContactEnter, ContactStay, ContactExit };

    virtual ~ContactListener() = default;

    /// Whether calling its handler of such an event may do anything.
    bool Hears(Heard event) const { return (unheard_ & Bit(event)) == 0; }

    /// Whether it hears of what overlaps the given collider of its own as a trigger: by default of everything, so
    /// that a solid of its own that another's trigger reaches counts too. One that has a trigger beside its solid
    /// may want to hear only of what enters and leaves that trigger.
    virtual bool HearsTriggersOf(const Collider& own) { return true; }

    virtual void OnTriggerEnter(Ref<Collider> other) { Ignores(Heard::TriggerEnter); }
    virtual void OnTriggerStay(Ref<Collider> other) { Ignores(Heard::TriggerStay); }
    virtual void OnTriggerExit(Ref<Collider> other) { Ignores(Heard::TriggerExit); }
    virtual void OnContactEnter(const Contact& contact) { Ignores(Heard::ContactEnter); }
    virtual void OnContactStay(const Contact& contact) { Ignores(Heard::ContactStay); }
    virtual void OnContactExit(const Contact& contact) { Ignores(Heard::ContactExit); }

private:
    static constexpr uint8_t Bit(Heard event) { return uint8_t(1u << static_cast<unsigned>(event)); }
    void Ignores(Heard event) { unheard_ |= Bit(event); }

    uint8_t unheard_ = 0;
};

}  // namespace engine

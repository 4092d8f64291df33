#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"

namespace strivix {

/// Passes on its object's solid contacts.
class CollisionBroadcast final : public Component, public ContactListener {
public:
    using BroadcastCollsion = Event<Ref<Collider> /*source*/, const Contact& /*otherCollision*/>;

    BroadcastCollsion OnCollision_Enter;
    BroadcastCollsion OnCollision_Exit;

    /// Switches the object's first collider on or off.
    void SetCollision(bool enabled);

private:
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
};

}  // namespace strivix

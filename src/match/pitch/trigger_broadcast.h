#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"

namespace strivix {

/// Passes on whatever enters its object's trigger.
class TriggerBroadcast final : public Component, public ContactListener {
public:
    using BroadcastTrigger = Event<Ref<Collider> /*source*/, Ref<Collider> /*other*/>;

    BroadcastTrigger OnTrigger_Enter;

    /// Switches the object's first collider on or off.
    void SetTrigger(bool enabled);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace strivix

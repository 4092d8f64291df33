/*
 * Turns an object's trigger callback into an event that names the object's own collider first and
 * the visitor's second.
 */
#include "match/pitch/trigger_broadcast.h"

#include "engine/physics/collider.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(TriggerBroadcast);

void TriggerBroadcast::SetTrigger(bool enabled) {
    Self()->Get<Collider>()->SetEnabled(enabled);
}

void TriggerBroadcast::OnTriggerEnter(Ref<Collider> other) {
    OnTrigger_Enter.Raise(Self()->Get<Collider>(), other);
}

}  // namespace strivix

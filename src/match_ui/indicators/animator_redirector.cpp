/*
 * Hands a TriggerShoot call made on this object to the target character, and drops it when no
 * target is set.
 */
#include "match_ui/indicators/animator_redirector.h"

#include "engine/scene/description.h"
#include "players/player_base.h"

namespace strivix {

ENGINE_COMPONENT(AnimatorRedirector);

void AnimatorRedirector::Describe(Description& description) {
    ENGINE_FIELDS(description, target);
    ENGINE_METHOD(description, TriggerShoot);
}

void AnimatorRedirector::TriggerShoot() {
    if (target) target->TriggerShoot();
}

}  // namespace strivix

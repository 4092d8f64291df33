/*
 * Waits for the match to have its player, then creates one ObjectFollower shadow per character,
 * picking the template by side. The list of shadows also serves as the lookup from a character to
 * its shadow.
 */
#include "match_ui/indicators/players_shadows_instancer.h"

#include "app/utilities/list_helpers.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/game_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "players/player_controller_v3.h"

namespace strivix {

ENGINE_COMPONENT(PlayersShadowsInstancer);

void PlayersShadowsInstancer::Describe(Description& description) {
    ENGINE_FIELDS(description, playerShadowFollower, rivalShadowFollower);
}

Routine PlayersShadowsInstancer::CastShadows() {
    while (!GameController::instance || !GameController::instance->player) co_await NextFrame();
    // One that is off now, such as a teammate waiting for its turn, has its shadow ready for when it comes on.
    for (const Ref<PlayerBase>& brain : Scenes::FindAll<PlayerBase>(Search::All)) {
        const Ref<Object> character = brain->Self();
        // An object found through two PlayerBase components still gets a single shadow, as the
        // first one is already in the list.
        if (ShadowOf(character)) continue;
        // A character with a PlayerControllerV3 belongs to the user's side; the others get the
        // rival's shadow.
        const bool isOwn = bool(character->Get<PlayerControllerV3>());
        _shadows.push_back(Instantiate<ObjectFollower>(isOwn ? playerShadowFollower : rivalShadowFollower, Self()));
        _shadows.back()->SetFollowerObject(character);
    }
}

// Null when no shadow follows the character.
Ref<ObjectFollower> PlayersShadowsInstancer::ShadowOf(Ref<Object> character) const {
    const auto found = std::ranges::find(_shadows, character,
                                         [](const Ref<ObjectFollower>& shadow) { return shadow->FollowedObject(); });
    return found == _shadows.end() ? nullptr : *found;
}

void PlayersShadowsInstancer::RemoveShadowsFrom(Ref<Object> target) {
    // The shadow is only switched off and stays in `_shadows`, so ShadowOf still finds it.
    if (const Ref<ObjectFollower> shadow = ShadowOf(target)) shadow->Self()->SetActive(false);
}

}  // namespace strivix

/*
 * Once the match has its player, collects the user's team, places the markers under it and, if
 * outlines are on, colours both sides. The team list made at the start decides everything after:
 * who gets a teammate's marker when control changes, and which outline material a character wears.
 */
#include "match_ui/indicators/team_indicators.h"

#include "app/ui/widgets/tween_animation.h"
#include "app/utilities/list_helpers.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/game_controller.h"
#include "match_ui/indicators/character_outline.h"
#include "match_ui/indicators/object_follower.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_play_events.h"
#include "players/player_controller_v3.h"

namespace strivix {

ENGINE_COMPONENT(TeamIndicators);

void TeamIndicators::Describe(Description& description) {
    ENGINE_FIELDS(description, playerFollower, allyFollowers, outline, playerTeamOutlineMaterial,
                  enemyTeamOutlineMaterial);
    ENGINE_METHOD(description, PrepareOutline);
}

Routine TeamIndicators::MarkTeams() {
    while (!GameController::instance || !GameController::instance->player) co_await NextFrame();
    const Ref<GameController> match = GameController::instance;
    match->teamIndicators = this;
    playersInYourTeam = {match->player->Self()};
    for (const Ref<AllyBehaviour>& ally : Scenes::FindAll<AllyBehaviour>()) {
        const Ref<Object> character = ally->Self();
        // Only allies with a PlayerControllerV3 are on the user's team. The player is in the list
        // already and must not enter it twice.
        if (character->Get<PlayerControllerV3>() && !Contains(playersInYourTeam, character))
            playersInYourTeam.push_back(character);
    }
    NewPlayerActive(match->player);
    if (!outline) co_return;
    PrepareOutline();
    GamePlayEvents::startGame.Add(this, &TeamIndicators::PrepareOutline);  // For the clothes that arrive later.
}

// Runs again whenever control passes on: the character controlled before then counts as a
// teammate. With three ally markers and one teammate, the first marker follows it and the other
// two are switched off; teammates beyond the number of markers get none.
void TeamIndicators::NewPlayerActive(Ref<PlayerControllerV3> player) {
    playerFollower->SetFollowerObject(player->Self());
    for (const Ref<TweenAnimation>& pulse : playerFollower->Self()->GetAllInChildren<TweenAnimation>()) pulse->Replay();
    std::vector<Ref<Object>> teammates = playersInYourTeam;
    // Characters that no longer exist are dropped too, so they use up no marker.
    std::erase_if(teammates, [&](const Ref<Object>& character) { return !character || character == player->Self(); });
    for (size_t i = 0; i < allyFollowers.size(); ++i) {
        allyFollowers[i]->Self()->SetActive(i < teammates.size());
        if (i < teammates.size()) allyFollowers[i]->SetFollowerObject(teammates[i]);
    }
}

// Needs the list from MarkTeams, since a character not in it is taken for an enemy. Repeating it
// is harmless to the setup: GetOrAdd reuses the component, and SetOutline reaches parts that have
// arrived since.
void TeamIndicators::PrepareOutline() {
    if (!playerTeamOutlineMaterial || !enemyTeamOutlineMaterial) return;
    for (const Ref<PlayerBase>& character : Scenes::FindAll<PlayerBase>()) {
        const bool isOwn = Contains(playersInYourTeam, character->Self());
        character->Self()->GetOrAdd<CharacterOutline>()->SetOutline(isOwn ? playerTeamOutlineMaterial
                                                                          : enemyTeamOutlineMaterial);
    }
}

/// The user's side, and the rival's teammates, lose theirs; the computer opponent keeps its own.
void TeamIndicators::DisableOutline() {
    const Ref<GameController> match = GameController::instance;
    // Null without a match or a computer opponent, and then every outline found is removed.
    const Ref<Object> opponent = match && match->ai ? match->ai->Self() : nullptr;
    for (const Ref<CharacterOutline>& worn : Scenes::FindAll<CharacterOutline>()) {
        if (worn->Self() != opponent) worn->DisableOutline();
    }
}

}  // namespace strivix

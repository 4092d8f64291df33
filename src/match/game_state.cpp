/*
 * Gathers what the characters and the ball report about themselves into one record and serialises
 * it, with both overloads going through Snapshot.
 */
#include "match/game_state.h"

#include "players/ai/ally_behaviour.h"

namespace strivix {
namespace {

std::string Snapshot(Ref<PlayerBase> player, Ref<PlayerBase> ai, const std::vector<Ref<AllyBehaviour>>& allies,
                     Ref<BallControllerV2> ball) {
    if (!player || !ai || !ball) return {};
    // The values follow the members' declaration order; the ally list starts empty and is appended
    // to below.
    GameState state{player->getCurrentState(), ai->getCurrentState(), {}, ball->getCurrentState()};
    for (const Ref<AllyBehaviour>& ally : allies) state.alliesState.push_back(ally->getCurrentState());
    return ToJsonText(state);
}

}  // namespace

std::string GameState::getCurrentState(Ref<PlayerBase> player, Ref<PlayerBase> ai, Ref<BallControllerV2> ball) {
    return Snapshot(player, ai, {}, ball);
}

std::string GameState::getCurrentState(Ref<PlayerBase> player, Ref<PlayerBase> ai,
                                       const std::vector<Ref<AllyBehaviour>>& allies, Ref<BallControllerV2> ball) {
    // Without this test an empty list would still give a report, as the shorter overload does.
    return allies.empty() ? std::string() : Snapshot(player, ai, allies, ball);
}

}  // namespace strivix

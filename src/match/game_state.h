#pragma once

#include "match/ball/ball_controller_v2.h"
#include "players/player_current_state.h"

namespace strivix {

class AllyBehaviour;

/// A match as crash reports describe it.
struct GameState {
    PlayerCurrentState playerState;
    PlayerCurrentState aiState;
    std::vector<PlayerCurrentState> alliesState;
    BallState ballState;
    int remainingTime = 0;  ///< Never filled.
    ENGINE_RECORD(playerState, aiState, alliesState, ballState, remainingTime)

    /// As JSON; empty if anybody is missing.
    static std::string getCurrentState(Ref<PlayerBase> player, Ref<PlayerBase> ai, Ref<BallControllerV2> ball);
    /// Empty without allies, too.
    static std::string getCurrentState(Ref<PlayerBase> player, Ref<PlayerBase> ai,
                                       const std::vector<Ref<AllyBehaviour>>& allies, Ref<BallControllerV2> ball);
};

}  // namespace strivix

#pragma once

#include "players/game_play_events.h"

namespace strivix {

/// The ball of an online match.
class NetworkBall : public Component {
public:
    // PENDING
    GameplayEventTwoBoolean onShoot;  ///< (normalShoot, isPlayer)
    GameplayEvent onResetVFX;
};

}  // namespace strivix

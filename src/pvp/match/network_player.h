#pragma once

#include "players/game_play_events.h"

namespace strivix {

/// A character of an online match. Its events are those of PlayerBase.
class NetworkPlayer : public Component {
public:
    // PENDING
    CharacterStateEvent onPlayerStateChanged;
    GameplayEventBoolean onDashStarted, onDashEnded, onShootPerformed, onStunStarted;
    GameplayEvent onRecovery, onStunEnded, onPowerBoosterStared, onPowerBoosterEnded;
    GameplayEvent onShieldActivated, onShieldDeactivated, onGoalkeeperActivated, onResetVFX;
};

}  // namespace strivix

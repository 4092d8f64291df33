#pragma once

#include "avatar/net_avatar_config.h"
#include "players/game_play_events.h"

namespace strivix {

/// A character of an online match. Its events are those of PlayerBase.
class NetworkPlayer : public Component {
public:
    // PENDING
    bool IsLocalPlayer() const { return false; }
    void QueryRPC_SetAvatar(const netAvatarConfig& config) {}
    std::string getDebugTag() const { return {}; }

    CharacterStateEvent onPlayerStateChanged;
    GameplayEventBoolean onDashStarted, onDashEnded, onShootPerformed, onStunStarted;
    GameplayEvent onRecovery, onStunEnded, onPowerBoosterStared, onPowerBoosterEnded;
    GameplayEvent onShieldActivated, onShieldDeactivated, onGoalkeeperActivated, onResetVFX;
};

}  // namespace strivix

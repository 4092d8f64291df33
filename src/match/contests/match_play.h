#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class GameController;

/// What happens while the ball is in play.
class MatchPlay final : public Tracked {
public:
    explicit MatchPlay(GameController& game);

    void ListenToEvents();
    void DisableEvents();
    void ListenToPlayerAllies();
    void OnPlayReset(bool shouldPerfromSwitch);
    void ResetShotCount();
    void ProcessPlayerPass();
    bool CanPlayerPerformPowerup(PowerupType powerupType);
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class GameController;

/// Grants or ignores the two leaders' requests for powerups and boosts.
class PowerupGate final : public Tracked {
public:
    explicit PowerupGate(GameController& match) : match(match) {}

    bool CanPlayerPerformPowerup(PowerupType powerupType) const;

    /// The teleport, which swaps the two.
    void Player_activatePowerup();
    void Player_activateShieldPowerup();
    void Player_activateGoalkeeperPowerup();
    void Ai_activateShieldPowerup();
    void Ai_activateGoalkeeperPowerup();
    void ApplyPlayerBoost(bool obj, bool completed);

private:
    bool AreBothFreeToTeleport() const;

    GameController& match;
};

}  // namespace strivix

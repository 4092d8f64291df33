#pragma once

#include "players/powerups/powerup.h"

namespace strivix {

/// It has no effect of its own: whatever would knock its character down asks whether it is active.
class ShieldPowerup final : public Powerup {
public:
    ShieldPowerup() : Powerup(PowerupType::SHIELD) {}

private:
    void OnDeactivate() override;
};

}  // namespace strivix

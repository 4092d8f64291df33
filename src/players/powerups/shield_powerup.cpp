/*
 * Logs the end of a shield, whose timing comes entirely from the base class.
 */
#include "players/powerups/shield_powerup.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(ShieldPowerup);

void ShieldPowerup::OnDeactivate() {
    XDebug::Log("Shield powerup deactivated..", Mask::Game);
}

}  // namespace strivix

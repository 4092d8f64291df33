#pragma once

#include "engine/core/enum.h"

namespace strivix {
inline namespace GamePlayEnums {

/// `POWER_BOOSTER_REST` is entered only by the earlier characters. `CELEBRATING` also covers the lose animation.
ENGINE_ENUM(PlayerState, IDLE, RUNNING, DRIBBLING, SHOOTING, IDLE_WITH_BALL, STUN, DASH, POWER_BOOSTER_REST,
            POWER_BOOSTER_REST_WITH_BALL, POWER_BOOSTER_REST_WITHOUT_BALL, CELEBRATING, BLOCK, POWERUP, TACKLE, PASS)

ENGINE_ENUM(ShotType, NormalShot, PowerShot, SuperShot)

/// `Dash` is a tap on the dash button, which tackles; `PowerDash` is a hold, which dashes.
ENGINE_ENUM(ButtonType, Dash, Boost, TPower, SPower, GPower, PowerDash, Pass, Switch)

/// What a computer character is busy with, beside its PlayerState.
ENGINE_ENUM(AlertState, NONE, ALERT_MOVING_AWAY, MOVE_TO_INNER_GOAL, BOOST)

}  // namespace GamePlayEnums

ENGINE_ENUM(PowerupType, TELEPORT, SHIELD, GOALKEEPER)

}  // namespace strivix

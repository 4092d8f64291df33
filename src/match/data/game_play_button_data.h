#pragma once

#include "app/common.h"

namespace strivix {

/// The tuning of the action buttons. Durations are in seconds.
struct GamePlayButtonData {
    float powerShootDuration = 0;  ///< How long to hold for a power shot.
    float superShootDuration = 0;
    float dashCoolDownDuration = 0;
    float powerDashRechargeDuration = 0;
    float tackleCoolDownDuration = 0;
    float powerupRechargeDuration = 0;
    float boosterCoolDownDuration = 0;
    float boosterCoolDownDurationOnEmpty = 0;
    float boosterUtilizationSpeed = 0;
    float boosterRecoverySpeed = 0;
    float passRecoveryTime = 0;
    float switchRecoveryTime = 0;
    Color powerShootColor{};
    Color superShootColor{};
    ENGINE_RECORD(powerShootDuration, superShootDuration, dashCoolDownDuration, powerDashRechargeDuration,
                  tackleCoolDownDuration, powerupRechargeDuration, boosterCoolDownDuration,
                  boosterCoolDownDurationOnEmpty, boosterUtilizationSpeed, boosterRecoverySpeed, passRecoveryTime,
                  switchRecoveryTime, powerShootColor, superShootColor)

    /// Copies all but the recovery times of pass and switch.
    void CopyDataFrom(GamePlayButtonData other) {
        other.passRecoveryTime = passRecoveryTime;
        other.switchRecoveryTime = switchRecoveryTime;
        *this = other;
    }
};

}  // namespace strivix

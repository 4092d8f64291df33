#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

/// The tuning of a character. Lengths are in metres, times in seconds and angles in degrees.
struct PlayerData {
    virtual ~PlayerData() = default;  // A computer character asks whether its tuning is an AIData.

    float velocityWithBall = 0;
    float velocityWithoutBall = 0;
    float accelaration = 0;
    float deaccelaration = 0;
    float rotationSpeedWithBall = 0;
    float rotationSpeedWithoutBall = 0;
    float normalShootSpeed = 0;
    float normalShootAngle = 0;  ///< Of elevation.
    float powerShootSpeed = 0;
    float powerShootAngle = 0;
    float boostSpeedMultiplier = 0;
    float dashRange = 0;
    bool shouldFollowSuccessfulDash = true;
    float maximumAngleForCharacterToPerformSuccessfulDash = 15;
    float recoveryTimeAfterBoostComplete = 2;
    float stunTime = 0;
    float dashStunTime = 0;
    Ease DashMotionEase = Ease::Unset;
    float autoAssistActivationDistance = 1.5f;
    float autoAssistAngle = 60;
    float idleTimeToMakeAlliesFollowTheBall = 0.3f;
    float passCallibrationFactor = 1.5f;
    float assistedShootAngle = 30;
    ENGINE_RECORD(velocityWithBall, velocityWithoutBall, accelaration, deaccelaration, rotationSpeedWithBall,
                  rotationSpeedWithoutBall, normalShootSpeed, normalShootAngle, powerShootSpeed, powerShootAngle,
                  boostSpeedMultiplier, dashRange, shouldFollowSuccessfulDash,
                  maximumAngleForCharacterToPerformSuccessfulDash, recoveryTimeAfterBoostComplete, stunTime,
                  dashStunTime, DashMotionEase, autoAssistActivationDistance, autoAssistAngle,
                  idleTimeToMakeAlliesFollowTheBall, passCallibrationFactor, assistedShootAngle)

    /// Copies all but the two values of the shot assist.
    void UpdateData(PlayerData other) {
        other.autoAssistActivationDistance = autoAssistActivationDistance;
        other.autoAssistAngle = autoAssistAngle;
        *this = other;
    }
};

}  // namespace strivix

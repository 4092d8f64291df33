/*
 * Holds the numbers that tune one computer character, on top of those it inherits from PlayerData.
 * It decides nothing itself: the match reads the fields, and SetNewAI gives a new opponent the set
 * stored in the level's mainAI. UpdateData overwrites one set with another while keeping the
 * receiver's shot assist.
 */
#pragma once

#include "match/data/player_data.h"

namespace strivix {

/// The tuning of a computer character.
struct AIData : PlayerData {
    int aiLevel = 1;  ///< The difficulty that its decisions are weighted by.
    // Many of the times and distances from here on default to 0, so a set that is built without
    // naming them carries zeros, not a typical value.
    float BeginResponseTime = 0;
    float PlayerDetectionRadius = 2;
    float restTimeAfterShoot = 1;
    float distanceWithPlayerForThresholdForNormalShoot = 0;
    float distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot = 0;
    float minimumDistanceRequiredToActivateSpeedBooster = 0;
    float timeThresholdForAIWithoutBall = 0;
    float timeThresholdForAIWithBall = 0;
    float boostTime = 0;
    // Reaches the user's side too: GiveControl passes the opponent's value to
    // SetNavmeshInfluenceArea of the user's new character.
    float aiDefenseInfluenceRadius = 0;
    float DistanceThresholdBetweenOpponentAndAIForAttack = 0;
    float MinimumTimeToAttackIfOpponentDoesNotAcquireBall = 0;
    float MinimumTimeToAttackIfOpponentAcquiresBallAndDoesnotAttack = 0;
    float defencePositionUpdateInterval = 2;
    float maxDodgeAngleBetweenPlayerAndAI = 120;
    float DodgeDistance = 0;
    float maximumDistanceRequiredByAIToActivateParallelAttackMode = 10;
    float parallelAttackTime = 6;
    float powerupUsageInterval = 10;
    float AIEnhancePercentage = 10;  ///< Gained each time that the user takes the ball from it.
    float minimumDistanceRequiredToTriggerTeleport = 3;
    float timeIntervalForAllyToCheckForBall = 1;
    float aiAsAllyRandomMovementRadius = 1;
    ENGINE_DERIVED_RECORD(PlayerData, aiLevel, BeginResponseTime, PlayerDetectionRadius, restTimeAfterShoot,
                          distanceWithPlayerForThresholdForNormalShoot,
                          distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot,
                          minimumDistanceRequiredToActivateSpeedBooster, timeThresholdForAIWithoutBall,
                          timeThresholdForAIWithBall, boostTime, aiDefenseInfluenceRadius,
                          DistanceThresholdBetweenOpponentAndAIForAttack,
                          MinimumTimeToAttackIfOpponentDoesNotAcquireBall,
                          MinimumTimeToAttackIfOpponentAcquiresBallAndDoesnotAttack, defencePositionUpdateInterval,
                          maxDodgeAngleBetweenPlayerAndAI, DodgeDistance,
                          maximumDistanceRequiredByAIToActivateParallelAttackMode, parallelAttackTime,
                          powerupUsageInterval, AIEnhancePercentage, minimumDistanceRequiredToTriggerTeleport,
                          timeIntervalForAllyToCheckForBall, aiAsAllyRandomMovementRadius)

    using PlayerData::UpdateData;
    /// Copies all but the two values of the shot assist.
    void UpdateData(AIData other) {
        // The parameter is a copy, so the caller's data stays untouched. The receiver's two values
        // are written into it first and survive the assignment: with an autoAssistAngle of 30 here
        // and 45 in the argument, the result has 30 and the argument's value in the other fields.
        other.autoAssistActivationDistance = autoAssistActivationDistance;
        other.autoAssistAngle = autoAssistAngle;
        *this = other;
    }
};

}  // namespace strivix

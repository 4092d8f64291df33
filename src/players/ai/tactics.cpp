// What a computer character watches for between the director's decisions.

#include "app/utilities/x_debug.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

// The user's distance from the goal that it defends.
constexpr float kDangerDistance = 12;
// Within this distance the user counts as having reached the goal, and the watch pauses after
// acting.
constexpr float kAtTheGoal = 1;
constexpr float kGoalWatchPause = 3;  ///< Seconds.
constexpr float kLeastPowerupGap = 1;

// Running beside the carrier.
constexpr float kLeastStartingGap = 0.2f;
// Takes over from kLeastStartingGap after the first pass of the loop in processParallelAttack.
constexpr float kCaughtUpGap = 1;
constexpr float kSideStep = 1.3f;
constexpr float kReplanSeconds = 0.2f;

}  // namespace

// ---- Attack

void AIBehaviourV3::ActivateAttackMode() {
    ChaseBall();
    // EnableAIForWithoutBallCheck starts a check only when the handle is empty, so the old check
    // has to be dropped first.
    StopWithoutBallCheckRoutine();
    EnableAIForWithoutBallCheck();
}

/// A check that has run its course stays finished until it is forgotten.
void AIBehaviourV3::EnableAIForWithoutBallCheck() {
    if (!withoutBallCheckRoutine) withoutBallCheckRoutine = StartRoutine(checkForAIWithoutBall());
}

// A single check, not a loop. It looks at the ball before and after the wait, so a ball won and
// lost again in between still counts as time without it.
Routine AIBehaviourV3::checkForAIWithoutBall() {
    if (HasBall()) co_return;
    // A stun and a dash both switch the foot off and restore it when they end, so switching it on
    // here would cut across them.
    if (!IsStunned() && !IsPerformingDash()) SetFootEnabled(true);
    if (IsBoosterApplied() || IsTackling() || IsPerformingDash()) co_return;
    co_await Seconds(aiData()->timeThresholdForAIWithoutBall);
    if (!HasBall()) onAIWithoutBallForLongTime.Raise();
}

// ---- Defence

void AIBehaviourV3::ActivateDefenceMode() {
    // With no carrier there is nobody to defend against, so the character goes for the ball
    // instead.
    if (!Ball() || !ball->IsAcquired()) return ActivateAttackMode();
    if (!currentLevelStructure) return XDebug::LogError("Current Level structure null..", Mask::AI);
    SetTarget(currentLevelStructure->getNearestGeneralNodeFromGoalInDefenseLine(currentDefendingGoal));
    Forget(checkWhileDefenseIfBallIsAquired);
    checkWhileDefenseIfBallIsAquired = StartRoutine(checkForBallAcquire());
}

// Defence mode starts this with the ball already acquired, so the first loop normally passes at
// once and the real wait is checkForPlayerAttackWithBall. Either way it ends in attack, unless
// this character has won the ball by then.
Routine AIBehaviourV3::checkForBallAcquire() {
    XDebug::Log("[AI]: AI is going in defence mode and now checking for ball acquire status..", Mask::AI);
    const float deadline = Time::Now() + aiData()->MinimumTimeToAttackIfOpponentDoesNotAcquireBall;
    while (!ball->IsAcquired() && Time::Now() < deadline) co_await NextFrame();

    XDebug::Log("[AI]: Either ball is acquired or time limit reached..", Mask::AI);
    // Time left on the clock means that the loop ended because the ball was acquired.
    if (Time::Now() < deadline) {
        XDebug::Log("[AI]: Ball got acquired.. now checking for opponent status..", Mask::AI);
        co_await checkForPlayerAttackWithBall();
    } else {
        XDebug::Log("[AI]: Time limit exceeded to check if ball is acquired.. Activating another mode now", Mask::AI);
    }
    if (!HasBall()) ActivateAttackMode();
}

/// Waits until the user comes close with the ball, loses it, or takes too long.
Routine AIBehaviourV3::checkForPlayerAttackWithBall() {
    XDebug::Log("[AI]: Now checking for ball in acquired state..", Mask::AI);
    // Holding the tuning here keeps it alive and its limits unchanged through the waits, even if
    // EnhanceAI swaps m_PlayerData meanwhile.
    const Shared<AIData> data = aiData();
    const float deadline = Time::Now() + data->MinimumTimeToAttackIfOpponentAcquiresBallAndDoesnotAttack;
    // Measured along x alone, so a user far off to the side but level with this character counts
    // as close.
    const auto gap = [this] { return std::abs(Position().x - ball->Self()->Position().x); };
    while (gap() > data->DistanceThresholdBetweenOpponentAndAIForAttack && Time::Now() < deadline &&
           User()->HasBall()) {
        co_await NextFrame();
    }
    XDebug::Log("[AI]: No matter what.. AI attacking now", Mask::AI);
}

// ---- The goal watch

Routine AIBehaviourV3::checkForPlayerPositionForGoal() {
    // Looks every frame until the user is within kAtTheGoal, and then rests for kGoalWatchPause.
    // At a distance of 8 only the first power-up check applies; at 0.5 both do.
    while (currentDefendingGoal) {
        co_await NextFrame();
        const float distance = glm::distance(User()->Position(), currentDefendingGoal->Position());
        if (distance <= kDangerDistance && MayDefendWithPowerup()) DefendWithPowerup();
        if (distance > kAtTheGoal) continue;
        // Asked afresh, because DefendWithPowerup may just have changed the answer.
        if (MayDefendWithPowerup()) {
            TeleportTheUser();
            timeSinceLastPowerupUse = Time::Now();
        }
        co_await Seconds(kGoalWatchPause);
    }
}

bool AIBehaviourV3::MayDefendWithPowerup() {
    return User()->HasBall() && distanceFromPlayer() > kLeastPowerupGap && canPerformAnyPowerup();
}

void AIBehaviourV3::DefendWithPowerup() {
    const float gap = distanceFromPlayer();
    XDebug::Log(Format("<color=cyan>Checking for TELEPORT. Distance from player is {0} and is AI winning? {1}</color>",
                       gap, IsAIWinning()),
                Mask::AI);
    // A draw is not winning, so at 1-1 a wide gap brings the teleport. With the computer ahead, or
    // the gap small, the goalkeeper is used.
    if (gap > aiData()->minimumDistanceRequiredToTriggerTeleport && !IsAIWinning()) return TeleportTheUser();
    ActivatePowerup(PowerupType::GOALKEEPER, true);
}

/// The match hears only the user's requests for a teleport, so it asks in the user's name.
void AIBehaviourV3::TeleportTheUser() {
    User()->ActivatePowerup(PowerupType::TELEPORT, false);
}

// ---- The parallel attack

void AIBehaviourV3::ActivateParallelAttack(Ref<PlayerBase> carrier, Ref<Object> goalPost) {
    if (isParallelAttackActive() || IsPerformingDash() || IsTackling() || !hasGameStarted || !IsLive()) return;
    XDebug::Log("<color=green> Activated parallel attack </color>", Mask::AI);
    // Holds the moment of the start, not a duration. It is set before the routine begins because
    // the loop's time limit is measured from it.
    parallelAttackTimeElapsed = Time::Now();
    parallelAttackProcess = StartRoutine(processParallelAttack(carrier, goalPost));
}

Routine AIBehaviourV3::processParallelAttack(Ref<PlayerBase> carrier, Ref<Object> goalPost) {
    const float seconds = aiData()->parallelAttackTime;
    // The first pass needs a gap above 0.2 and later ones a gap above 1. Starting 0.6 away, the
    // character is given one target, waits 0.2 seconds and then stops, since 0.6 is not above 1.
    for (float leastGap = kLeastStartingGap;
         carrier->HasBall() && distanceFromPlayer() > leastGap && getParallelAttackElapsedTime() < seconds;
         leastGap = kCaughtUpGap) {
        SetTarget(currentLevelStructure->getNearestGeneralNode(getBestPredictedPositionOfPlayer(carrier, goalPost)));
        co_await Seconds(kReplanSeconds);
    }
    XDebug::Log("<color=red> Parallel attack ended! </color>", Mask::AI);
    if (HasBall()) co_return;
    // However the run ended, a character still without the ball now goes straight for it, boosted.
    ChaseBall();
    ApplyBoost(true, false);
}

float AIBehaviourV3::getParallelAttackElapsedTime() const {
    return Time::Now() - parallelAttackTimeElapsed;
}

// Takes the carrier's position one second ahead at its present velocity, then steps 1.3 to
// whichever side is nearer the goal. From the origin at velocity (4, 0, 0), with its right along
// -z and the goal at (14, 0, 1), the choice is (4, 0, 1.3). A tie goes to the left.
Vec3 AIBehaviourV3::getBestPredictedPositionOfPlayer(Ref<PlayerBase> carrier, Ref<Object> goalPost) {
    const Vec3 ahead = carrier->Position() + carrier->getCurrentVelocity();
    const Vec3 aside = carrier->Self()->Right() * kSideStep;
    const Vec3 goal = goalPost->Position();
    return glm::distance(ahead + aside, goal) < glm::distance(ahead - aside, goal) ? ahead + aside : ahead - aside;
}

// ---- The difficulty boost. It goes into a copy, since other characters and later matches share the tuning.

void AIBehaviourV3::EnhanceAI(float percentage, bool enable) {
    // originalAIData doubles as the "enhanced" flag. A second enable does nothing, so boosts don't
    // pile up, and a restore without a boost does nothing either.
    if (enable == bool(originalAIData)) return;
    XDebug::Log(enable ? "<color=green>Enhanced AI!!</color>" : "<color=blue>Restored AI!!</color>", Mask::AI);
    if (!enable) {
        m_PlayerData = std::exchange(originalAIData, {});
        return;
    }
    originalAIData = aiData();
    const auto enhanced = New<AIData>(*originalAIData);
    // At 20 percent a speed of 5 becomes 6 and a wait of 2 seconds becomes 1.6. At 100 percent the
    // wait is gone.
    const float share = percentage / 100;
    enhanced->velocityWithoutBall += share * enhanced->velocityWithoutBall;
    enhanced->timeThresholdForAIWithoutBall -= share * enhanced->timeThresholdForAIWithoutBall;
    m_PlayerData = enhanced;
}

}  // namespace strivix

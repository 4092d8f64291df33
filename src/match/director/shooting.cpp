// The AI's shot, and whether it is meant to go in.

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "liveops/remote/test_ab.h"
#include "match/ball/ball_controller_v2.h"
#include "match/director/ai_director.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

// The base of the chance to score, which is then squared.
constexpr float kChanceWhenLevel = 0.5f;
constexpr float kChanceWhenBehind = 0.9f;
constexpr float kChanceWhenAhead = 0.25f;
// With the base squared, a level score at AI level 10 gives 0.5 * 0.5 * 10 * 0.1 = 0.25.
constexpr float kChancePerLevel = 0.1f;

constexpr int kClosingSeconds = 5;  ///< Of each half.
constexpr int kLeastLevelForLateGoal = 11;
constexpr int kShotsToCertainGoal = 10;

}  // namespace

bool AIDirector::processAIShoot() {
    const ShotPlan plan = CalculateShootParametersForAI();
    // The planning has already sent the AI towards the inner post, so the decision ends here
    // without a shot.
    if (plan.shouldMoveToInnerLocation) return true;
    if (DistanceToGoal(AI()) > minDistanceToGoal) return MoveTo(PowerShootNode());
    if (!plan.aim) return false;

    const bool normalOnly = match.currentLevel->levelMode == LevelMode::NormalShootOnly;
    AI()->Shoot(normalOnly ? ShotType::NormalShot : plan.targetShotType, {this, &AIDirector::RestAfterShot}, true,
                Normalized(plan.aim->Position() - AI()->Position()));
    return true;
}

/// Far from the user it has time for a power shot, and with some room it walks the ball in.
AIDirector::ShotPlan AIDirector::CalculateShootParametersForAI() {
    ShotPlan plan;
    // An AI already on its way to the inner post skips the range checks. Otherwise a middling gap
    // would send it there again in place of the shot, which is now a normal one.
    if (!AI()->IsMovingToInnerPost()) {
        const float gap = AI()->distanceFromPlayer();
        if (gap >= Tuning().distanceWithPlayerForThresholdForNormalShoot) {
            plan.targetShotType = ShotType::PowerShot;
        } else if (gap > Tuning().distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot) {
            AI()->MovePlayerToInnerGoalPost(Map().getNearestInnerGoalAreaTransform(AI()->Self()));
            return {.shouldMoveToInnerLocation = true};
        }
    }
    // The evaluation stands before the level check because it also counts the shot. In the first
    // level the aim is a dead zone node whatever it returns.
    const bool onTarget = EvaluateSuccessGoalDecision() && !IsFirstLevel();
    plan.aim = onTarget ? Map().getNearestSuccessGoalPoint(AI()->Self()) : Map().getRandomDeadZoneNode();
    return plan;
}

void AIDirector::RestAfterShot() {
    const auto resume = [this] {
        // Checked when the rest is over, not when it begins, since the goals may have been
        // switched off meanwhile.
        if (!match.areGoalsActive()) return;
        AI()->ResumeAIFollowingBallAfterShoot(match.ball->Self(), Map().getNearestLevel1Node(AI()->Self()));
    };
    GeneralUtilities::setDelay(Tuning().restTimeAfterShoot, {this, resume});
}

bool AIDirector::EvaluateSuccessGoalDecision() {
    const bool countsMisses = TestAB_ShouldApplyNewAI();
    if (countsMisses) ++totalAIShootsWithoutGoal;

    // At the close of a half it only ever catches up.
    const bool isBehind = match.currentGame->playerGoals > match.currentGame->aiGoals;
    const int timeLeft = match.gameTimer->GetTimeLeft();
    const int half = match.GetGamePlayRules()->totalGameTime / 2;
    // The clock runs down through both halves. With 120 seconds in total, 64 to 61 seconds left
    // close the first half, and 60 already belongs to the second.
    if (timeLeft > half && timeLeft < half + kClosingSeconds) return isBehind;
    if (timeLeft < kClosingSeconds) return isBehind && Tuning().aiLevel >= kLeastLevelForLateGoal;

    // The current shot was counted above, so the tenth counted one without a goal is certain,
    // unless the closing seconds have decided first.
    if (countsMisses && totalAIShootsWithoutGoal >= kShotsToCertainGoal) return true;
    return Random().Value() < ScoringChance(countsMisses);
}

float AIDirector::ScoringChance(bool countsMisses) const {
    const int lead = match.currentGame->aiGoals - match.currentGame->playerGoals;
    float base = lead == 0 ? kChanceWhenLevel : lead < 0 ? kChanceWhenBehind : kChanceWhenAhead;
    // A float, so that the division below keeps its fraction.
    const float shots = totalAIShootsWithoutGoal;
    // The bonus grows with the misses but stays below 0.5: 5 shots add 5 / 20 = 0.25. An AI that
    // is behind gets none, as its base is already 0.9.
    if (countsMisses && lead >= 0) base += shots / (2 * shots + kShotsToCertainGoal);
    // May exceed 1, which makes the goal certain. At level 20 and a level score, 5 counted shots
    // give 0.75 * 0.75 * 20 * 0.1 = 1.125.
    return base * base * Tuning().aiLevel * kChancePerLevel;
}

bool AIDirector::TestAB_ShouldApplyNewAI() {
    if (!GameController::isPvpBotMode()) return true;
    // Asked once and then kept, so the answer cannot change during this director's life.
    if (!shouldApplyNewAI) {
        shouldApplyNewAI = TestAB::GetInt("botAI", 1) != 0;
        XDebug::Log(Format("ShouldApplyNewAI ={0}", *shouldApplyNewAI), Mask::TestAB);
    }
    return *shouldApplyNewAI;
}

}  // namespace strivix

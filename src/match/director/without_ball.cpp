// How the AI tries to get the ball back.

#include "app/utilities/x_debug.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/director/ai_director.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

/// Along the pitch. Nearer than this, a defensive AI leaves its line.
constexpr float kEngageDistance = 2;
constexpr float kSureDashShare = 0.5f;  ///< Of its range.

}  // namespace

void AIDirector::ProcessAIDecisionWhenAIReachedDestinationWithoutBall() {
    XDebug::Log("AI has reached the desired desination but doesnt have the ball, checking what to do next", Mask::AI);
    if (ShouldHoldDefenceLine()) {
        XDebug::Log("AI is predicting player position in defense line", Mask::AI);
        const Ref<Object> node = Map().getNearestTransformFromTargetInDefenseLine(
            User()->Self(), OwnGoal(), Tuning().defencePositionUpdateInterval);
        if (node && node->Parent())
            XDebug::Log("AI predicted " + node->Parent()->Name() + "->" + node->Name(), Mask::AI);
        MoveTo(node);
        return;
    }
    const bool running = AI()->isParallelAttackActive();
    XDebug::Log(Format("checking if parallel attack is active {0}", running), Mask::AI);
    if (!running && !match.Play().contacts.playerAlongWall() && !User()->IsIdleWithBall()) {
        return AI()->ActivateParallelAttack(User(), OwnGoal());
    }
    AI()->StopParallelAttack();
    MoveTo(match.ball->Self());
}

/// Wherever the ball is: a free one is left to the user while the user is far away.
bool AIDirector::ShouldHoldDefenceLine() const {
    return AI()->isDefensive && match.currentLevel->levelType == LevelType::ONE_VS_ONE &&
           std::abs(AI()->Position().x - User()->Position().x) > kEngageDistance;
}

bool AIDirector::ShouldTackleUser() const {
    return match.keepAutoCaptureBallFromOpponent && AI()->distanceFromPlayer() < Tuning().dashRange &&
           User()->HasBall() && !AI()->IsTackling() && !AI()->IsPerformingDash() && AI()->IsPerformingPowerup();
}

bool AIDirector::ShouldDashAtUser() const {
    return !AI()->isParallelAttackActive() && !AI()->IsTackling() && !AI()->IsPerformingPowerup() &&
           User()->HasBall() && !isAIDashIsInlineWithGoal() && !User()->IsShieldActivated() && AI()->canPerformDash() &&
           !IsFirstLevel();
}

// ---- When its patience runs out

void AIDirector::TryDash() {
    const bool sure =
        HasOpeningWithin(Tuning().dashRange * kSureDashShare) && !User()->IsShieldActivated() && AI()->canPerformDash();
    if (!sure && !match.Play().contacts.playerAlongWall() && !AI()->isParallelAttackActive()) return RunAlongside();
    AI()->PerformDash(match.controllerManager, false, false);
}

void AIDirector::TryTackle() {
    if (!HasOpeningWithin(Tuning().dashRange) && !match.Play().contacts.playerAlongWall()) return RunAlongside();
    AI()->PerformTackle(match.controllerManager);
    if (AI()->IsTackling()) return;
    AI()->EnableAiAgentExplicitly();
    ProcessAIDecisionWhenAIReachedDestinationWithoutBall();
}

/// The ball is being carried within this range, and no wall would cut a lunge short.
bool AIDirector::HasOpeningWithin(float range) const {
    return AI()->distanceFromPlayer() < range && match.ball->IsAcquired() && !match.Play().contacts.aiAlongWall() &&
           !IsAINearToWalls();
}

void AIDirector::RunAlongside() {
    AI()->ActivateParallelAttack(User(), OwnGoal());
    AI()->ApplyBoost(true, false);
}

}  // namespace strivix

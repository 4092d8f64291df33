#include "match/director/ai_director.h"

#include "app/utilities/x_debug.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ally_behaviour.h"
#include "players/ai/decision_controller.h"
#include "players/player_controller_v3.h"

namespace strivix {

void AIDirector::Ai_onReachedDestination() {
    if (!PlaysAlone()) AI()->VerifyControl();
    if (!AI()->IsAIAlertAndMovingAway()) return DecideAfresh();
    XDebug::Log(
        fmt::format("[Game Controller]: AI was {} and reached destination away from player. Now changing course "
                    "to previous target",
                    AI()->IsDribbling() ? "dribbling" : "isle with ball"),
        Mask::Game);
}

void AIDirector::Ai_onPlayerReachedInVicinity() {
    XDebug::Log("[Game Controller]: Player detected in vicinity of AI. Taking up decision", Mask::AI);
    if (IsInGoalArea() || AI()->IsShooting() || AI()->IsPassing()) return;
    if (AI()->HasBall() && !AI()->IsShieldActivated()) return EscapeWithBall();

    if (ShouldDashAtUser()) {
        AI()->PerformDash(match.controllerManager, false, false);
        if (!AI()->IsPerformingDash()) DecideAfresh();
        return;
    }
    if (AI()->HasBall()) {
        // A shielded run goes on to its end: deciding again at every pulse would never let it arrive.
        if (!AI()->IsOnItsWay()) ProcessAIDecisionWhenReachedDestinationWithBall();
        return;
    }
    // In the middle of a powerup it keeps to its course: it only tries a tackle, which waits for the powerup's end.
    if (ShouldTackleUser()) return AI()->PerformTackle(match.controllerManager);
    ProcessAIDecisionWhenAIReachedDestinationWithoutBall();
}

void AIDirector::Ai_onAIWithoutBallForLongTime() {
    if (IsFirstLevel() || AI()->IsPassing()) return;
    const bool prefersTackle = Decide({0, 1}) == 0;
    prefersTackle ? TryTackle() : TryDash();
}

void AIDirector::DecideAfresh() {
    AI()->HasBall() ? ProcessAIDecisionWhenReachedDestinationWithBall()
                    : ProcessAIDecisionWhenAIReachedDestinationWithoutBall();
}

/// The stronger the AI, the likelier the first option.
int AIDirector::Decide(const std::vector<int>& options) const {
    return match.decision->getOutput(Tuning().aiLevel, options, kMaxLevel);
}

/// Returns whether there was a node.
bool AIDirector::MoveTo(Ref<Object> node) {
    AI()->SetTarget(node);
    return bool(node);
}

// ---- The cast

Ref<AIBehaviourV3> AIDirector::AI() const {
    return match.ai;
}

Ref<PlayerControllerV3> AIDirector::User() const {
    return match.player;
}

const AIData& AIDirector::Tuning() const {
    return *AI()->aiData();
}

AI_Level_Structure& AIDirector::Map() const {
    return *match.currentAILevelStructure;
}

Ref<Object> AIDirector::TargetGoal() const {
    return Map().Goal;
}

Ref<Object> AIDirector::OwnGoal() const {
    return match.currentPlayerLevelStructure->Goal;
}

bool AIDirector::IsFirstLevel() const {
    return match.currentLevel->levelNo == 0;
}

bool AIDirector::PlaysAlone() const {
    const LevelType type = match.currentLevel->levelType;
    return type == LevelType::ONE_VS_ONE || type == LevelType::TWO_VS_ONE;
}

}  // namespace strivix

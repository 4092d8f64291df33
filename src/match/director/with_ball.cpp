// What the AI does with the ball, short of shooting.

#include "app/utilities/delays.h"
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

constexpr float kDodgeAngle = 60;  ///< Degrees off its facing.
constexpr float kDodgeClearance = 2.5f;

}  // namespace

// ---- On winning it

void AIDirector::ProcessAIBallAcquire() {
    const float gap = AI()->distanceFromPlayer();
    // Two thresholds split the gap to the user. If they were 8 and 4, a gap of 10 would let the AI
    // play unopposed, 6 would make it take the ball where it stands, and 3 would send it dodging
    // to a level 1 node.
    if (gap > Tuning().distanceWithPlayerForThresholdForNormalShoot) {
        TakeBallUnopposed();
    } else if (gap > Tuning().distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot) {
        XDebug::Log("AI distance from player is more than inner goal threshold.. processing shoot ", Mask::Game);
        TakeBallTowards(AI()->Self());  // It arrives at once, and decides then.
    } else {
        XDebug::Log("AI distance with player is very less. Aiming for other position along level 1 node ", Mask::Game);
        TakeBallTowards(Map().getNearestLevel1Node(AI()->Self()), true);
    }
    AI()->EnhanceAI(0, false);
}

void AIDirector::TakeBallUnopposed() {
    const bool inside = IsInGoalArea();
    XDebug::Log(Format("[Game Controller]: AI is inside Goal D {0}", inside), Mask::Game);
    // The ball is taken before anything else is tried, because ProcessAIPass refuses an AI that
    // does not have it.
    TakeBallTowards(AI()->Self());
    // IsAhead is false for a missing ally, so it must come before the line of sight, which reads
    // the ally's position.
    if (const auto ally = AllyNearestGoal(); !inside && IsAhead(ally) && !EvaluateLineOfSight(ally)) {
        // A refused pass, for instance to an ally within dash range, turns into a run for a
        // shooting position.
        if (!ProcessAIPass(ally)) MoveTo(PowerShootNode());
    } else if (!inside && EvaluateLineOfSight(AI())) {
        MoveTo(PowerShootNode());
    } else {
        XDebug::Log("AI processing shoot.. ", Mask::Game);
        processAIShoot();
    }
}

void AIDirector::TakeBallTowards(Ref<Object> target, bool dodge) {
    AI()->AcquireBallForDribble(match.ball->Self(), true, target, dodge);
}

void AIDirector::CheckIfAICanApplyBoostAfterAcquiringBall() {
    if (!AI()->HasBall() && IsFirstLevel()) return;
    const auto check = [this] {
        // The ball may have been lost during the delay, so possession is checked again here.
        if (!AI()->HasBall()) return;
        // A shielded AI keeps the ball and sprints, as does one without teammates.
        const bool mayPass = match.currentLevel->levelType != LevelType::ONE_VS_ONE && !AI()->IsShieldActivated();
        if (mayPass && Decide({0, 1}) == 0) {
            // The empty target lets ProcessAIPass choose the receiver. Its result is not used, so
            // a pass that finds nobody is not replaced by a sprint.
            ProcessAIPass({});
        } else {
            AI()->ApplyBoost(true, false);
        }
    };
    GeneralUtilities::setDelay(Tuning().timeThresholdForAIWithBall, {this, check});
}

// ---- On arriving with it. Each way of playing returns whether it found something to do.

void AIDirector::ProcessAIDecisionWhenReachedDestinationWithBall() {
    XDebug::Log(Format("[Game Controller]: The ai target type is {0}", AI()->getCurrentTargetType()), Mask::Game);
    // The order is the priority: the first way that returns true ends the decision. The shot is
    // the last resort, and its own result no longer matters.
    if (!PlayWithTeam() && !PlayAlone()) processAIShoot();
}

bool AIDirector::PlayWithTeam() {
    const Ref<AllyBehaviour> ally = AllyNearestGoal();
    // Without an ally the decision falls through to PlayAlone.
    if (!ally) return false;
    // An ally that is ahead with a clear line gets the ball. If the pass is refused, the AI heads
    // for a shooting position, and only when there is no such node does PlayAlone take over.
    if (IsAhead(ally) && !EvaluateLineOfSight(ally)) return ProcessAIPass(ally) || MoveTo(PowerShootNode());
    return EvaluateLineOfSight(AI()) ? MoveTo(PowerShootNode()) : processAIShoot();
}

bool AIDirector::PlayAlone() {
    // Inside the goal area the kind of node it was heading for no longer counts.
    if (IsInGoalArea()) return processAIShoot();
    switch (AI()->getCurrentTargetType()) {
        case PointFill::NodeType::POWER_SHOOT_NODES: return PlayFromPowerShootNode();
        case PointFill::NodeType::GENERAL: return AdvanceFromGeneralNode();
        default:
            XDebug::Log("[Game Controller]: AI reached a unknown node. Now shooting the ball", Mask::Game);
            return processAIShoot();
    }
}

bool AIDirector::PlayFromPowerShootNode() {
    if (AI()->IsObjectInLineWithTarget(User()->Self(), TargetGoal(), kLineOfSightAngle)) {
        XDebug::Log("[Game Controller]: Player is in line of sight for AI, finding best level 1 node now", Mask::Game);
        return MoveTo(Map().getnearestLevel1Node(AI()->Self(), true, false));
    }
    // Zero means shoot and is listed twice, so only the last of the three entries leads to a
    // dodge.
    if (Decide({0, 0, 1}) != 0) {
        XDebug::Log("[Game Controller]: AI has made decision to dodge. Finding best position between player and AI",
                    Mask::Game);
        return MoveTo(AI()->DodgeNode());
    }
    XDebug::Log("[Game Controller]: AI has made decision to shoot. Processing shoot", Mask::Game);
    return processAIShoot();
}

bool AIDirector::AdvanceFromGeneralNode() {
    XDebug::Log("[Game Controller]: AI reached a general node. Now finding the powershoot node..", Mask::Game);
    AI_Level_Structure::Nodes markers;
    // Used only when the AI plays alone: the node is then chosen with regard to the user's
    // teammates, otherwise with regard to the user.
    for (const Ref<AllyBehaviour>& ally : User()->GetAllAllies()) markers.push_back(ally->Self());
    const Ref<Object> node = PlaysAlone() ? Map().getNearestPowerShootPoint(markers, AI()->Self()) : PowerShootNode();
    return MoveTo(node ? node : GoalAreaNode());
}

// ---- When the user closes in

void AIDirector::EscapeWithBall() {
    const bool mayPass = match.currentLevel->levelType == LevelType::THREE_VS_THREE && AIBehaviourV3::isPassEnabled;
    if (!mayPass) XDebug::Log("[Game Controller]: Moving AI away from player", Mask::AI);
    // The ally is looked up only while the AI's own way to the goal is blocked. With a clear way
    // it keeps the ball.
    const Ref<AllyBehaviour> ally = mayPass && EvaluateLineOfSight(AI()) ? AllyNearestGoal() : nullptr;
    const bool isNoFurther = ally && DistanceToGoal(ally) <= DistanceToGoal(AI());
    // An ally at least as close to the goal gets the ball even with its line blocked, while one
    // farther back needs a clear line. With the AI 10 metres out, a blocked ally at 9 is passed to
    // and a blocked one at 12 is not. ProcessAIPass comes last because it starts the pass.
    if (ally && (isNoFurther || !EvaluateLineOfSight(ally)) && ProcessAIPass(ally)) return;
    ProcessAITargetPostPlayerReachedInVicinityWithoutPass();
}

void AIDirector::ProcessAITargetPostPlayerReachedInVicinityWithoutPass() {
    // An AI bound for a shooting position keeps its course, and raises no shield either.
    if (AI()->getCurrentTargetType() == PointFill::NodeType::POWER_SHOOT_NODES) return;
    const Ref<Object> ahead =
        Map().getBestDodgePositionOnGeneralNodeAtAngle(User()->Self(), AI()->Self(), kDodgeAngle, kDodgeClearance);
    // The search may find no node, and the goal area is then the way out.
    MoveTo(ahead ? ahead : GoalAreaNode());
    // Comes after the new target is set. An AI that is winning does without the shield.
    if (!AI()->IsAIWinning()) AI()->ActivatePowerup(PowerupType::SHIELD, true);
}

bool AIDirector::ProcessAIPass(Ref<AllyBehaviour> target, bool forcePass) {
    // Refusing while a shot or pass is under way keeps a second one from starting on top of it.
    // Callers take false as a sign to find something else to do.
    if (!AI()->HasBall() || AI()->IsShooting() || AI()->IsPassing()) return false;
    if (!target) target = AI()->getBestAllyPositionForPass(User(), false);
    if (!target) return false;
    // An ally within dash range is too near to be worth a pass: with a range of 3, one standing
    // 2.5 metres away is refused unless the pass is forced.
    if (!forcePass && glm::distance(target->Position(), AI()->Position()) < Tuning().dashRange) return false;
    XDebug::Log("[AI]: AI Started Performing Pass..", Mask::Game);
    match.Play().possession.Pass(AI(), target);
    return true;
}

// ---- Where to go, and to whom

Ref<Object> AIDirector::PowerShootNode() const {
    return Map().getNearestPowerShootPoint(User()->Self(), AI()->Self());
}

/// The drills' maps have no goal area, and there it sidesteps.
Ref<Object> AIDirector::GoalAreaNode() const {
    return Map().GoalNodes_Level1.empty() ? AI()->DodgeNode() : Map().getNearestLevel1Node(AI()->Self());
}

bool AIDirector::IsInGoalArea() const {
    return Map().isObjectInsideLevel1GoalBounds(AI()->Self());
}

Ref<AllyBehaviour> AIDirector::AllyNearestGoal() const {
    return AI()->getNearestAllyToGoal(TargetGoal());
}

bool AIDirector::IsAhead(Ref<AllyBehaviour> ally) const {
    // Strictly nearer, so an ally level with the AI is not ahead. A missing ally gives false,
    // which callers rely on.
    return ally && DistanceToGoal(ally) < DistanceToGoal(AI());
}

float AIDirector::DistanceToGoal(Ref<AIBehaviourV3> character) const {
    return glm::distance(character->Position(), TargetGoal()->Position());
}

}  // namespace strivix

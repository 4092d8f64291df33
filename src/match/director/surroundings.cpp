// What stands in a computer character's way.

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/navigation/nav_obstacle.h"
#include "match/director/ai_director.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/wall_boundary.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

constexpr float kOwnGoalAngle = 20;  ///< Degrees.
// Seconds.
constexpr float kUserBlocksFor = 4;
constexpr float kNodesBlockFor = 1;

void SetObstacles(const AI_Level_Structure::Nodes& nodes, bool enabled) {
    for (const Ref<Object>& node : nodes) {
        // Nodes without an obstacle are passed over.
        if (const auto obstacle = node->Get<NavObstacle>()) obstacle->SetEnabled(enabled);
    }
}

}  // namespace

bool AIDirector::EvaluateLineOfSight(Ref<AIBehaviourV3> evaluateTf) const {
    // Takes the base type, so that one test serves both the user and the user's teammates.
    const auto isInTheWay = [&](Ref<PlayerBase> rival) {
        return evaluateTf->IsObjectInLineWithTarget(rival->Self(), TargetGoal(), kLineOfSightAngle);
    };
    return IsNearWall(evaluateTf) || isInTheWay(User()) || std::ranges::any_of(User()->GetAllAllies(), isInTheWay);
}

bool AIDirector::isAIDashIsInlineWithGoal() const {
    const Vec3 from = AI()->Position();
    // Seen from the AI: with its own goal at 0 degrees, a user at 15 degrees rules the dash out,
    // and one at 25 does not.
    const bool inLine = Angle(User()->Position() - from, OwnGoal()->Position() - from) <= kOwnGoalAngle;
    XDebug::Log(inLine ? "AI is in line with player goal line.. skipping power dash"
                       : "AI is not in line with player goal line.. going ahead with power dash",
                Mask::AI);
    return inLine;
}

bool AIDirector::IsAINearToWalls() const {
    // The match rule comes first and saves the search through the walls.
    if (match.keepAutoCaptureBallFromOpponent || !IsNearWall(AI())) return false;
    XDebug::Log("[Game Controller]: AI is near to walls..", Mask::None);
    return true;
}

bool AIDirector::IsAllyNearToWall(Ref<AllyBehaviour> _ally) const {
    if (!IsNearWall(_ally)) return false;
    XDebug::Log("[Game Controller]: Ally is near to walls..", Mask::None);
    return true;
}

/// Within a dash of one.
bool AIDirector::IsNearWall(Ref<AIBehaviourV3> character) const {
    const Vec3 at = character->Position();
    const auto isNear = [&](Ref<BoxCollider> box) {
        // Measured to the nearest point of the box's bounds and not to its centre, since a long
        // wall can be close while its centre is far off. Inside the bounds the distance is 0. The
        // range is the character's own, so an ally may count as near where the AI would not.
        return glm::distance(box->WorldBounds().ClosestPoint(at), at) < character->m_PlayerData->dashRange;
    };
    return std::ranges::any_of(match.walls, [&](Ref<WallBoundary> wall) {
        return std::ranges::any_of(wall->Self()->GetAllInChildren<BoxCollider>(), isNear);
    });
}

void AIDirector::ForceAIMoveAwayFromPlayer() {
    User()->SetBlockerForAI(true);
    // The user's character is captured now. If another one becomes the active player within these
    // seconds, the block is still lifted from the one that received it.
    GeneralUtilities::setDelay(kUserBlocksFor, {User(), [user = User()] { user->SetBlockerForAI(false); }});
}

Routine AIDirector::DodgePlayer() {
    const float radius = Tuning().PlayerDetectionRadius;
    // Runs at least once, so even an AI that is already out of range avoids the nodes for a
    // second.
    do {
        // Fetched anew in each round because the user moves. The same list is used for switching
        // on and off, so a node that the user has left behind does not stay blocked.
        const auto nodes = match.currentPlayerLevelStructure->getNearestGeneralNodesAround(User()->Self(), radius);
        SetObstacles(nodes, true);
        co_await Seconds(kNodesBlockFor);
        SetObstacles(nodes, false);
    } while (AI()->distanceFromPlayer() < radius);
}

}  // namespace strivix

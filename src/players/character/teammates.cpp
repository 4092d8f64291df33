/*
 * Answers a character's questions about its teammates: who is nearest, who can take a pass, and
 * which node one of them should run to. The answers come from the `allies` list, and the choices
 * go through Least with a distance or an angle as the measure. With nobody to choose from the
 * result is empty, so callers have to check it.
 */
#include "app/utilities/list_helpers.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_base.h"

namespace strivix {

namespace {

constexpr float kOwnBallDistance = 2;  ///< A ball this near is not left to a teammate.
constexpr float kShortestPass = 2;
// Degrees off the line to an opponent beyond which a teammate is free.
constexpr float kFreeOfOpponent = 25;
constexpr float kFreeOfMarker = 15;

/// The first with the lowest measure; empty when there are none.
template <class T, class Measure>
Ref<T> Least(const std::vector<Ref<T>>& candidates, Measure measure) {
    // Among equals the earliest in the list wins, so the order of registration settles ties.
    const auto least = std::ranges::min_element(candidates, {}, measure);
    return least == candidates.end() ? nullptr : *least;
}

template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec3 point) {
    return Least(candidates, [point](const Ref<T>& candidate) { return glm::distance(candidate->Position(), point); });
}

}  // namespace

void PlayerBase::RegisterAlly(Ref<AllyBehaviour> ally) {
    // An empty or already listed teammate is ignored, so one call to UnRegisterAlly is enough to
    // remove it.
    if (ally && !Contains(allies, ally)) allies.push_back(ally);
}

void PlayerBase::UnRegisterAlly(Ref<AllyBehaviour> ally) {
    RemoveFirst(allies, ally);
}

/// Its list may hold the teammate component of its own object.
PlayerBase::Allies PlayerBase::OtherAllies() const {
    Allies others = allies;
    std::erase_if(others, [this](const Ref<AllyBehaviour>& ally) { return !ally || ally->Name() == Name(); });
    return others;
}

void PlayerBase::SetAlliesLevelStructure(Ref<AI_Level_Structure> levelStructure, Ref<Object> goal) {
    for (const Ref<AllyBehaviour>& ally : allies) ally->SetLevelAiStructure(levelStructure, goal);
}

Ref<AllyBehaviour> PlayerBase::getNearestAlly() const {
    return Nearest(allies, Position());
}

Ref<AllyBehaviour> PlayerBase::getNearestAllyToGoal(Ref<Object> goal) const {
    return Nearest(allies, goal->Position());
}

Ref<AllyBehaviour> PlayerBase::getNearestAllyFromBall(Ref<Object> ballObject) const {
    return Nearest(allies, ballObject->Position());
}

Ref<AllyBehaviour> PlayerBase::getNearestAllyFromBall(Ref<Object> ballObject, bool filterVeryNearPosition) const {
    if (filterVeryNearPosition && glm::distance(Position(), ballObject->Position()) < kOwnBallDistance) return {};
    Ref<AllyBehaviour> nearest;
    return shouldSwitchToNearestAlly(ballObject, nearest) ? nearest : nullptr;
}

// `nearestAlly` is filled in even when the answer is false. The teammate must be strictly nearer:
// at equal distances this character keeps the ball to itself, and without teammates the answer is
// false.
bool PlayerBase::shouldSwitchToNearestAlly(Ref<Object> ballObject, Ref<AllyBehaviour>& nearestAlly) const {
    const Vec3 spot = ballObject->Position();
    nearestAlly = Nearest(allies, spot);
    return nearestAlly && glm::distance(nearestAlly->Position(), spot) < glm::distance(Position(), spot);
}

/// Of the free teammates, the one furthest round from the way that it faces.
Ref<AllyBehaviour> PlayerBase::getBestAllyPositionForPass(Ref<PlayerBase> opponent, bool forceFind) const {
    const auto wayTo = [this](const Ref<PlayerBase>& other) { return other->Position() - Position(); };
    Allies candidates = allies;
    std::erase_if(candidates, [&](const Ref<AllyBehaviour>& ally) {
        // The angle is seen from this character. With the opponent straight ahead, a teammate 25
        // degrees to the side is covered and one at 26 is free.
        const bool covered = opponent && Angle(wayTo(ally), wayTo(opponent)) <= kFreeOfOpponent;
        return covered || glm::length(wayTo(ally)) <= kShortestPass;
    });
    // A forced search gives up both filters at once, so it comes back empty only when there are no
    // teammates at all.
    if (candidates.empty() && forceFind) candidates = allies;
    // Least looks for the smallest value, so the angle is negated: a teammate at 170 degrees
    // measures -170 and beats one at 30.
    return Least(candidates, [&](const Ref<AllyBehaviour>& ally) { return -Angle(Self()->Forward(), wayTo(ally)); });
}

bool PlayerBase::isPassPossible(Ref<PlayerBase>, const Allies& opponentAllies, Ref<Object>) const {
    // One open teammate is enough. Each is compared only with the opponent nearest to it, and
    // counts as open when there is none.
    return HasBall() && std::ranges::any_of(allies, [&](const Ref<AllyBehaviour>& ally) {
               const Ref<AllyBehaviour> marker = Nearest(opponentAllies, ally->Position());
               return !marker || Angle(ally->Position() - Position(), marker->Position() - Position()) > kFreeOfMarker;
           });
}

Ref<Object> PlayerBase::getBestPointForAlly(Ref<AI_Level_Structure> structure, Ref<AllyBehaviour> ally, bool,
                                            bool xFilter) {
    std::vector<Ref<Object>> nodes = structure->AllyNodes;
    // The node nearest to this character is its own and is not offered, nor are those that the
    // game controller reports as occupied.
    RemoveFirst(nodes, getCurrentNode(nodes));
    std::erase_if(nodes,
                  [&](const Ref<Object>& node) { return GameController::instance->isNodeOccupiedByAlly(node, ally); });

    const size_t places = std::min(allies.size(), nodes.size());
    // With a single teammate, or a single node left, the first remaining node is taken whatever
    // its distance.
    if (places <= 1) return places == 0 ? nullptr : nodes.front();
    const Vec3 spot = Ball()->Self()->Position();
    if (!xFilter) return Nearest(nodes, spot);
    // With three teammates and five nodes, the three nodes closest to the ball along x stay, and
    // the teammate gets the nearest of those. Distance along z plays no part in the first choice.
    std::ranges::stable_sort(nodes, {}, [&](const Ref<Object>& node) { return std::abs(node->Position().x - spot.x); });
    nodes.resize(places);
    return Nearest(nodes, ally->Position());
}

Ref<Object> PlayerBase::getCurrentNode(const std::vector<Ref<Object>>& allyNodes, float) const {
    return Nearest(allyNodes, Position());
}

}  // namespace strivix

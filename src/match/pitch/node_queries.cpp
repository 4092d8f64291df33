// The questions that a node map answers.

#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "match/pitch/ai_level_structure.h"

namespace strivix {
namespace {

using Nodes = AI_Level_Structure::Nodes;

// The cosines of the cones to a player's sides.
constexpr float kNarrowSideCone = 0.8f;
// A cosine of 0.8 admits about 37 degrees to either side of straight left or right, and 0.2 about
// 78, which leaves out little more than straight ahead and behind.
constexpr float kWideSideCone = 0.2f;

constexpr size_t kDodgeChoices = 5;
constexpr size_t kPowerShootChoices = 7;
constexpr size_t kDefenceLineLength = 5;
constexpr size_t kKeeperPosts = 2;
// Measured along x, on either side of the goal.
constexpr float kGoalLineDepth = 2.5f;
constexpr float kWingZ = 2;
constexpr float kElbowRoom = 1;

/// A goalkeeper's post.
Ref<Object> Found(Ref<Object> node) {
    if (node) XDebug::Log("Level 2 node found " + node->Name(), Mask::AI);
    return node;
}

float Distance(Ref<Object> a, Ref<Object> b) {
    return glm::distance(a->Position(), b->Position());
}

// Works on its own copy, so the caller's list stays whole, and the survivors keep their order.
Nodes Where(Nodes nodes, std::predicate<Ref<Object>> auto passes) {
    std::erase_if(nodes, std::not_fn(passes));
    return nodes;
}

/// At most `count` of them, the nearest first.
Nodes NearestFew(const Nodes& nodes, Vec3 point, size_t count) {
    // The index is the second half of the pair, so that at equal distance the earlier node sorts
    // first: (4, 2) comes before (4, 5).
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < nodes.size(); ++i) order.emplace_back(glm::distance(nodes[i]->Position(), point), i);
    // Fewer nodes than asked for is fine, but sorting past the end would not be.
    count = std::min(count, order.size());
    std::partial_sort(order.begin(), order.begin() + count, order.end());
    Nodes nearest;
    for (size_t i = 0; i < count; ++i) nearest.push_back(nodes[order[i].second]);
    return nearest;
}

Ref<Object> First(const Nodes& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

Ref<Object> Nearest(const Nodes& nodes, Ref<Object> to) {
    return First(NearestFew(nodes, to->Position(), 1));
}

Ref<Object> Any(const Nodes& nodes) {
    return nodes.empty() ? nullptr : nodes[Random().Range(0, static_cast<int>(nodes.size()))];
}

// The minimum of an empty range is undefined, hence the check. Of equal measures the first node is
// returned.
Ref<Object> WithLeast(const Nodes& nodes, auto measure) {
    return nodes.empty() ? nullptr : std::ranges::min(nodes, {}, measure);
}

// A node is kept only if it is more than kElbowRoom from all the characters; at exactly that
// distance it is dropped. With no characters all nodes pass.
Nodes ClearOf(const Nodes& nodes, const Nodes& characters) {
    return Where(nodes, [&](Ref<Object> node) {
        return std::ranges::all_of(characters, [&](Ref<Object> other) { return Distance(node, other) > kElbowRoom; });
    });
}

}  // namespace

// ---- The open field

Ref<Object> AI_Level_Structure::getNearestGeneralNode(Vec3 source) const {
    return First(NearestFew(GeneralNodes, source, 1));
}

Nodes AI_Level_Structure::getNearestGeneralNodesAround(Ref<Object> t, float radius) const {
    return Where(GeneralNodes, [&](Ref<Object> node) { return Distance(node, t) < radius; });
}

Ref<Object> AI_Level_Structure::getBestGeneralNodeBetweenPlayerAndAI(Ref<Object> player, Ref<Object>,
                                                                     float distanceThreshold) const {
    XDebug::Log("[AI]: AI looking for general node as best point between player and AI", Mask::AI);
    const auto beside = [&](float cone) {
        return Where(GeneralNodes, [&](Ref<Object> node) {
            // The dot product is the cosine of the angle to the player's right, and its sign is
            // dropped below so that left counts as well. A node 3 to the right and 4 ahead gives
            // 0.6: too far forward for the narrow cone, but inside the wide one.
            const float sideways = glm::dot(player->Right(), Normalized(node->Position() - player->Position()));
            return std::abs(sideways) > cone && Distance(node, player) > distanceThreshold;
        });
    };
    Nodes candidates = beside(kNarrowSideCone);
    if (candidates.empty()) {
        XDebug::LogError("No point found to dodge..  finding alternative", Mask::Game);
        // Only the cone is relaxed, not the distance, so this may come out empty too, and then so
        // does the answer.
        candidates = beside(kWideSideCone);
    }
    return Any(NearestFew(candidates, player->Position(), kDodgeChoices));
}

Ref<Object> AI_Level_Structure::getBestDodgePositionOnGeneralNodeAtAngle(Ref<Object> player, Ref<Object> currAI,
                                                                         float maxAngleInDegrees,
                                                                         float distanceThreshold) const {
    XDebug::Log("Finding best Dodge...", Mask::AI);
    // A smaller angle has a larger cosine, so the test below asks for more than this. With 60
    // degrees the limit is 0.5, and a node 4 ahead and 3 aside, at 0.8, passes.
    const float leastCosine = std::cos(glm::radians(maxAngleInDegrees));
    const auto isEscape = [&](Ref<Object> node) {
        return Distance(node, player) > distanceThreshold &&
               glm::dot(currAI->Forward(), Normalized(node->Position() - currAI->Position())) > leastCosine;
    };
    // The threshold was measured from the player, but the nearest is chosen from where the
    // character itself stands.
    return Nearest(Where(GeneralNodes, isEscape), currAI);
}

Ref<Object> AI_Level_Structure::getBestLateralNodeCloseToGoal(Ref<Object> ai) const {
    const Nodes wings = Where(GeneralNodes, [](Ref<Object> node) { return std::abs(node->Position().z) > kWingZ; });
    // Pairs compare by their first half, so the distance to the goal decides and the distance to
    // `ai` only breaks ties: (10, 4) beats (10, 7), but (9, 30) beats both.
    return WithLeast(wings, [&](Ref<Object> node) { return std::pair(Distance(node, Goal), Distance(node, ai)); });
}

Vec3 AI_Level_Structure::getBestAllyPositionOnNode(Ref<Object> node, Ref<Object> player, float maxRadius,
                                                   bool isDefensive) {
    // Normalizing moves the random point out to the rim, so only its direction matters.
    const Vec2 heading = Normalized(Random().InsideUnitCircle());
    Vec3 spot = node->Position() + Vec3(heading.x, 0, heading.y) * maxRadius;
    // A defender's spot is pushed one unit away from the player, and the clamp below brings it
    // back within the radius. With a radius of 2 and a spot 2 east of the node, a player further
    // east moves it to 1 east; a player to the west would push it to 3, which is clamped to 2.
    if (isDefensive) spot += Normalized(spot - player->Position());
    return node->Position() + ClampLength(spot - node->Position(), maxRadius);
}

// ---- Attack

Ref<Object> AI_Level_Structure::getNearestGeneralGoalNode(Ref<Object> source) const {
    return Nearest(GeneralGoalNodes, source);
}

Ref<Object> AI_Level_Structure::getNearestLevel1Node(Ref<Object> source) const {
    return Nearest(GoalNodes_Level1, source);
}

Ref<Object> AI_Level_Structure::getnearestLevel1Node(Ref<Object> source, bool direct, bool generateOffmeshLink) {
    if (direct) return getNearestLevel1Node(source);
    XDebug::Log("[AI]: Finding nearest general goal node..", Mask::AI);
    const Ref<Object> entry = getNearestGeneralGoalNode(source);
    if (!entry) return {};
    if (const Ref<Object> under = entry->Parent()) {
        XDebug::Log("[AI]: Found nearest general goal node: " + entry->Name() + " which is under " + under->Name(),
                    Mask::AI);
    }
    XDebug::Log("[AI]: Finding nearest level 1 goal node to " + entry->Name(), Mask::AI);
    // The search starts from the entry, not from `source`, so the result may differ from the
    // direct answer.
    const Ref<Object> node = getNearestLevel1Node(entry);
    if (const Ref<Object> under = node ? node->Parent() : nullptr) {
        XDebug::Log("[AI]: Found nearest level 1 goal node: " + node->Name() + " which is under " + under->Name(),
                    Mask::AI);
    }
    // A further link is added on each such call, even between the same two nodes, and stays until
    // ResetData.
    if (node && generateOffmeshLink) GenerateOffmeshLink(entry, node);
    return node;
}

Ref<Object> AI_Level_Structure::getNearestLevel1NodeAwayFromPlayer(Ref<Object> source, Ref<Object> player) const {
    const auto isPlayers = [&](Ref<Object> node) { return Distance(node, player) < Distance(node, source); };
    return WithLeast(Where(GoalNodes_Level1, isPlayers), [&](Ref<Object> node) { return -Distance(node, source); });
}

Ref<Object> AI_Level_Structure::getNearestInnerGoalAreaTransform(Ref<Object> source) const {
    return Nearest(GoalNodes_Level2, source);
}

bool AI_Level_Structure::isObjectInsideLevel1GoalBounds(Ref<Object> obj) const {
    const Vec3 at = obj->Position();
    // The edges count as inside and height is ignored. While the bounds are absent the answer is
    // false.
    return level1Bounds && at.x >= level1Bounds->minX && at.x <= level1Bounds->maxX && at.z >= level1Bounds->minZ &&
           at.z <= level1Bounds->maxZ;
}

Ref<Object> AI_Level_Structure::getNearestPowerShootPoint(Ref<Object> fromTarget, Ref<Object> ai) const {
    // Occupied points are removed before the nearest are picked, so they don't use up any of the
    // seven choices.
    return Any(NearestFew(ClearOf(PowerShootPoints, {fromTarget}), ai->Position(), kPowerShootChoices));
}

Ref<Object> AI_Level_Structure::getNearestPowerShootPoint(const Nodes& fromTargets, Ref<Object> ai) const {
    return Nearest(ClearOf(PowerShootPoints, fromTargets), ai);
}

Ref<Object> AI_Level_Structure::getNearestSuccessGoalPoint(Ref<Object>) const {
    return Any(SuccessGoalNodes);
}

Ref<Object> AI_Level_Structure::getRandomDeadZoneNode() const {
    return Any(DeadZoneNodes);
}

Ref<Object> AI_Level_Structure::getNearestDeadZoneNode(Ref<Object> source) const {
    return Nearest(DeadZoneNodes, source);
}

// ---- Defence

Nodes AI_Level_Structure::getLastLineOfDefense(Ref<Object> otherGoal) const {
    const Vec3 goal = otherGoal->Position();
    // Nodes by the line are dropped before the five are counted. For a goal at x 20, a node at 18
    // is only 2 away and goes, while one at 17 stays.
    const auto isOffTheLine = [&](Ref<Object> node) { return std::abs(node->Position().x - goal.x) > kGoalLineDepth; };
    return NearestFew(Where(GeneralNodes, isOffTheLine), goal, kDefenceLineLength);
}

Ref<Object> AI_Level_Structure::getNearestGeneralNodeFromGoalInDefenseLine(Ref<Object> otherGoal) const {
    // The line is already sorted by distance to the goal, so its first node is the nearest.
    return First(getLastLineOfDefense(otherGoal));
}

Ref<Object> AI_Level_Structure::getNearestTransformFromTargetInDefenseLine(Ref<Object> target, Ref<Object> otherGoal,
                                                                           float checkInterval) {
    // Until the interval has passed, neither `target` nor `otherGoal` is looked at. With an
    // interval of 2 and a refresh at 10, a call at 11 about another target still gets the node
    // found at 10.
    if (Time::Now() - lastCallTimeStamp > checkInterval) {
        lastCallTimeStamp = Time::Now();
        cachedTransform = Nearest(getLastLineOfDefense(otherGoal), target);
    }
    return cachedTransform;
}

Ref<Object> AI_Level_Structure::getBestBottomNodeTowardsFieldCenterFromLeve21Nodes() const {
    // Both patrol ends come from the same two posts nearest to Goal: this one has the smaller z,
    // the other the larger. If there is only one post, it is both ends.
    return Found(WithLeast(NearestFew(GoalKeeperNodes, Goal->Position(), kKeeperPosts),
                           [](Ref<Object> node) { return node->Position().z; }));
}

Ref<Object> AI_Level_Structure::getBestTopNodeTowardsFieldCenterFromLevel2Nodes() const {
    return Found(WithLeast(NearestFew(GoalKeeperNodes, Goal->Position(), kKeeperPosts),
                           [](Ref<Object> node) { return -node->Position().z; }));
}

}  // namespace strivix

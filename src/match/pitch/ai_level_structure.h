#pragma once

#include "app/common.h"

namespace engine {
class NavLink;
}  // namespace engine

namespace strivix {

/// The pitch as one side sees it: the goal that it attacks, the places that its characters are sent to, and its
/// kick-off spots. Each list of nodes is gathered from below the child that has the list's name.
class AI_Level_Structure final : public Component {
public:
    using Nodes = std::vector<Ref<Object>>;

    struct FieldBounds {
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };

    Nodes GeneralNodes;      ///< A grid over the whole pitch.
    Nodes GeneralGoalNodes;  ///< The ways into the goal area.
    Nodes GoalNodes_Level1;  ///< The goal area, from which an attacker shoots.
    Nodes GoalNodes_Level2;  ///< The inner goal area.
    Nodes SuccessGoalNodes;  ///< Where to aim to score,
    Nodes DeadZoneNodes;     ///< and where to miss.
    Nodes GoalKeeperNodes;
    Nodes PowerShootPoints;
    Nodes AllyNodes;
    Ref<Object> Goal;  ///< It carries a trigger and a TriggerBroadcast.
    Ref<Object> PlayerResetPosition;
    Nodes PlayerTeamResetPositions;
    std::vector<Ref<MeshRenderer>> sideWalls, frontWalls;
    /// Both are absent before InitializeBounds, and in a map without a goal area.
    std::optional<FieldBounds> level1Bounds, generalBounds;

    void InitializeBounds();
    std::optional<FieldBounds> getGeneralFieldBounds() const { return generalBounds; }

    void SetWalls(std::vector<Ref<MeshRenderer>> renderers) { sideWalls = std::move(renderers); }
    void SetFrontWalls(std::vector<Ref<MeshRenderer>> renderers) { frontWalls = std::move(renderers); }
    /// A wall's material is a plain colour.
    void SetWallMaterials(Color sideWallMaterial, Color frontWallMaterial);

    void GenerateOffmeshLink(Ref<Object> start, Ref<Object> end);
    /// Removes the links.
    void ResetData();

    // ---- Queries (node_queries.cpp). Of equals the earlier node wins, and with no candidate the answer is empty.

    Ref<Object> getNearestGeneralNode(Vec3 source) const;
    Ref<Object> getNearestGeneralNode(Ref<Object> source) const { return getNearestGeneralNode(source->Position()); }
    Nodes getNearestGeneralNodesAround(Ref<Object> t, float radius) const;
    /// One of the five nearest to the player's left or right, beyond the threshold.
    Ref<Object> getBestGeneralNodeBetweenPlayerAndAI(Ref<Object> player, Ref<Object> ai, float distanceThreshold) const;
    /// The nearest ahead of `currAI` that keeps its distance from the player.
    Ref<Object> getBestDodgePositionOnGeneralNodeAtAngle(Ref<Object> player, Ref<Object> currAI,
                                                         float maxAngleInDegrees, float distanceThreshold) const;
    Ref<Object> getBestLateralNodeCloseToGoal(Ref<Object> ai) const;
    /// A random spot on a circle round the node.
    static Vec3 getBestAllyPositionOnNode(Ref<Object> node, Ref<Object> player, float maxRadius, bool isDefensive);

    Ref<Object> getNearestGeneralGoalNode(Ref<Object> source) const;
    Ref<Object> getNearestLevel1Node(Ref<Object> source) const;
    /// If not `direct`, by way of the nearest general goal node.
    Ref<Object> getnearestLevel1Node(Ref<Object> source, bool direct, bool generateOffmeshLink);
    Ref<Object> getNearestLevel1NodeAwayFromPlayer(Ref<Object> source, Ref<Object> player) const;
    Ref<Object> getNearestInnerGoalAreaTransform(Ref<Object> source) const;
    bool isObjectInsideLevel1GoalBounds(Ref<Object> obj) const;
    /// One of the seven nearest to `ai` at which `fromTarget` does not stand.
    Ref<Object> getNearestPowerShootPoint(Ref<Object> fromTarget, Ref<Object> ai) const;
    /// The nearest at which none of them stands.
    Ref<Object> getNearestPowerShootPoint(const Nodes& fromTargets, Ref<Object> ai) const;

    /// Any of them, despite its name.
    Ref<Object> getNearestSuccessGoalPoint(Ref<Object> other) const;
    Ref<Object> getRandomDeadZoneNode() const;
    Ref<Object> getNearestDeadZoneNode(Ref<Object> source) const;

    /// The five general nodes nearest to the goal that this side defends, but for those by its line.
    Nodes getLastLineOfDefense(Ref<Object> otherGoal) const;
    Ref<Object> getNearestGeneralNodeFromGoalInDefenseLine(Ref<Object> otherGoal) const;
    /// Within `checkInterval` seconds every caller gets the same answer.
    Ref<Object> getNearestTransformFromTargetInDefenseLine(Ref<Object> target, Ref<Object> otherGoal,
                                                           float checkInterval);
    /// The two ends of a goalkeeper's patrol.
    Ref<Object> getBestBottomNodeTowardsFieldCenterFromLeve21Nodes() const;
    Ref<Object> getBestTopNodeTowardsFieldCenterFromLevel2Nodes() const;

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    std::vector<Ref<NavLink>> m_Links;
    Ref<Object> cachedTransform;  ///< The last answer about the defence line,
    float lastCallTimeStamp = 0;  ///< and its game time.
};

}  // namespace strivix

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

    /// The two ends of a goalkeeper's patrol.
    Ref<Object> getBestBottomNodeTowardsFieldCenterFromLeve21Nodes() const;
    Ref<Object> getBestTopNodeTowardsFieldCenterFromLevel2Nodes() const;

    void GenerateOffmeshLink(Ref<Object> start, Ref<Object> end);
    /// Removes the links.
    void ResetData();

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    std::vector<Ref<NavLink>> m_Links;
};

}  // namespace strivix

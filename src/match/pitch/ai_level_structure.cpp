/*
 * Fills the node lists once, when the component is created, by finding a child for each list name
 * and flattening it to its leaves. InitializeBounds then measures two of those lists, so it has to
 * run after creation, and nodes that move later don't change the result. The links that
 * GenerateOffmeshLink makes are remembered in m_Links, which ResetData empties.
 */
#include "match/pitch/ai_level_structure.h"

#include "app/utilities/x_debug.h"
#include "engine/navigation/nav_link.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

/// A group may be divided further, as a grid is into lines.
AI_Level_Structure::Nodes LeavesOf(Ref<Object> group) {
    AI_Level_Structure::Nodes leaves;
    for (const Ref<Object>& child : group->Children()) {
        // A child without children is itself a leaf. Leaves keep the order of the hierarchy, and
        // that order settles ties in the queries.
        const auto below = child->ChildCount() > 0 ? LeavesOf(child) : AI_Level_Structure::Nodes{child};
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

AI_Level_Structure::FieldBounds BoundsOf(const AI_Level_Structure::Nodes& nodes) {
    if (nodes.empty()) return {};
    // Starting from the first node keeps the origin out of the box: nodes at x 3 and x 5 give 3 to
    // 5, not 0 to 5.
    Bounds box = Bounds::Around(nodes.front()->Position(), {});
    for (const Ref<Object>& node : nodes) box.Encapsulate(node->Position());
    return {box.min.x, box.max.x, box.min.z, box.max.z};
}

}  // namespace

ENGINE_COMPONENT(AI_Level_Structure);

void AI_Level_Structure::Describe(Description& description) {
    ENGINE_FIELDS(description, Goal, PlayerResetPosition, sideWalls, frontWalls);
}

void AI_Level_Structure::OnCreate() {
    const auto gather = [&](std::string_view name) {
        const Ref<Object> group = Self()->FindChild(name);
        // A map may lack a group; its list is then empty.
        return group ? LeavesOf(group) : Nodes();
    };
    GeneralNodes = gather("GeneralNodes");
    GeneralGoalNodes = gather("GeneralGoalNodes");
    GoalNodes_Level1 = gather("GoalNodes_Level1");
    GoalNodes_Level2 = gather("GoalNodes_Level2");
    SuccessGoalNodes = gather("SuccessGoalNodes");
    DeadZoneNodes = gather("DeadZoneNodes");
    GoalKeeperNodes = gather("GoalKeeperNodes");
    PowerShootPoints = gather("PowerShootPoints");
    AllyNodes = gather("AllyNodes");
    PlayerTeamResetPositions = gather("PlayerTeamResetPositions");
}

void AI_Level_Structure::InitializeBounds() {
    // Without goal area nodes neither rectangle is set, not even the general one.
    if (GoalNodes_Level1.empty()) return;
    level1Bounds = BoundsOf(GoalNodes_Level1);
    generalBounds = BoundsOf(GeneralNodes);
}

void AI_Level_Structure::SetWallMaterials(Color sideWallMaterial, Color frontWallMaterial) {
    for (const Ref<MeshRenderer>& wall : sideWalls) wall->SetColor("_Color", sideWallMaterial);
    for (const Ref<MeshRenderer>& wall : frontWalls) wall->SetColor("_Color", frontWallMaterial);
}

void AI_Level_Structure::GenerateOffmeshLink(Ref<Object> start, Ref<Object> end) {
    XDebug::Log("Generating off mesh link", Mask::AI);
    m_Links.push_back(Object::Create("offMesh", Self())->Add<NavLink>([&](NavLink& link) {
        link.SetEnds(start, end);
        link.SetCostOverride(1);
    }));
    XDebug::Log(Format("Offmesh link generated between {0}, and {1}", start->Name(), end->Name()), Mask::AI);
}

void AI_Level_Structure::ResetData() {
    // The list is emptied before the first link is destroyed. What goes is the link's whole child
    // object, not just the component.
    for (const Ref<NavLink>& link : std::exchange(m_Links, {})) link->Self()->Destroy();
}

}  // namespace strivix

/*
 * Answers a route query in three steps: it maps both places to their nearest graph nodes, asks the
 * graph for the shortest path and turns the result into scene objects to walk to. References are
 * looked up on creation and again on every query, so a graph that appears later is still found.
 */
#include "legacy/ai/custom_path_finding.h"

#include "app/utilities/graph.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"

namespace strivix {

ENGINE_COMPONENT(CustomPathFinding);

void CustomPathFinding::Describe(Description& description) {
    ENGINE_FIELDS(description, gameController, levelGraph);
}

void CustomPathFinding::FindReferences() {
    if (!gameController) gameController = Self()->Get<GameController>();
    if (!levelGraph) levelGraph = Scenes::Find<Graph>();
}

Ref<Node> CustomPathFinding::NearestNode(Ref<Object> place) const {
    // With a controller the graph's own nodes are not searched: a missing level structure gives no
    // node and so an empty route.
    if (gameController) {
        const Ref<AI_Level_Structure> structure = gameController->LevelStructureForAI_2;
        const Ref<Object> nearest = structure ? structure->getNearestGeneralNode(place) : nullptr;
        return nearest ? nearest->Get<Node>() : nullptr;
    }
    Ref<Node> nearest;
    for (const Ref<Node>& node : levelGraph->nodes) {
        if (!node) continue;
        const float distance = glm::distance(node->Self()->Position(), place->Position());
        // The strict comparison keeps the earlier node when two are equally near.
        if (!nearest || distance < glm::distance(nearest->Self()->Position(), place->Position())) nearest = node;
    }
    return nearest;
}

std::vector<Ref<Object>> CustomPathFinding::getShortestPath(Ref<Object> start, Ref<Object> end) {
    FindReferences();
    if (!start || !end || !levelGraph) return {};
    const Ref<Node> startNode = NearestNode(start);
    const Ref<Node> endNode = NearestNode(end);
    if (!startNode || !endNode) {
        LogWarning("No node of the graph lies near {}", !startNode ? start->Name() : end->Name());
        return {};
    }
    LogInfo("Start {}, End {}", startNode->Self()->Name(), endNode->Self()->Name());

    std::vector<Ref<Object>> waypoints;
    for (const Ref<Node>& node : levelGraph->GetShortestPath(startNode, endNode).nodes) {
        waypoints.push_back(node->Self());
    }
    // Appended before the first entry is erased, so the list is never empty at that point. Nodes
    // A, B, C become B, C, end; a path without nodes leaves nothing.
    waypoints.push_back(end);
    waypoints.erase(waypoints.begin());
    return waypoints;
}

}  // namespace strivix

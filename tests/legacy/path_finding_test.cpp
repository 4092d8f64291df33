/*
 * Checks the way-finding in two layers over one small level: Graph finds the shortest list of
 * nodes, and CustomPathFinding turns two free places into waypoints by way of their nearest nodes.
 * The fixture spawns the level from JSON and looks up its graph, and the tests compare paths as
 * strings of node names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/utilities/graph.h"
#include "engine/scene/scenes.h"
#include "legacy/ai/custom_path_finding.h"
#include "support/world_test.h"

namespace strivix {
namespace {

/// A square A B C D, 4 on a side, with its diagonal A C and an island E. F is connected but not listed.
class PathFindingTest : public WorldTest {
protected:
    PathFindingTest() {
        // The graph knows just the names in its list. C connects to F, but F is left out of that
        // list on purpose, to have a node that can be walked to and yet is not searched.
        Spawn(R"({"name": "Level", "Graph": {"nodes": ["A", "B", "C", "D", "E"]}, "CustomPathFinding": {},
            "children": [
              {"name": "A", "position": [0, 0, 0], "Node": {"m_Connections": ["B", "D", "C"]}},
              {"name": "B", "position": [4, 0, 0], "Node": {"m_Connections": ["A", "C"]}},
              {"name": "C", "position": [4, 0, 4], "Node": {"m_Connections": ["B", "D", "A", "F"]}},
              {"name": "D", "position": [0, 0, 4], "Node": {"m_Connections": ["A", "C"]}},
              {"name": "E", "position": [20, 0, 20], "Node": {}},
              {"name": "F", "position": [8, 0, 8], "Node": {"m_Connections": ["C"]}}]})");
        graph = Scenes::Find<Graph>();
    }

    Ref<Node> N(std::string_view name) { return Scenes::FindObject(name)->Get<Node>(); }

    // Joins the one-letter names in order, so a path from B over A to D reads "BAD".
    std::string Names(const std::vector<Ref<Node>>& nodes) {
        std::string names;
        for (const Ref<Node>& node : nodes) names += node->Self()->Name();
        return names;
    }

    Ref<Object> Place(Vec3 position) {
        const Ref<Object> place = Object::Create("Place");
        place->SetPosition(position);
        return place;
    }

    Ref<Graph> graph;
};

TEST_F(PathFindingTest, TheGraphFindsTheShortestWayOverItsConnections) {
    // The diagonal A C is about 5.66 long and beats the 8 over B or D. An end that cannot be
    // reached gives a path of that end alone with length 0, so a length of 0 does not mean that
    // the start is the end.
    const struct {
        const char* start;
        const char* end;
        const char* path;
        float length;
    } cases[] = {
        {"A", "C", "AC", 4 * std::sqrt(2.0f)},
        {"B", "D", "BAD", 8},  // A tie with B C D: the earlier node in the list wins.
        {"A", "A", "A", 0},
        {"A", "E", "E", 0},  // Never reached.
        {"A", "F", "", 0},   // Not in the list.
    };
    for (const auto& c : cases) {
        const Path path = graph->GetShortestPath(N(c.start), N(c.end));
        EXPECT_EQ(Names(path.nodes), c.path) << c.start << " to " << c.end;
        EXPECT_NEAR(path.length, c.length, 1e-4f) << c.start << " to " << c.end;
    }
    EXPECT_THROW(graph->GetShortestPath({}, N("A")), std::invalid_argument);
}

TEST_F(PathFindingTest, WaypointsRunFromAfterTheStartsNodeToTheEndItself) {
    const Ref<CustomPathFinding> finder = Scenes::Find<CustomPathFinding>();
    EXPECT_EQ(finder->levelGraph, graph) << "it found the scene's graph";
    const Ref<Object> end = Place({4.5f, 0, 4.5f});
    // The start is about 0.71 from B and the end about 0.71 from C, so the nodes are B C. B is
    // dropped and the end itself is added, which leaves C and the place.
    const std::vector<Ref<Object>> way = finder->getShortestPath(Place({4.5f, 0, -0.5f}), end);
    ASSERT_EQ(way.size(), 2u);
    EXPECT_EQ(way[0]->Name(), "C") << "the start's own node B is left out";
    EXPECT_EQ(way[1], end) << "it ends at the place, not at its node";

    const std::vector<Ref<Object>> near = finder->getShortestPath(Place({0.5f, 0, 0}), Place({-0.5f, 0, 0.5f}));
    ASSERT_EQ(near.size(), 1u) << "both are nearest to A";
    EXPECT_EQ(near[0]->Name(), "Place");
    // The place is nearest to E, about 1.41 away. The way then holds one entry, just as when both
    // places share a node, so its size cannot tell the two cases apart.
    EXPECT_EQ(finder->getShortestPath(Place({0, 0, 0}), Place({19, 0, 19})).size(), 1u) << "E cannot be reached";
}

}  // namespace
}  // namespace strivix

/*
 * Runs whole matches with the developer option on and checks the switch between the two opponents
 * and the path finding over the level's own nodes. Each test starts the game and plays before it
 * looks anything up, since the objects it needs belong to the match.
 */
#include <gtest/gtest.h>

#include "app/utilities/graph.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "legacy/ai/ai_behaviour_switcher.h"
#include "legacy/ai/custom_path_finding.h"
#include "match/match_test.h"

namespace strivix {
namespace {

class DevelopersMatchTest : public MatchTest {
protected:
    DevelopersMatchTest() { options.developer = true; }
};

TEST_F(DevelopersMatchTest, ADevelopersMatchPlaysOnAgainstTheOtherOpponent) {
    StartGame();
    Play();
    const Ref<AIBehaviourSwitcher> switcher = Scenes::Find<AIBehaviourSwitcher>();
    ASSERT_TRUE(switcher);
    ASSERT_EQ(switcher->aiBehaviours.size(), 2u);
    const Ref<AIBehaviourV3> first = Game().ai;
    // The button replaces the opponent the match itself refers to and disables the former one; a
    // second tap brings the first back.
    Drive("tap Switch");
    const Ref<AIBehaviourV3> second = Game().ai;
    EXPECT_NE(second, first) << "the match has the other opponent";
    EXPECT_FALSE(first->IsEnabled());
    Drive("wait 3");
    // Which of the three it is depends on how the play goes, but each shows that the new opponent
    // takes part.
    EXPECT_TRUE(second->IsRunning() || second->HasBall() || second->IsDribbling()) << ToText(second->mPlayerState);
    Drive("tap Switch\nwait 3");
    EXPECT_EQ(Game().ai, first);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(DevelopersMatchTest, OnlyADevelopersMatchHasIt) {
    options.developer = false;
    StartGame();
    Play();
    EXPECT_FALSE(Scenes::Find<AIBehaviourSwitcher>());
}

/// In a match, the nodes come from the second level structure's general nodes.
TEST_F(DevelopersMatchTest, PathsInAMatchRunOverTheLevelStructuresNodes) {
    StartGame();
    Play();
    const AI_Level_Structure::Nodes& general = Game().LevelStructureForAI_2->GeneralNodes;
    ASSERT_GE(general.size(), 3u);
    const Ref<Object> holder = Game().Self();
    const Ref<Graph> graph = holder->Add<Graph>();
    std::vector<Ref<Node>> nodes;
    // Takes the Node a place already has, or adds one.
    for (const Ref<Object>& place : general) nodes.push_back(place->GetOrAdd<Node>());
    for (size_t i = 0; i < nodes.size(); ++i) {  // A chain in the structure's order.
        std::vector<Ref<Node>> links;
        // Links go both ways, so each inner node has two and the ends have one.
        if (i > 0) links.push_back(nodes[i - 1]);
        if (i + 1 < nodes.size()) links.push_back(nodes[i + 1]);
        nodes[i]->SetConnections(links);
    }
    graph->nodes = nodes;
    const Ref<CustomPathFinding> finder = holder->Add<CustomPathFinding>();
    EXPECT_EQ(finder->gameController, GameController::instance) << "the controller on its own object";

    const Ref<Object> end = Object::Create("End");
    // Just 0.1 beside the third node, so the path leaves the chain there. The start is left out of
    // the result and the end object is added: nodes 1 and 2, then End.
    end->SetPosition(general[2]->Position() + Vec3{0.1f, 0, 0});
    const std::vector<Ref<Object>> way = finder->getShortestPath(general[0], end);
    ASSERT_EQ(way.size(), 3u);
    EXPECT_EQ(way[0], general[1]);
    EXPECT_EQ(way[1], general[2]);
    EXPECT_EQ(way[2], end);
}

}  // namespace
}  // namespace strivix

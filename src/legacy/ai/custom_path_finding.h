#pragma once

#include "app/common.h"

namespace strivix {

class GameController;
class Graph;
class Node;

/// Turns two places into waypoints over the level's node graph: the nodes of the shortest way between the nodes
/// nearest to each, and then the end itself.
class CustomPathFinding final : public Component {
public:
    Ref<GameController> gameController;  ///< When unset, the one on this object.
    Ref<Graph> levelGraph;               ///< When unset, the scene's first.

    /// Without the start's node. Empty when either place has no node near it, or the end's is not in the graph.
    std::vector<Ref<Object>> getShortestPath(Ref<Object> start, Ref<Object> end);

    void Describe(Description& description) override;

private:
    void OnCreate() override { FindReferences(); }
    void FindReferences();
    /// The general node of the match's second level structure; in a scene without a match, the graph's own.
    Ref<Node> NearestNode(Ref<Object> place) const;
};

}  // namespace strivix

#pragma once

#include "app/utilities/node.h"

namespace strivix {

/// A way through a graph, from its first node to its last.
struct Path {
    std::vector<Ref<Node>> nodes;
    float length = 0;  ///< Straight lines from node to node.
};

/// The nodes of a graph laid out in a scene, in their order.
class Graph final : public Component {
public:
    std::vector<Ref<Node>> nodes;

    /// The shortest way over the connections, with the straight lines between nodes as their lengths. An end that
    /// cannot be reached gives a path of the end alone, and an end that is not in `nodes` an empty one. Throws
    /// std::invalid_argument for a missing node.
    Path GetShortestPath(Ref<Node> start, Ref<Node> end) const;

    void Describe(Description& description) override;
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

/// A vertex of a graph that is laid out in a scene.
class Node : public Component {
public:
    const std::vector<Ref<Node>>& connections() const { return m_Connections; }
    /// Throws std::out_of_range beyond the last neighbour.
    Ref<Node> operator[](size_t index) const { return m_Connections.at(index); }
    void SetConnections(std::vector<Ref<Node>> connections) { m_Connections = std::move(connections); }

    void Describe(Description& description) override;

protected:
    std::vector<Ref<Node>> m_Connections;
};

}  // namespace strivix

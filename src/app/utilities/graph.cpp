/*
 * Finds the shortest way between two nodes with Dijkstra's algorithm. Three lists run parallel to
 * `nodes`: the best distance so far, the node it was reached from, and whether the node is
 * settled. The search fills them, and the path is then read backwards from the end and measured.
 */
#include "app/utilities/graph.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Graph);

void Graph::Describe(Description& description) {
    ENGINE_FIELDS(description, nodes);
}

Path Graph::GetShortestPath(Ref<Node> start, Ref<Node> end) const {
    if (!start || !end) throw std::invalid_argument("A shortest path needs a start and an end");
    Path path;
    // Answered before any lookup, so a node that is not in `nodes` still gets a path to itself.
    if (start == end) {
        path.nodes = {start};
        return path;
    }

    const auto indexOf = [this](const Ref<Node>& node) -> std::ptrdiff_t {
        const auto found = std::ranges::find(nodes, node);
        return found == nodes.end() ? -1 : found - nodes.begin();
    };
    std::vector<float> distances(nodes.size(), std::numeric_limits<float>::max());
    std::vector<std::ptrdiff_t> previous(nodes.size(), -1);
    std::vector<bool> taken(nodes.size(), false);
    if (const std::ptrdiff_t first = indexOf(start); first >= 0) distances[first] = 0;

    const std::ptrdiff_t last = indexOf(end);
    for (size_t round = 0; round < nodes.size(); ++round) {
        std::ptrdiff_t next = -1;
        for (size_t i = 0; i < nodes.size(); ++i) {
            // The nearest unsettled node is found by a plain scan, so time grows at least with the
            // square of the node count. Each round settles one node, so one is always left to
            // find.
            if (!taken[i] && (next < 0 || distances[i] < distances[next])) next = static_cast<std::ptrdiff_t>(i);
        }
        taken[next] = true;
        if (next == last) break;
        const Ref<Node>& node = nodes[next];
        if (!node) continue;
        // A connection is followed only from the node that lists it; a two-way link must be listed
        // by both.
        for (const Ref<Node>& neighbour : node->connections()) {
            const std::ptrdiff_t to = neighbour ? indexOf(neighbour) : -1;
            if (to < 0) continue;
            const float through =
                distances[next] + glm::distance(node->Self()->Position(), neighbour->Self()->Position());
            // An unreached node gets its turn too, but the largest float plus an ordinary distance
            // rounds back to itself, so it improves nothing.
            if (through < distances[to]) {
                distances[to] = through;
                previous[to] = next;
            }
        }
    }

    if (last < 0) return path;
    // An end that was not reached has no predecessor, so it stands alone with length 0. Callers
    // can tell by checking whether the first node is the start.
    for (std::ptrdiff_t at = last; at >= 0; at = previous[at]) path.nodes.insert(path.nodes.begin(), nodes[at]);
    for (size_t i = 1; i < path.nodes.size(); ++i) {
        path.length += glm::distance(path.nodes[i - 1]->Self()->Position(), path.nodes[i]->Self()->Position());
    }
    return path;
}

}  // namespace strivix

#include "engine/render/coarse_mesh.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <tuple>

namespace engine {
namespace {

constexpr float kCellSize = 0.3f;  // World units: coarse enough for a shadow that is seen from afar.

using Cell = std::tuple<int, int, int, int>;
using Triangle = std::array<std::uint32_t, 3>;

/// Vertices merge only within a bone, so that limbs still come apart, and only with those that face the same way
/// along x, so that a thin limb keeps its width.
Cell CellOf(const MeshVertex& vertex) {
    const glm::ivec3 place = glm::floor(vertex.position / kCellSize);
    const float* weights = &vertex.weights.x;
    const int bone = vertex.joints[std::max_element(weights, weights + 4) - weights];
    return {place.x, place.y, place.z, 2 * bone + (vertex.normal.x > 0 ? 1 : 0)};
}

std::set<Triangle> Merged(std::span<const std::uint32_t> indices, const std::vector<MeshVertex>& vertices) {
    std::map<Cell, std::uint32_t> survivors;
    const auto survivor = [&](std::uint32_t index) {
        return survivors.try_emplace(CellOf(vertices[index]), index).first->second;
    };
    std::set<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle corners{survivor(indices[i]), survivor(indices[i + 1]), survivor(indices[i + 2])};
        std::ranges::sort(corners);
        if (corners[0] != corners[1] && corners[1] != corners[2]) triangles.insert(corners);
    }
    return triangles;
}

}  // namespace

void AddCoarseTriangles(MeshData& mesh) {
    for (MeshPart& part : mesh.parts) {
        part.firstCoarseIndex = static_cast<int>(mesh.coarseIndices.size());
        const auto indices = std::span(mesh.indices).subspan(part.firstIndex, part.indexCount);
        for (const Triangle& triangle : Merged(indices, mesh.vertices)) {
            mesh.coarseIndices.insert(mesh.coarseIndices.end(), triangle.begin(), triangle.end());
        }
        part.coarseIndexCount = static_cast<int>(mesh.coarseIndices.size()) - part.firstCoarseIndex;
    }
}

}  // namespace engine

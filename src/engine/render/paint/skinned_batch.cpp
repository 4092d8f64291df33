#include "engine/render/paint/skinned_batch.h"

#include <algorithm>

namespace engine {
namespace {

Vec4 Albedo(const MeshVertex& vertex, const MeshSurface& surface) {
    Vec4 color = Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.0f;
    if (const auto& tint = surface.tint) {
        color = Vec4(Vec3(color) * glm::mix(Vec3(1), Vec3(tint->r, tint->g, tint->b), color.a), 1);
    }
    return color * Vec4(surface.color.r, surface.color.g, surface.color.b, surface.color.a);
}

SkinnedBatch::Vertex Posed(const MeshVertex& vertex, const MeshDraw& draw) {
    Vec4 position(0);
    Vec4 normal(0);
    for (int i = 0; i < 4; ++i) {
        const std::size_t joint = vertex.joints[static_cast<std::size_t>(i)];
        if (vertex.weights[i] == 0 || joint >= draw.joints.size()) continue;
        position += draw.joints[joint] * Vec4(vertex.position, 1) * vertex.weights[i];
        normal += draw.joints[joint] * Vec4(vertex.normal, 0) * vertex.weights[i];
    }
    return {position, normal, PackColor(Albedo(vertex, draw.surface))};
}

}  // namespace

void SkinnedBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    shadowIndices_.clear();
}

int SkinnedBatch::Append(const MeshDraw& draw, bool coarseShadow) {
    const int firstIndex = static_cast<int>(indices_.size());
    if (draw.part.indexCount == 0) return firstIndex;
    const auto indices =
        std::span(draw.mesh->indices)
            .subspan(static_cast<std::size_t>(draw.part.firstIndex), static_cast<std::size_t>(draw.part.indexCount));
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i = lowest; i <= highest; ++i) vertices_.push_back(Posed(draw.mesh->vertices[i], draw));
    for (const std::uint32_t index : indices) indices_.push_back(base + index - lowest);
    if (draw.castsShadow && !draw.surface.blended) {
        const auto coarse =
            std::span(draw.mesh->coarseIndices).subspan(draw.part.firstCoarseIndex, draw.part.coarseIndexCount);
        for (const std::uint32_t index : coarseShadow ? coarse : indices)
            shadowIndices_.push_back(base + index - lowest);
    }
    return firstIndex;
}

int SkinnedBatch::AppendShadows() {
    const int firstIndex = static_cast<int>(indices_.size());
    indices_.insert(indices_.end(), shadowIndices_.begin(), shadowIndices_.end());
    return firstIndex;
}

}  // namespace engine

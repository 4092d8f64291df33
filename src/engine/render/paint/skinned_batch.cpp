/*
 * Poses each appended part into shared vertices and sorts its triangles into three index lists:
 * bodies, shadows and outlines. Bodies go straight into the final index buffer, while the other
 * two wait until they are added behind it. So a frame runs from Clear through one Append per part
 * to AppendShadows and AppendOutlines, and only then are the indices complete.
 */
#include "engine/render/paint/skinned_batch.h"

#include <algorithm>

#include "engine/render/skinning.h"

namespace engine {
namespace {

// Does the same sum as the mesh shaders' `Albedo`, so a change to one needs the other. A mask of
// 0.5 and a tint red of 0.2 scale red by 0.6.
Vec4 Albedo(const MeshVertex& vertex, const MeshSurface& surface) {
    Vec4 color = Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.0f;
    if (const auto& tint = surface.tint) {
        color = Vec4(Vec3(color) * glm::mix(Vec3(1), Vec3(tint->r, tint->g, tint->b), color.a), 1);
    }
    return color * Vec4(surface.color.r, surface.color.g, surface.color.b, surface.color.a);
}

// The w of 0 keeps a joint's translation out of the normal. Its length may differ from 1
// afterwards, which is why Widened divides by it.
SkinnedBatch::Vertex Posed(const MeshVertex& vertex, const MeshDraw& draw) {
    return {Skinned(vertex, draw.joints, Vec4(vertex.position, 1)),
            Skinned(vertex, draw.joints, Vec4(vertex.normal, 0)), PackColor(Albedo(vertex, draw.surface))};
}

// Triangles that stand this nearly edge-on are kept on both sides: the cosine of the angle from edge-on.
constexpr float kEdgeOn = 0.02f;

/// The cosine between a triangle's outward face and the way to the eye: above 0 it faces the eye.
float Facing(const Vec3& a, const Vec3& b, const Vec3& c, const Viewpoint& viewpoint) {
    const Vec3 face = glm::cross(b - a, c - a);
    // A perspective matrix has 0 in this corner. In an orthographic view all sight lines are
    // parallel, so the eye's position plays no part.
    const bool orthographic = viewpoint.projection[3][3] == 1;
    const Vec3 toEye = orthographic ? -viewpoint.forward : viewpoint.position - a;
    const float lengths = glm::length(face) * glm::length(toEye);
    // A triangle without area counts as edge-on, and 0 passes both the body's and the outline's
    // test.
    return lengths > 0 ? glm::dot(face, toEye) / lengths : 0;
}

Vec3 Widened(const SkinnedBatch::Vertex& vertex, float width) {
    const float length = glm::length(vertex.normal);
    return length > 0 ? vertex.position + vertex.normal * (width / length) : vertex.position;
}

}  // namespace

void SkinnedBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    shadowIndices_.clear();
    outlineIndices_.clear();
}

void SkinnedBatch::Append(const MeshDraw& draw, bool coarseShadow, const Viewpoint& viewpoint, Ranges& ranges) {
    // Set before the early return, so that an empty part still gets valid ranges with a count of
    // 0.
    ranges.body = {static_cast<int>(indices_.size()), 0};
    ranges.outline = {static_cast<int>(outlineIndices_.size()), 0};
    if (draw.part.indexCount == 0) return;
    const auto indices =
        std::span(draw.mesh->indices)
            .subspan(static_cast<std::size_t>(draw.part.firstIndex), static_cast<std::size_t>(draw.part.indexCount));
    // Only the span of vertices that the part uses is posed. If it uses 100 to 140 and `base` is
    // 500, index 120 becomes 500 + 120 - 100 = 520. `minmax` needs at least one index, hence the
    // return above.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t i = lowest; i <= highest; ++i) vertices_.push_back(Posed(draw.mesh->vertices[i], draw));
    const bool seenFromBothSides = draw.surface.doubleSided || draw.surface.blended;
    const float width = draw.outline.width;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array<std::uint32_t, 3> corners{base + indices[i] - lowest, base + indices[i + 1] - lowest,
                                                   base + indices[i + 2] - lowest};
        // These references hold because the loop adds to the index lists only, never to the
        // vertices.
        const Vertex& a = vertices_[corners[0]];
        const Vertex& b = vertices_[corners[1]];
        const Vertex& c = vertices_[corners[2]];
        if (seenFromBothSides || Facing(a.position, b.position, c.position, viewpoint) > -kEdgeOn) {
            indices_.insert(indices_.end(), corners.begin(), corners.end());
        }
        // The outline is drawn widened, and only its far side shows.
        if (width > 0 && Facing(Widened(a, width), Widened(b, width), Widened(c, width), viewpoint) < kEdgeOn) {
            outlineIndices_.insert(outlineIndices_.end(), corners.begin(), corners.end());
        }
    }
    ranges.body.count = static_cast<int>(indices_.size()) - ranges.body.first;
    ranges.outline.count = static_cast<int>(outlineIndices_.size()) - ranges.outline.first;
    if (draw.castsShadow && !draw.surface.blended) {
        // Shadow triangles skip the facing test, which is about the eye and not the sun. The
        // coarse ones reuse the posed vertices, so they must stay within `lowest` to `highest`.
        const auto coarse =
            std::span(draw.mesh->coarseIndices).subspan(draw.part.firstCoarseIndex, draw.part.coarseIndexCount);
        for (const std::uint32_t index : coarseShadow ? coarse : indices)
            shadowIndices_.push_back(base + index - lowest);
    }
}

// Call once, after the last Append: the waiting list is not emptied here, and later shadows would
// be left out. With 900 indices present it returns 900, and the body ranges stay valid.
int SkinnedBatch::AppendShadows() {
    const int firstIndex = static_cast<int>(indices_.size());
    indices_.insert(indices_.end(), shadowIndices_.begin(), shadowIndices_.end());
    return firstIndex;
}

// A part's outline then begins at the returned index plus its `ranges.outline.first`.
int SkinnedBatch::AppendOutlines() {
    const int firstIndex = static_cast<int>(indices_.size());
    indices_.insert(indices_.end(), outlineIndices_.begin(), outlineIndices_.end());
    return firstIndex;
}

}  // namespace engine

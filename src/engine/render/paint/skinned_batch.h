#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// A frame's skinned meshes, posed and coloured on the processor and joined into one mesh in world space. Each is
/// then skinned once for its body, shadow and outline, and a whole team is one draw call in each of those passes.
/// Posed in world space, each triangle's facing is known here: the body keeps only those that face the eye, and the
/// outline those that face away, which is all that the card's culling would let through.
class SkinnedBatch {
public:
    /// Where a part's triangles begin in the index buffer, and how many there are.
    struct Range {
        int first = 0;
        int count = 0;
    };
    struct Ranges {
        Range body;
        Range outline;  ///< Counted from the start of the outlines until they are appended.
    };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::array<std::uint8_t, 4> color;
    };

    void Clear();
    void Append(const MeshDraw& draw, bool coarseShadow, const Viewpoint& viewpoint, Ranges& ranges);
    /// Adds the triangles of all the shadows that the appended parts cast, and returns where they begin.
    int AppendShadows();
    /// Adds the triangles of all the outlines, and returns where they begin.
    int AppendOutlines();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> shadowIndices_;
    std::vector<std::uint32_t> outlineIndices_;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// A frame's skinned meshes, posed and coloured on the processor and joined into one mesh in world space. Each is
/// then skinned once for its body, shadow and outline, and a whole team is one draw call in each of those passes.
class SkinnedBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::array<std::uint8_t, 4> color;
    };

    void Clear();
    /// Returns where the part's indices begin.
    int Append(const MeshDraw& draw, bool coarseShadow);
    /// Adds the triangles of all the shadows that the appended parts cast, and returns where they begin.
    int AppendShadows();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> shadowIndices_;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/paint/skinned_batch.h"

namespace engine {

/// Draws the meshes of a draw list, pass by pass.
class MeshPainter {
public:
    MeshPainter();

    /// Uploads what the passes need. The list must outlive them.
    void Prepare(const DrawList& list, const Atmosphere& atmosphere);

    void DrawOpaque();
    void DrawShadows(const Atmosphere& atmosphere);
    void DrawOutlines(const Viewpoint& viewpoint);
    /// The list's mesh at this index.
    void DrawBlended(std::size_t index);

private:
    /// Triangles on the GPU, and how to draw them.
    struct Run {
        const gl::VertexArray* geometry = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
        SkinnedBatch::Range outline;  ///< Of a skinned mesh: the triangles that its outline draws.
        Mat4 world{1};
        MeshSurface surface;
        const MeshDraw* source = nullptr;
    };

    struct RigidMesh {
        std::weak_ptr<const MeshData> source;
        gl::VertexArray geometry;
    };

    Run RunFor(const MeshDraw& draw, const Viewpoint& viewpoint);
    const gl::VertexArray& Uploaded(const std::shared_ptr<const MeshData>& mesh);
    /// The runs that pass `wanted`, with neighbours in one buffer joined where they are `alike`.
    template <class Wanted, class Alike>
    std::vector<Run> Joined(const std::vector<Run>& runs, Wanted wanted, Alike alike) const;
    void DrawSurface(const Run& run);
    static void Draw(gl::Program& program, const Run& run, const Mat4& world);

    gl::Program matte_;
    gl::Program glossy_;
    gl::Program silhouette_;
    std::map<const MeshData*, RigidMesh> rigidMeshes_;
    SkinnedBatch skinned_;
    gl::VertexArray skinnedGeometry_;
    std::vector<Run> runs_;  ///< One for each of the list's meshes.
    Run skinnedShadows_;
};

}  // namespace engine

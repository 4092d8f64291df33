#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/paint/artwork.h"

namespace engine {

/// A mask that is no plain rectangle. Unlike those, it needs a batch of its own.
struct MaskShape {
    Mat4 fromScreen{1};  ///< Pixels to the mask's own space.
    Rect area;           ///< In its own space.
    float radius = 0;    ///< Of its corners, in its own space.
    float pixelsPerUnit = 1;
    AtlasRegion picture;  ///< Its alpha masks too.
};

/// Where and how a piece of artwork appears.
struct MeshPlacement {
    Mat4 toScreen{1};  ///< To pixels from the bottom left.
    Color tint;
    bool snaps = false;
    Rect clip;  ///< Pixels.
    std::optional<int> maskShape;
};

/// Gathers a frame's artwork in drawing order and draws it in as few calls as it can. Rectangular masks cut the
/// triangles here, which costs no draw call and spares the rasteriser the hidden pixels.
class Batcher {
public:
    Batcher();

    void Begin(Vec2 screenSize);
    int AddMaskShape(MaskShape shape);
    void Add(const Artwork& artwork, const MeshPlacement& placement);
    /// Whether what has been added hides the whole screen.
    bool IsOpaque() const { return !batches_.empty() && !batches_.front().blends; }
    /// Draws everything added since Begin into the bound target.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    struct Batch {
        std::shared_ptr<const gl::Texture> texture;
        std::optional<int> maskShape;
        int firstIndex = 0;
        int indexCount = 0;
        bool blends = true;
    };

    void Place(const UiMesh& mesh, const Artwork& artwork, const MeshPlacement& placement);
    bool HidesScreen(const Artwork& artwork, const MeshPlacement& placement) const;
    void Append(const std::shared_ptr<const gl::Texture>& texture, const MeshPlacement& placement, bool blends);
    void DropTriangles();
    gl::Program& UseProgramFor(const Batch& batch);

    gl::Program plain_;
    gl::Program masked_;
    gl::VertexArray triangles_;
    Vec2 screenSize_{0};
    UiMesh placed_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<MaskShape> maskShapes_;
};

}  // namespace engine

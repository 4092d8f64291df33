#pragma once

#include <vector>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

/// What one image or label draws, ready for the painter: triangles in its own space that point into textures.
struct Artwork {
    struct Layer {
        std::shared_ptr<const gl::Texture> texture;
        UiMesh mesh;
    };

    /// How it meets the pixel grid while it is neither turned nor scaled.
    enum class Snap {
        Whole,     ///< It moves as one, so that pixels of the texture land on pixels of the screen.
        Vertices,  ///< Each vertex moves, so that neighbouring panels leave no seam.
    };

    std::vector<Layer> layers;
    Snap snap = Snap::Whole;
    Vec2 origin{0};      ///< The point that Snap::Whole puts on a pixel's corner.
    bool solid = false;  ///< It is one rectangle that nothing shows through.

    /// The mesh to add to for drawing on top with this texture.
    UiMesh& MeshFor(const std::shared_ptr<const gl::Texture>& texture) {
        if (layers.empty() || layers.back().texture != texture) layers.push_back({texture, {}});
        return layers.back().mesh;
    }
};

}  // namespace engine

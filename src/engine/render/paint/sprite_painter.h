#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// Draws the sprites, ribbons and particles of a draw list, and keeps their pictures on the GPU.
class SpritePainter {
public:
    SpritePainter();

    void Prepare(const DrawList& list);
    void Draw(const SpriteBatch& batch);

private:
    struct Rasterised {
        std::optional<gl::Texture> texture;  ///< None if the picture is missing or broken.
        int side = 0;                        ///< The size asked for, in pixels.
    };

    const gl::Texture* TextureFor(const SpriteBatch& batch);

    gl::Program program_;
    gl::VertexArray geometry_;
    gl::Texture white_;
    std::map<std::string, Rasterised> pictures_;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/paint/full_screen_pass.h"
#include "engine/render/paint/mesh_painter.h"
#include "engine/render/paint/shaders.h"
#include "engine/render/paint/sprite_painter.h"

namespace engine {

/// Draws a draw list into the bound framebuffer, which needs depth and stencil.
class WorldPainter {
public:
    /// Without a backdrop it draws over what is there.
    void Paint(const DrawList& list, const Atmosphere& atmosphere, const std::optional<Backdrop>& backdrop);

private:
    void DrawGradient(const Backdrop& backdrop);
    void DrawSeeThrough(const DrawList& list);

    MeshPainter meshes_;
    SpritePainter sprites_;
    FullScreenPass gradient_{shaders::Gradient()};
};

}  // namespace engine

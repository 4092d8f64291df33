#pragma once

#include "engine/render/gl.h"

/// The world's shader programs. Where there is no GPU every instruction of a fragment shader is paid for a million
/// times a frame, so all that can be is worked out at the vertices.
namespace engine::shaders {

gl::Program Matte();       ///< Lit at the vertices.
gl::Program Glossy();      ///< Lit at each pixel, with highlight and rim.
gl::Program Silhouette();  ///< One colour, optionally widened: shadows and outlines.
gl::Program Sprite();
gl::Program Gradient();
gl::Program EdgeFilter();

}  // namespace engine::shaders

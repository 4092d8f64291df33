#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/render/gl.h"

namespace engine {

/// Runs a program over every pixel of the bound target, at the far plane.
class FullScreenPass {
public:
    explicit FullScreenPass(gl::Program program) : program_(std::move(program)) {
        const std::array<Vec2, 3> corners{{{-1, -1}, {-1, 3}, {3, -1}}};
        triangle_.Upload(corners, std::array<std::uint32_t, 3>{0, 1, 2}, gl::Usage::Static);
    }

    /// For setting its uniforms.
    gl::Program& Use() {
        program_.Use();
        return program_;
    }

    void Draw(const gl::State& state) const {
        gl::Apply(state);
        triangle_.Draw(0, 3);
    }

private:
    gl::Program program_;
    gl::VertexArray triangle_{sizeof(Vec2), {{.components = 2}}};
};

}  // namespace engine

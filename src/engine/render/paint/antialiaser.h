#pragma once

#include <chrono>
#include <optional>

#include "engine/render/antialiasing.h"
#include "engine/render/gl.h"
#include "engine/render/paint/full_screen_pass.h"
#include "engine/render/paint/shaders.h"

namespace engine {

/// The framebuffer that the world is drawn into, and the step that smooths its edges on the way to the screen.
class Antialiaser {
public:
    explicit Antialiaser(Antialiasing wish) : wish_(wish) {}

    /// Binds the framebuffer.
    void Begin(int width, int height);
    /// Leaves the screen bound.
    void FinishToScreen();

private:
    void Use(Antialiasing method);
    bool HasBeenSlow();

    Antialiasing wish_;
    Antialiasing method_ = Antialiasing::Off;
    std::optional<gl::Framebuffer> multisampled_;
    std::optional<gl::Framebuffer> plain_;
    std::chrono::steady_clock::time_point lastFrame_;
    int slowFrames_ = 0;  ///< Less one for each quick frame since.
    FullScreenPass edgeFilter_{shaders::EdgeFilter()};
};

}  // namespace engine

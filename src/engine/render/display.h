#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

struct DisplayOptions {
    std::string title;
    int width = 1280;  ///< Window units; a high-density screen gives more pixels.
    int height = 720;
    bool fullScreen = false;
    bool offscreen = false;  ///< No window, and no need for a screen.
};

/// Its text is written for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The window, or its offscreen stand-in, and the OpenGL ES 3.0 context. There is one at a time.
class Display {
public:
    /// Throws DisplayError if there is no usable screen or no OpenGL ES 3.0.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// In pixels.
    int Width() const;
    int Height() const;
    /// Mouse positions come in window units: multiply them by this.
    Vec2 PixelsPerWindowUnit() const;

    bool IsFullScreen() const;
    void ToggleFullScreen();
    /// Fills the screen at this resolution, or the nearest that it has.
    void EnterFullScreen(glm::ivec2 pixels);
    void SetIcon(const Bitmap& icon);

    /// What has been drawn since the last Present.
    Bitmap Capture() const;
    /// Shows the frame, in step with the screen where the driver can.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> native_;
};

}  // namespace engine

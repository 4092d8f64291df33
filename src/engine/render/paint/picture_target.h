#pragma once

#include <memory>

#include "engine/render/gl.h"

namespace engine {

/// Where a camera draws a picture. It is always multisampled: such pictures are small, and shown large.
class PictureTarget {
public:
    PictureTarget(int width, int height)
        : samples_(width, height, gl::kSamples), resolved_(std::make_shared<gl::Framebuffer>(width, height)) {}

    bool HasSize(int width, int height) const { return samples_.Width() == width && samples_.Height() == height; }

    void Begin() const { samples_.Bind(); }
    std::shared_ptr<const gl::Texture> Finish() const {
        samples_.CopyTo(*resolved_);
        return {resolved_, &resolved_->ColorTexture()};
    }

private:
    gl::Framebuffer samples_;
    std::shared_ptr<gl::Framebuffer> resolved_;
};

}  // namespace engine

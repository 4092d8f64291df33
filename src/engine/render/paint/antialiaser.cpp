#include "engine/render/paint/antialiaser.h"

#include <thread>

namespace engine {
namespace {

// Measured on a match: for a frame of 1280x720, the software rasteriser takes 32 ms of processor time with neither
// method, 53 with the filter and 76 with multisampling. These leave room for 30 frames a second.
constexpr int kMultisampledPixelsPerCore = 1280 * 720 / 4;
constexpr int kFilteredPixelsPerCore = 1280 * 720 / 2;

Antialiasing Chosen(Antialiasing wish, int pixels) {
    if (wish != Antialiasing::Automatic) return wish;
    if (!gl::IsSoftwareRenderer()) return Antialiasing::Multisample;
    const int pixelsPerCore = pixels / static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    if (pixelsPerCore <= kMultisampledPixelsPerCore) return Antialiasing::Multisample;
    return pixelsPerCore <= kFilteredPixelsPerCore ? Antialiasing::EdgeFilter : Antialiasing::Off;
}

}  // namespace

void Antialiaser::Begin(int width, int height) {
    if (!plain_ || plain_->Width() != width || plain_->Height() != height) {
        method_ = Chosen(wish_, width * height);
        plain_.emplace(width, height);
        multisampled_.reset();
        if (method_ == Antialiasing::Multisample) multisampled_.emplace(width, height, gl::kSamples);
    }
    (multisampled_ ? multisampled_ : plain_)->Bind();
}

void Antialiaser::FinishToScreen() {
    if (multisampled_) multisampled_->CopyTo(*plain_);
    if (method_ != Antialiasing::EdgeFilter) plain_->CopyToScreen();
    gl::Framebuffer::BindScreen(plain_->Width(), plain_->Height());
    if (method_ != Antialiasing::EdgeFilter) return;
    plain_->ColorTexture().Bind();
    edgeFilter_.Use().Set("texel", 1.0f / Vec2(plain_->Width(), plain_->Height()));
    edgeFilter_.Draw({});
}

}  // namespace engine

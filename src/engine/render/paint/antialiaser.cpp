#include "engine/render/paint/antialiaser.h"

#include <thread>

namespace engine {
namespace {

// Measured on a match: for a frame of 1280x720, the software rasteriser takes 32 ms of processor time with neither
// method, 53 with the filter and 76 with multisampling. These leave room for 30 frames a second.
constexpr int kMultisampledPixelsPerCore = 1280 * 720 / 4;
constexpr int kFilteredPixelsPerCore = 1280 * 720 / 2;

constexpr std::chrono::milliseconds kSlowFrame{37};
constexpr std::chrono::milliseconds kPause{200};  // A longer gap is a load or a lone screenshot, not slow drawing.
constexpr int kSlowFramesBorne = 45;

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
        plain_.emplace(width, height);
        Use(Chosen(wish_, width * height));
    } else if (wish_ == Antialiasing::Automatic && HasBeenSlow()) {  // The cores may be shared, or the GPU weak.
        Use(method_ == Antialiasing::Multisample ? Antialiasing::EdgeFilter : Antialiasing::Off);
    }
    (multisampled_ ? multisampled_ : plain_)->Bind();
}

void Antialiaser::Use(Antialiasing method) {
    method_ = method;
    slowFrames_ = 0;
    multisampled_.reset();
    if (method == Antialiasing::Multisample) multisampled_.emplace(plain_->Width(), plain_->Height(), gl::kSamples);
}

bool Antialiaser::HasBeenSlow() {
    const auto now = std::chrono::steady_clock::now();
    const auto frame = now - std::exchange(lastFrame_, now);
    slowFrames_ = frame > kSlowFrame && frame < kPause ? slowFrames_ + 1 : std::max(slowFrames_ - 1, 0);
    return slowFrames_ >= kSlowFramesBorne;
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

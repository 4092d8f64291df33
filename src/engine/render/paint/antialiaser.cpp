#include "engine/render/paint/antialiaser.h"

namespace engine {
namespace {

Antialiasing Chosen(Antialiasing wish) {
    if (wish != Antialiasing::Automatic) return wish;
    return gl::IsSoftwareRenderer() ? Antialiasing::EdgeFilter : Antialiasing::Multisample;
}

}  // namespace

Antialiaser::Antialiaser(Antialiasing method) : method_(Chosen(method)) {}

void Antialiaser::Begin(int width, int height) {
    if (!plain_ || plain_->Width() != width || plain_->Height() != height) {
        plain_.emplace(width, height);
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

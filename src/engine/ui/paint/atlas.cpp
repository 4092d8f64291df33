/*
 * Rasterises pictures and glyphs on first request and afterwards hands out their place on the GPU.
 * Store puts small ones into the shared page, and large ones or those that no longer fit into
 * textures of their own. A full page is only marked as such and emptied by the next BeginFrame, so
 * regions handed out earlier in the frame keep their pixels. Each reset raises the generation,
 * which tells holders that their regions are void.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kPageSide = 4096;
constexpr int kLargestSharedArea = 600 * 600;
constexpr int kLargestSharedSide = 1024;
constexpr int kPixelsBetweenCleanUps = 12'000'000;
constexpr int kNearlyOpaque = 250;  // Blending shapes over one another leaves rounding errors.

/// A picture that is being resized would otherwise be rasterised in every frame.
constexpr size_t kMostExactSizes = 20;
constexpr float kStepsPerDoubling = 3;

// Needs a length of at least 1. For 300, log2 is about 8.23, or 24.7 steps; rounded up to 25, that
// gives 2^(25/3), so 323.
int RoundUpToStep(int length) {
    const float steps = std::ceil(std::log2(static_cast<float>(length)) * kStepsPerDoubling);
    return std::min(kPageSide, static_cast<int>(std::ceil(std::exp2(steps / kStepsPerDoubling))));
}

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour in the page.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < padded.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.Height() - 1);
        std::copy_n(&bitmap.At(0, row), bitmap.Width(), &padded.At(1, y));
        padded.At(0, y) = bitmap.At(0, row);
        padded.At(padded.Width() - 1, y) = bitmap.At(bitmap.Width() - 1, row);
    }
    return padded;
}

// White times coverage, so that the vertex colour alone decides the colour of the glyph.
Bitmap ToPremultipliedWhite(const GlyphCoverage& coverage) {
    Bitmap bitmap(coverage.width, coverage.height);
    std::ranges::transform(coverage.alpha, bitmap.Pixels().begin(), [](uint8_t a) { return Pixel{a, a, a, a}; });
    return bitmap;
}

}  // namespace

Atlas::Atlas() : page_(std::make_shared<gl::Texture>(kPageSide, kPageSide)), packer_(kPageSide) {
    Reset();
}

void Atlas::BeginFrame(float canvasScale) {
    // The exchange comes first, so the new scale is kept even when a full page is what causes the
    // reset.
    if (std::exchange(canvasScale_, canvasScale) != canvasScale || full_) Reset();
    if (largePixels_ > kPixelsBetweenCleanUps) DropUnusedLargePictures();
}

void Atlas::Reset() {
    static int generations = 0;  // Counted across atlases, since widgets can outlive one.
    generation_ = ++generations;
    full_ = false;
    packer_.Clear();
    glyphs_.clear();
    for (auto& [key, sizes] : pictures_) {
        // Only regions in the page are forgotten, as their places are about to be reused; large
        // pictures still in use survive.
        std::erase_if(sizes, [this](const auto& entry) { return entry.second.texture == page_; });
    }
    DropUnusedLargePictures();
    white_ = Store(Bitmap(1, 1, {255, 255, 255, 255}));
    // Shrunk to the centre of the pixel, so that a shape of any size samples the same point.
    white_.uv = {white_.uv.Center(), white_.uv.Center()};
}

void Atlas::DropUnusedLargePictures() {
    for (auto& [key, sizes] : pictures_) {
        // A count of 1 means that only this map holds the texture. Regions in the page count
        // higher, and failed pictures hold no texture and count 0, so both stay.
        std::erase_if(sizes, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
    }
    largePixels_ = 0;
}

const AtlasRegion& Atlas::Picture(const std::string& key, const PictureFile& file, Vec2 pixels) {
    Sizes& sizes = pictures_[key];
    glm::ivec2 size(glm::clamp(glm::round(file.info.scalable ? pixels : file.info.size), 1.0f, float{kPageSide}));
    if (sizes.size() >= kMostExactSizes && !sizes.contains({size.x, size.y})) {
        size = {RoundUpToStep(size.x), RoundUpToStep(size.y)};
    }
    // The entry exists before decoding, so a picture that fails is remembered as empty and not
    // decoded again at this size.
    const auto [entry, isNew] = sizes.try_emplace({size.x, size.y});
    if (!isNew) return entry->second;

    if (std::optional<Bitmap> bitmap = Bitmap::Decode(file.bytes, size.x, size.y)) {
        bitmap->Premultiply();
        entry->second = Store(*bitmap);
    } else if (sizes.size() == 1) {
        LogWarning("The picture \"{}\" cannot be drawn", key);
    }
    return entry->second;
}

const AtlasGlyph& Atlas::Glyph(const Font& font, uint32_t glyph, const GlyphLook& look) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, glyph, look});
    if (!isNew) return entry->second;

    const GlyphCoverage coverage = font.Rasterise(glyph, look);
    if (!coverage.alpha.empty()) {
        const Vec2 corner(coverage.left, coverage.top - coverage.height);
        entry->second = {Store(ToPremultipliedWhite(coverage)),
                         {corner, corner + Vec2(coverage.width, coverage.height)}};
    }
    return entry->second;
}

AtlasRegion Atlas::Store(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    const bool opaque = std::ranges::all_of(bitmap.Pixels(), [](Pixel pixel) { return pixel.a >= kNearlyOpaque; });
    if (size.x * size.y <= kLargestSharedArea && std::max(size.x, size.y) <= kLargestSharedSide) {
        if (const std::optional<glm::ivec2> place = packer_.Place(size + 2)) {
            page_->Upload(place->x, place->y, WithGutter(bitmap));
            // Steps over the gutter. Rows run from the top, so the picture's bottom has the larger
            // v, which goes into `min`.
            const Vec2 topLeft = Vec2(*place + 1) / static_cast<float>(kPageSide);
            const Vec2 bottomRight = Vec2(*place + 1 + size) / static_cast<float>(kPageSide);
            return {page_, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, opaque};
        }
        full_ = true;  // This frame still refers to the page, so the newcomer waits outside until the next.
    }
    largePixels_ += size.x * size.y;
    return {std::make_shared<gl::Texture>(bitmap), {{0, 1}, {1, 0}}, opaque};
}

}  // namespace engine

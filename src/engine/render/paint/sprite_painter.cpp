/*
 * Uploads the sprite geometry of a whole list once, then draws it batch by batch, each with its
 * own picture. Prepare must come before Draw, whose batches are index ranges into that upload.
 * Pictures are loaded on first use and kept between frames by key, and a failed load is remembered
 * too.
 */
#include "engine/render/paint/sprite_painter.h"

#include <bit>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/assets.h"
#include "engine/render/paint/shaders.h"

namespace engine {
namespace {

constexpr float kSmallestSide = 64;  // pixels
constexpr float kLargestSide = 1024;

std::optional<gl::Texture> Rasterise(const std::string& key, int side) {
    const auto file = LoadPicture(key);
    if (!file) return std::nullopt;
    const Vec2 natural = file->info.size;
    // Scales the longer side to `side`: 512 by 100 with a side of 256 becomes 256 by 50. Rounding
    // up keeps a very thin picture at least one pixel wide.
    const Vec2 size = glm::ceil(natural * (static_cast<float>(side) / std::max(natural.x, natural.y)));
    auto bitmap = Bitmap::Decode(file->bytes, static_cast<int>(size.x), static_cast<int>(size.y));
    if (!bitmap) {
        LogWarning("The picture \"{}\" is broken", key);
        return std::nullopt;
    }
    // Must come before the texture is made, so that the mipmaps average premultiplied colours and
    // transparent pixels don't bleed into the edges. Draw's blend mode expects it as well.
    bitmap->Premultiply();
    return gl::Texture(*bitmap, gl::Texture::Filter::Mipmapped);
}

}  // namespace

// The attributes stand in the order of the sprite shader's locations 0, 1 and 2.
SpritePainter::SpritePainter()
    : program_(shaders::Sprite()),
      geometry_(sizeof(SpriteVertex), {{3, gl::Attribute::Type::Float, offsetof(SpriteVertex, position)},
                                       {2, gl::Attribute::Type::Float, offsetof(SpriteVertex, uv)},
                                       {4, gl::Attribute::Type::NormalizedByte, offsetof(SpriteVertex, color)}}),
      white_(Bitmap(1, 1, {255, 255, 255, 255})) {}

void SpritePainter::Prepare(const DrawList& list) {
    geometry_.Upload(list.SpriteVertices(), list.SpriteIndices(), gl::Usage::Stream);
    program_.Use();
    program_.Set("viewProjection", list.View().projection * list.View().view);
}

void SpritePainter::Draw(const SpriteBatch& batch) {
    const gl::Texture* texture = TextureFor(batch);
    if (!texture) return;
    texture->Bind();
    program_.Use();
    gl::Apply({.blend = gl::Blend::Premultiplied, .depth = batch.style.onTop ? gl::Depth::Off : gl::Depth::Test});
    geometry_.Draw(batch.firstIndex, batch.indexCount);
}

// A picture is rasterised again whenever it shows larger than before; mipmaps serve the smaller sizes.
const gl::Texture* SpritePainter::TextureFor(const SpriteBatch& batch) {
    // White leaves the vertex colour as it is, so plain sprites need no shader of their own.
    if (batch.style.picture.empty()) return &white_;
    // Rounding up to a power of two keeps a slowly growing sprite from being rasterised every
    // frame: 300 pixels give 512, 20 give 64 and 5000 give 1024.
    const float shown = std::clamp(batch.largestPixels, kSmallestSide, kLargestSide);
    const int side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(shown)));
    const auto [entry, isNew] = pictures_.try_emplace(batch.style.picture);
    Rasterised& picture = entry->second;
    // A picture that failed has an entry without a texture, so it is neither new nor outgrown and
    // is not loaded again.
    if (isNew || (picture.texture && picture.side < side)) picture = {Rasterise(batch.style.picture, side), side};
    return picture.texture ? &*picture.texture : nullptr;
}

}  // namespace engine

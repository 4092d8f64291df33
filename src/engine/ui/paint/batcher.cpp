/*
 * Turns artwork into one list of triangles in screen pixels, cut into batches that share a
 * texture, a mask shape and blending. Add moves each layer's mesh onto the screen, clips it and
 * appends it; a layer that covers the whole screen first throws away everything beneath it. Flush
 * uploads the lot once and draws the batches in order. Begin must open each frame, and it voids
 * the mask shape numbers of the one before.
 */
#include "engine/ui/paint/batcher.h"

#include <algorithm>
#include <cstddef>

#include "engine/ui/plane.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
uniform mat4 toMask;
out vec2 pictureUv;
out vec4 tint;
out vec2 maskPoint;
void main() {
    pictureUv = uv;
    tint = color;
    maskPoint = (toMask * vec4(position, 0.0, 1.0)).xy;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kPlainShader = R"(
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, pictureUv) * tint; })";

// `outside` is the distance from the rounded edge in the mask's units, negative within. In an area
// of 100 by 100 with radius 20, the middle of the right side has a `share` of (1, 0.5) and a
// `beyond` of (20, -30), which gives 20 + 0 - 20 = 0 and a coverage of one half. Clamping `share`
// keeps the samples within the picture's part of its texture.
constexpr std::string_view kMaskedShader = R"(
uniform sampler2D picture;
uniform sampler2D maskPicture;
uniform vec4 maskArea;
uniform vec4 maskUv;
uniform float maskRadius;
uniform float pixelsPerUnit;
in vec2 pictureUv;
in vec4 tint;
in vec2 maskPoint;
out vec4 result;
void main() {
    vec2 size = maskArea.zw - maskArea.xy;
    vec2 share = (maskPoint - maskArea.xy) / size;
    vec2 beyond = (abs(share - 0.5) - 0.5) * size + maskRadius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - maskRadius;
    float coverage = clamp(0.5 - outside * pixelsPerUnit, 0.0, 1.0);
    coverage *= texture(maskPicture, mix(maskUv.xy, maskUv.zw, clamp(share, 0.0, 1.0))).a;
    result = texture(picture, pictureUv) * tint * coverage;
})";

constexpr int kMaskTextureUnit = 1;

// Red 1 at alpha 0.5 becomes 128 in both the red and the alpha byte.
Pixel Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto toByte = [alpha](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)};
}

Vec2 NearestPixelCorner(Vec2 point) {
    return glm::floor(point + 0.5f);
}

}  // namespace

// The attributes must follow the order of the locations in the vertex shader.
Batcher::Batcher()
    : plain_(kVertexShader, kPlainShader),
      masked_(kVertexShader, kMaskedShader),
      triangles_(sizeof(Vertex), {{2, gl::Attribute::Type::Float, offsetof(Vertex, position)},
                                  {2, gl::Attribute::Type::Float, offsetof(Vertex, uv)},
                                  {4, gl::Attribute::Type::NormalizedByte, offsetof(Vertex, color)}}) {}

void Batcher::Begin(Vec2 screenSize) {
    screenSize_ = screenSize;
    DropTriangles();
    maskShapes_.clear();
}

int Batcher::AddMaskShape(MaskShape shape) {
    maskShapes_.push_back(std::move(shape));
    return static_cast<int>(maskShapes_.size()) - 1;
}

void Batcher::Add(const Artwork& artwork, const MeshPlacement& placement) {
    for (const Artwork::Layer& layer : artwork.layers) {
        Place(layer.mesh, artwork, placement);
        // Clipping comes before HidesScreen, which must judge only what a rectangular mask leaves.
        placed_.Clip(placement.clip);
        // Every full-screen layer is dear to a software rasteriser, and screens lie stacked on one another.
        const bool hidesScreen = HidesScreen(artwork, placement);
        // The mask shapes stay, since later placements still use their numbers.
        if (hidesScreen) DropTriangles();
        if (!placed_.indices.empty()) Append(layer.texture, placement, /*blends=*/!hidesScreen);
    }
}

void Batcher::Place(const UiMesh& mesh, const Artwork& artwork, const MeshPlacement& placement) {
    const bool snapsVertices = placement.snaps && artwork.snap == Artwork::Snap::Vertices;
    const Vec2 origin = Project(placement.toScreen, artwork.origin);
    // An origin at 10.3 shifts every vertex by -0.3, which keeps the mesh's size.
    const Vec2 shift = placement.snaps && !snapsVertices ? NearestPixelCorner(origin) - origin : Vec2(0);
    placed_ = mesh;
    for (UiVertex& vertex : placed_.vertices) {
        vertex.position = Project(placement.toScreen, vertex.position) + shift;
        if (snapsVertices) vertex.position = NearestPixelCorner(vertex.position);
    }
}

bool Batcher::HidesScreen(const Artwork& artwork, const MeshPlacement& placement) const {
    // Snapping implies an upright mesh, so the bounds of a single rectangle are its true shape.
    if (!artwork.solid || !placement.snaps || placement.maskShape || placement.tint.a < 1) return false;
    // Half a pixel may be missing on each side, which still covers the centres of the outermost
    // pixels.
    const Rect screen{Vec2(0.5f), screenSize_ - 0.5f};
    return placed_.Bounds().Intersection(screen) == screen;
}

void Batcher::Append(const std::shared_ptr<const gl::Texture>& texture, const MeshPlacement& placement, bool blends) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (!last || last->texture != texture || last->maskShape != placement.maskShape || last->blends != blends) {
        batches_.push_back({texture, placement.maskShape, static_cast<int>(indices_.size()), 0, blends});
    }
    batches_.back().indexCount += static_cast<int>(placed_.indices.size());
    // Must run before the vertices are appended: with 8 already there, index 2 becomes 10.
    for (const int index : placed_.indices) indices_.push_back(static_cast<uint32_t>(vertices_.size() + index));
    for (const UiVertex& vertex : placed_.vertices) {
        vertices_.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color * placement.tint)});
    }
}

void Batcher::Flush() {
    if (!batches_.empty()) triangles_.Upload(vertices_, indices_, gl::Usage::Stream);
    for (const Batch& batch : batches_) {
        gl::Apply({.blend = batch.blends ? gl::Blend::Premultiplied : gl::Blend::Off});
        UseProgramFor(batch).Set("screenSize", screenSize_);
        batch.texture->Bind();
        triangles_.Draw(batch.firstIndex, batch.indexCount);
    }
}

void Batcher::DropTriangles() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

gl::Program& Batcher::UseProgramFor(const Batch& batch) {
    if (!batch.maskShape) {
        plain_.Use();
        return plain_;
    }
    const MaskShape& shape = maskShapes_[*batch.maskShape];
    // The texture must not be null, even for a mask that has no picture.
    shape.picture.texture->Bind(kMaskTextureUnit);
    masked_.Use();
    masked_.Set("maskPicture", kMaskTextureUnit);
    masked_.Set("toMask", shape.fromScreen);
    masked_.Set("maskArea", Vec4(shape.area.min, shape.area.max));
    masked_.Set("maskUv", Vec4(shape.picture.uv.min, shape.picture.uv.max));
    masked_.Set("maskRadius", shape.radius);
    masked_.Set("pixelsPerUnit", shape.pixelsPerUnit);
    return masked_;
}

}  // namespace engine

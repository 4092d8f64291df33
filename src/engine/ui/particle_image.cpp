/*
 * Draws an emitter's particles as quads on the canvas. OnCreate finds or adds the emitter and
 * hides it from the cameras, and each Paint builds a new mesh from its current quads, with one
 * atlas region for all of them.
 */
#include "engine/ui/particle_image.h"

#include "engine/render/assets.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/paint/artwork.h"

namespace engine {
namespace {

constexpr float kTallestPicture = 256;  // Pixels. Larger particles are soft glows, or gone in a moment.

AtlasRegion RegionFor(ParticleEmitter& emitter, float pixelsPerUnit, Atlas& atlas) {
    const auto file = LoadPicture(emitter.GetPicture());
    // Without a picture the particles are plain white; a picture that fails to load gives an empty
    // region, and Paint then draws nothing.
    if (!file) return emitter.GetPicture() ? AtlasRegion{} : atlas.White();
    const float height = std::min(emitter.Settings().size.y * pixelsPerUnit, kTallestPicture);
    // Scales both sides by one factor, so only the height is capped: a 400 by 200 picture at 100
    // pixels high becomes 200 by 100.
    return atlas.Picture(emitter.GetPicture().key, *file, file->info.size * (height / file->info.size.y));
}

void AddParticle(UiMesh& mesh, const ParticleQuad& quad, Color tint) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Maps 0 and 1 to -1 and 1, so right and up reach from the centre to the edges, half the
        // quad's size.
        mesh.AddVertex(quad.center + quad.right * (2 * uv.x - 1) + quad.up * (2 * uv.y - 1), quad.color * tint, uv);
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

ENGINE_COMPONENT(ParticleImage);

void ParticleImage::OnCreate() {
    emitter_ = Self()->GetOrAdd<ParticleEmitter>();
    emitter_->HideFromCameras();
}

std::optional<Rect> ParticleImage::Reach() const {
    if (!emitter_ || !emitter_->IsLooping() || !emitter_->IsPlaying()) return std::nullopt;
    return emitter_->FlatReach();
}

Artwork ParticleImage::Paint(const PaintRequest& request, Atlas& atlas) {
    // Stands before the early returns, so that a frame without particles still asks for the next.
    Repaint();  // No two frames are alike.
    Artwork artwork;
    if (!emitter_ || emitter_->ParticleCount() == 0) return artwork;
    const AtlasRegion region = RegionFor(*emitter_, request.pixelsPerUnit, atlas);
    if (!region.texture) return artwork;
    UiMesh& mesh = artwork.MeshFor(region.texture);
    for (const ParticleQuad& quad : emitter_->FlatQuads()) AddParticle(mesh, quad, request.color);
    // Runs once, after all quads, since it remaps every vertex from the whole picture to its atlas
    // region.
    mesh.MapUvInto(region.uv);
    return artwork;
}

}  // namespace engine

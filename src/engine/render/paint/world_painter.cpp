/*
 * Paints a frame in a fixed order: opaque meshes, backdrop gradient, shadows, outlines, then
 * everything see-through. Both painters are prepared first, since their draw calls rely on
 * uploaded geometry. Blended meshes and sprite batches come from separate lists and are merged
 * into one sorted sequence, so that they can overlap correctly.
 */
#include "engine/render/paint/world_painter.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// A blended mesh or a batch of sprites, waiting for its turn.
struct SeeThrough {
    int order = 0;
    float distance = 0;
    // Null marks a mesh, and `mesh` is then its index in the draw list. The pointer leads into the
    // list, so an item must not outlive it.
    const SpriteBatch* sprites = nullptr;
    std::size_t mesh = 0;  // if it is not sprites
};

Vec3 CenterOf(const MeshDraw& draw) {
    return draw.world * Vec4(draw.mesh->bounds.Center(), 1);
}

std::vector<SeeThrough> SortedFarToNear(const DrawList& list) {
    // Measures along the view direction, not straight to the eye, so things on one plane parallel
    // to the screen count as equally far.
    const auto distance = [&](Vec3 point) { return glm::dot(point - list.View().position, list.View().forward); };
    std::vector<SeeThrough> items;
    for (std::size_t i = 0; i < list.Meshes().size(); ++i) {
        const MeshDraw& draw = list.Meshes()[i];
        if (draw.surface.blended) items.push_back({draw.order, distance(CenterOf(draw)), nullptr, i});
    }
    for (const SpriteBatch& batch : list.SpriteBatches()) {
        if (batch.indexCount > 0) items.push_back({batch.style.order, distance(batch.center), &batch});
    }
    // `order` outranks distance: order 0 at 5 is drawn before order 1 at 50. Within one order the
    // negated distance puts the farthest first, and ties keep their place, meshes before sprites.
    std::ranges::stable_sort(items, {}, [](const SeeThrough& item) { return std::tuple(item.order, -item.distance); });
    return items;
}

// Half-transparent (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

}  // namespace

void WorldPainter::Paint(const DrawList& list, const Atmosphere& atmosphere, const std::optional<Backdrop>& backdrop) {
    meshes_.Prepare(list, atmosphere);
    sprites_.Prepare(list);
    // A backdrop of one colour is finished with this clear; the gradient is drawn only if top and
    // bottom differ.
    gl::Clear(backdrop ? std::optional(Premultiplied(backdrop->top)) : std::nullopt);
    meshes_.DrawOpaque();
    if (backdrop && backdrop->top != backdrop->bottom) DrawGradient(*backdrop);
    meshes_.DrawShadows(atmosphere);
    meshes_.DrawOutlines(list.View());
    // Comes last because blending needs the finished colours behind it.
    DrawSeeThrough(list);
}

// After the opaque meshes, so that only the pixels they left are shaded.
void WorldPainter::DrawGradient(const Backdrop& backdrop) {
    gl::Program& program = gradient_.Use();
    program.Set("top", Premultiplied(backdrop.top));
    program.Set("bottom", Premultiplied(backdrop.bottom));
    gradient_.Draw({.depth = gl::Depth::Test});
}

void WorldPainter::DrawSeeThrough(const DrawList& list) {
    for (const SeeThrough& item : SortedFarToNear(list)) {
        item.sprites ? sprites_.Draw(*item.sprites) : meshes_.DrawBlended(item.mesh);
    }
}

}  // namespace engine

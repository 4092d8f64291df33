/*
 * Collects the meshes and sprite triangles that one viewpoint shows, as plain data to be drawn
 * later. Sprites share one vertex and one index array, in which each batch marks out its own run
 * of indices. BeginSprites must therefore come before AddQuad or AddRibbon, which write to the
 * latest batch.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// One bit for each side of the view that a point lies beyond.
unsigned SidesCrossed(Vec4 clip) {
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A point in view has each of x, y and z within -w..w. Each axis adds two bits: with w =
        // 2, a point beyond the right side alone, at x = 3, gives 2 << 4 = 32.
        sides = sides << 2 | (clip[axis] < -clip.w ? 1u : 0u) | (clip[axis] > clip.w ? 2u : 0u);
    }
    return sides;
}

}  // namespace

DrawList::DrawList(const Viewpoint& viewpoint)
    : viewpoint_(viewpoint), viewProjection_(viewpoint.projection * viewpoint.view) {}

void DrawList::AddMesh(MeshDraw draw) {
    // Joints can carry vertices out of the mesh's bounds, and a mesh out of sight can still throw
    // its shadow into view.
    const bool staysInBounds = draw.joints.empty() && !draw.castsShadow;
    if (staysInBounds && IsOutsideView(draw)) return;
    meshes_.push_back(std::move(draw));
}

void DrawList::BeginSprites(const SpriteStyle& style, Vec3 center) {
    batches_.push_back({.style = style, .center = center, .firstIndex = static_cast<int>(indices_.size())});
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    AddVertex(center - right + up, {0, 0}, color);
    AddVertex(center - right - up, {0, 1}, color);
    AddVertex(center + right + up, {1, 0}, color);
    AddVertex(center + right - up, {1, 1}, color);
    JoinLastFourVertices();
    // The arguments are half extents, hence the 2.
    NoteShownSize(center, 2 * std::max(glm::length(right), glm::length(up)));
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, std::optional<Vec3> normal) {
    if (points.size() < 2) return;
    // Serves until a direction can be worked out. Later points that coincide, or run straight at
    // the camera, keep the side of the point before.
    Vec3 side = viewpoint_.up;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // From the previous point to the next, or along the one segment there is at either end.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(along, normal.value_or(viewpoint_.position - point.position));
        if (glm::length(across) > kTiny) side = glm::normalize(across);
        AddVertex(point.position + side * (point.width / 2), {point.u, 0}, point.color);
        AddVertex(point.position - side * (point.width / 2), {point.u, 1}, point.color);
        if (i > 0) JoinLastFourVertices();
        NoteShownSize(point.position, point.width);
    }
}

bool DrawList::IsOutsideView(const MeshDraw& draw) const {
    const Mat4 toClip = viewProjection_ * draw.world;
    unsigned sharedSides = ~0u;
    // The AND keeps the sides that all corners lie beyond, and one such side proves the box
    // unseen. A box that passes near a corner of the view may be kept although nothing of it
    // shows.
    for (const Vec3 corner : CornersOf(draw.mesh->bounds)) sharedSides &= SidesCrossed(toClip * Vec4(corner, 1));
    return sharedSides != 0;
}

// Light is added by writing premultiplied colour with less alpha, so glowing and plain sprites blend alike.
void DrawList::AddVertex(Vec3 position, Vec2 uv, Color color) {
    // White with alpha 0.5 and glow 0.5 becomes (0.5, 0.5, 0.5, 0.25): full light, but half the
    // cover.
    const Vec4 premultiplied = Vec4(color.r, color.g, color.b, 1 - batches_.back().style.glow) * color.a;
    vertices_.push_back({position, uv, PackColor(premultiplied)});
}

void DrawList::JoinLastFourVertices() {
    const auto first = static_cast<std::uint32_t>(vertices_.size() - 4);
    // Vertices come in pairs, so neighbouring pieces of a ribbon share one. Both triangles, 0 2 1
    // and 1 2 3, run the same way round.
    indices_.insert(indices_.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    batches_.back().indexCount += 6;
}

void DrawList::NoteShownSize(Vec3 position, float size) {
    // This w is the depth for a perspective camera and 1 for an orthographic one, so one formula
    // serves both. At scale 1 and 720 pixels high, size 2 at depth 4 shows as 2 * 720 / 8 = 180
    // pixels.
    const float depth = (viewProjection_ * Vec4(position, 1)).w;
    if (depth < kTiny) return;
    const float pixels = size * viewpoint_.projection[1][1] * viewpoint_.height / (2 * depth);
    batches_.back().largestPixels = std::max(batches_.back().largestPixels, pixels);
}

}  // namespace engine

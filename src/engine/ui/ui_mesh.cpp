/*
 * Builds triangle meshes for the UI and cuts them by lines, rectangles and whole texture
 * coordinates. Both kinds of cut walk a shape's edges, keep the corners on the near side and add a
 * blended vertex where an edge crosses. Clip rewrites the indices and leaves unused vertices
 * behind, while Repeat builds both lists anew. Repeat has to come before MapUvInto, which clamps
 * coordinates to 0..1 and so would flatten the repeats.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            Lerp(from.color, to.color, share)};
}

/// Rounding that leaves a coordinate on a whole number rather than a sliver beyond it.
constexpr float kUvSlack = 1e-4f;

using Polygon = std::vector<UiVertex>;

/// What lies on the side of `bound` that `sign` faces, along a texture axis.
Polygon KeepUv(const Polygon& polygon, int axis, float bound, float sign) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.uv[axis] - bound) * sign;
        const float toDepth = (to.uv[axis] - bound) * sign;
        if (fromDepth >= 0) kept.push_back(from);
        // The two ends lie on different sides here, so the divisor is not zero. Depths of 1 and -3
        // give a share of 1 / 4, a quarter of the way along the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// The whole numbers at which the cells that `low..high` passes through begin.
std::pair<int, int> Cells(float low, float high) {
    const int first = FloorToInt(low + kUvSlack);
    // A range of 0 to 2 gives cells 0 and 1, as CeilToInt(1.9999) - 1 is 1. A flat range at 1
    // would end at cell 0, before its first, so max keeps the one cell that holds it.
    return {first, std::max(first, CeilToInt(high - kUvSlack) - 1)};
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    const int first = static_cast<int>(vertices.size());
    AddVertex(area.min, color, uv.min);
    AddVertex({area.min.x, area.max.y}, color, {uv.min.x, uv.max.y});
    AddVertex(area.max, color, uv.max);
    AddVertex({area.max.x, area.min.y}, color, {uv.max.x, uv.min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::Append(const UiMesh& other) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // The other mesh counts its vertices from 0, so its indices move up by the number that were
    // here before.
    for (const int index : other.indices) indices.push_back(first + index);
}

void UiMesh::Clip(Vec2 point, Vec2 normal) {
    const auto depthOf = [&](int index) { return glm::dot(vertices[index].position - point, normal); };
    std::vector<int> whole;
    // Takes the old triangles out, so that AddTriangle can fill the emptied list while they are
    // read.
    whole.swap(indices);
    for (size_t triangle = 0; triangle + 2 < whole.size(); triangle += 3) {
        // One line leaves a triangle at most four corners: with one corner cut off, the other two
        // and two crossings.
        std::array<int, 4> kept{};
        int count = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const int from = whole[triangle + corner];
            const int to = whole[triangle + (corner + 1) % 3];
            const float fromDepth = depthOf(from);
            const float toDepth = depthOf(to);
            if (fromDepth >= 0) kept[count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            kept[count++] = static_cast<int>(vertices.size());
            vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
        }
        // A fan from the first corner: four corners give triangles 0 1 2 and 0 2 3, and a triangle
        // wholly cut away gives none.
        for (int corner = 2; corner < count; ++corner) AddTriangle(kept[0], kept[corner - 1], kept[corner]);
    }
}

void UiMesh::Clip(const Rect& area) {
    // Measured once: a cut can only shrink the mesh, so an outdated bound costs at worst a
    // needless cut.
    const Rect bounds = Bounds();
    if (bounds.min.x < area.min.x) Clip(area.min, {1, 0});
    if (bounds.min.y < area.min.y) Clip(area.min, {0, 1});
    if (bounds.max.x > area.max.x) Clip(area.max, {-1, 0});
    if (bounds.max.y > area.max.y) Clip(area.max, {0, -1});
}

void UiMesh::Repeat() {
    const auto inside = [](const UiVertex& vertex) {
        return glm::all(glm::greaterThanEqual(vertex.uv, Vec2(-kUvSlack))) &&
               glm::all(glm::lessThanEqual(vertex.uv, Vec2(1 + kUvSlack)));
    };
    if (std::ranges::all_of(vertices, inside)) return;
    UiMesh pieces;
    for (size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
        const Polygon whole{vertices[indices[triangle]], vertices[indices[triangle + 1]],
                            vertices[indices[triangle + 2]]};
        Vec2 low = whole[0].uv, high = whole[0].uv;
        for (const UiVertex& vertex : whole) low = glm::min(low, vertex.uv), high = glm::max(high, vertex.uv);
        const auto [firstU, lastU] = Cells(low.x, high.x);
        const auto [firstV, lastV] = Cells(low.y, high.y);
        for (int u = firstU; u <= lastU; ++u) {
            const Polygon column = KeepUv(KeepUv(whole, 0, static_cast<float>(u), 1), 0, static_cast<float>(u + 1), -1);
            for (int v = firstV; v <= lastV; ++v) {
                Polygon cell = KeepUv(KeepUv(column, 1, static_cast<float>(v), 1), 1, static_cast<float>(v + 1), -1);
                // The box around a triangle's coordinates can cover cells that the triangle itself
                // misses.
                if (cell.size() < 3) continue;
                const int first = static_cast<int>(pieces.vertices.size());
                for (UiVertex& vertex : cell) {
                    // A u of 2.5 lies in cell 2 and becomes 0.5. Cells cannot share vertices,
                    // because an edge at u = 1 is 1 in cell 0 but 0 in cell 1. The clamp takes off
                    // what kUvSlack let through.
                    vertex.uv = glm::clamp(vertex.uv - Vec2(u, v), 0.0f, 1.0f);
                    pieces.vertices.push_back(vertex);
                }
                for (int corner = 2; corner < static_cast<int>(cell.size()); ++corner)
                    pieces.AddTriangle(first, first + corner - 1, first + corner);
            }
        }
    }
    *this = std::move(pieces);
}

void UiMesh::MapUvInto(const Rect& region) {
    // In a region from 0.2 to 0.4, a coordinate of 0.5 becomes 0.3. A second call would squeeze
    // the result again.
    for (UiVertex& vertex : vertices) vertex.uv = glm::mix(region.min, region.max, glm::clamp(vertex.uv, 0.0f, 1.0f));
}

Rect UiMesh::Bounds() const {
    if (indices.empty()) return {};
    Rect bounds{vertices[indices[0]].position, vertices[indices[0]].position};
    // Goes by the indices, since Clip leaves vertices that no triangle uses.
    for (const int index : indices) {
        bounds = {glm::min(bounds.min, vertices[index].position), glm::max(bounds.max, vertices[index].position)};
    }
    return bounds;
}

}  // namespace engine

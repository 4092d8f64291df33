/*
 * Computes where a picture goes and builds its triangles in a UiMesh. The fitting functions only
 * return numbers, which the Add functions can take as their area and border scale. KeepSector,
 * SoftenEdges and Shade then rework everything the mesh already holds, not just the latest shape.
 * Cutting belongs before softening, because a fringe is built along the outline as it stands and a
 * later cut would leave a bare edge.
 */
#include "engine/ui/paint/image_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine::image_shapes {
namespace {

constexpr float kMostTilesAcross = 64;
constexpr float kHalfTurn = 180;

/// A quarter turn anticlockwise from the direction `degrees`.
Vec2 NormalOf(float degrees) {
    return {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

struct Edge {
    int from = 0;
    int to = 0;
    int opposite = 0;  ///< The third corner of its triangle.
};

// Visits each triangle's three sides and drops a side when it turns up a second time, so what
// remains borders a single triangle. Sides match by vertex index, not by position: triangles that
// merely touch, with vertices of their own, keep their sides in the outline.
std::vector<Edge> OutlineOf(const UiMesh& mesh) {
    std::map<std::pair<int, int>, Edge> unshared;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](size_t step) { return mesh.indices[i - i % 3 + (i + step) % 3]; };
        const Edge edge{corner(0), corner(1), corner(2)};
        const auto [entry, isNew] = unshared.try_emplace(std::minmax(edge.from, edge.to), edge);
        if (!isNew) unshared.erase(entry);
    }
    std::vector<Edge> outline;
    for (const auto& [ends, edge] : unshared) outline.push_back(edge);
    return outline;
}

void AddFringe(UiMesh& mesh, const Edge& edge, Vec2 outwards) {
    const int outer = static_cast<int>(mesh.vertices.size());
    // The list holds copies of both vertices, because AddVertex may move the array they came from.
    for (const UiVertex end : {mesh.vertices[edge.from], mesh.vertices[edge.to]}) {
        mesh.AddVertex(end.position + outwards, end.color.WithAlpha(0), end.uv);
    }
    mesh.AddTriangle(edge.from, edge.to, outer + 1);
    mesh.AddTriangle(outer + 1, outer, edge.from);
}

}  // namespace

Rect FitInside(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
    const Vec2 scales = area.Size() / pictureSize;
    const Vec2 size = pictureSize * std::min(scales.x, scales.y);
    const Vec2 corner = area.min + (area.Size() - size) * pivot;
    return {corner, corner + size};
}

Rect CoveringPart(const Rect& area, Vec2 pictureSize, Vec2 pivot) {
    // Swaps the roles: the area, measured in pictures, is fitted into the unit square. An area of
    // 200 by 100 and a picture of 100 by 100 give (2, 1), which fits as 1 by 0.5, so a centred
    // pivot shows v from 0.25 to 0.75.
    return FitInside(kWholePicture, area.Size() / pictureSize, pivot);
}

float FittingBorderScale(Vec2 size, Vec4 borders, float scale) {
    // An axis without borders sets no limit, and skipping it avoids a division by zero.
    if (borders.x + borders.z > 0) scale = std::min(scale, size.x / (borders.x + borders.z));
    if (borders.y + borders.w > 0) scale = std::min(scale, size.y / (borders.y + borders.w));
    return scale;
}

void AddSliced(UiMesh& mesh, const Rect& area, Vec2 pictureSize, Vec4 borders, float borderScale, Color color) {
    const Vec2 low(borders.x, borders.y);
    const Vec2 high(borders.z, borders.w);
    // The stops ascend only if the scaled borders fit the area, which FittingBorderScale ensures.
    // The texture stops ignore the scale: it changes how large the borders are drawn, not which
    // part of the picture they show.
    const std::array stops{area.min, area.min + low * borderScale, area.max - high * borderScale, area.max};
    const std::array uvs{Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)};

    const int first = static_cast<int>(mesh.vertices.size());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) mesh.AddVertex({stops[x].x, stops[y].y}, color, {uvs[x].x, uvs[y].y});
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The nine cells share the sixteen vertices, laid out in rows of four, so corner + 4
            // lies directly above corner. Sharing also keeps the inner lines out of OutlineOf.
            const int corner = first + y * 4 + x;
            mesh.AddTriangle(corner, corner + 4, corner + 5);
            mesh.AddTriangle(corner + 5, corner + 1, corner);
        }
    }
}

void AddTiled(UiMesh& mesh, const Rect& area, Vec2 tileSize, Color color) {
    // Enlarging tiny tiles bounds the mesh to about 64 tiles each way, and gives a tile size of
    // zero a usable value.
    tileSize = glm::max(tileSize, area.Size() / kMostTilesAcross);
    const glm::ivec2 counts(glm::ceil(area.Size() / tileSize));
    for (int y = 0; y < counts.y; ++y) {
        for (int x = 0; x < counts.x; ++x) {
            const Vec2 corner = area.min + Vec2(x, y) * tileSize;
            const Rect tile{corner, glm::min(area.min + Vec2(x + 1, y + 1) * tileSize, area.max)};
            // The last tile is cut, not squeezed: 40 wide tiles over 100 make three, the third 20
            // wide with u ending at 0.5.
            mesh.AddQuad(tile, {Vec2(0), glm::min(tile.Size() / tileSize, 1.0f)}, color);
        }
    }
}

// Each cut keeps the side its normal points to. From 0 to 90 degrees the normals are (0, 1) and
// (1, 0), which leaves the upper right quarter. Two cuts can only leave a wedge of at most half a
// turn, hence the separate half for wider sweeps.
void KeepSector(UiMesh& mesh, Vec2 centre, float startDegrees, float sweepDegrees) {
    const float from = std::min(startDegrees, startDegrees + sweepDegrees);
    const float to = std::max(startDegrees, startDegrees + sweepDegrees);
    if (to - from >= 2 * kHalfTurn) return;

    // Beyond half a turn the sector is a whole half and a wedge of the other half.
    UiMesh wholeHalf;
    if (to - from > kHalfTurn) {
        // Copied before the mesh itself is cut below, since both parts come from the uncut shape.
        wholeHalf = mesh;
        wholeHalf.Clip(centre, NormalOf(from));
    }
    mesh.Clip(centre, to - from > kHalfTurn ? -NormalOf(from) : NormalOf(from));
    mesh.Clip(centre, -NormalOf(to));
    mesh.Append(wholeHalf);
}

void SoftenEdges(UiMesh& mesh, float width, bool straightOnesToo) {
    // The outline is collected before the first fringe is added, so fringes get no fringes of
    // their own.
    for (const Edge& edge : OutlineOf(mesh)) {
        const Vec2 start = mesh.vertices[edge.from].position;
        const Vec2 along = Normalized(mesh.vertices[edge.to].position - start);
        if (!straightOnesToo && (along.x == 0 || along.y == 0)) continue;
        const Vec2 left(-along.y, along.x);
        // The third corner tells which side is inside, so the winding of the triangles doesn't
        // matter.
        const bool insideIsLeft = glm::dot(mesh.vertices[edge.opposite].position - start, left) > 0;
        AddFringe(mesh, edge, left * (insideIsLeft ? -width : width));
    }
}

void Shade(UiMesh& mesh, Vec2 start, Color from, Vec2 end, Color to) {
    const Vec2 span = end - start;
    for (UiVertex& vertex : mesh.vertices) {
        // The vertex's place along the span, 0 at the start and 1 at the end; sideways distance
        // has no effect. The two points must differ, as the span's squared length is the divisor.
        const float share = glm::dot(vertex.position - start, span) / glm::dot(span, span);
        vertex.color = vertex.color * Lerp(from, to, share);
    }
}

}  // namespace engine::image_shapes

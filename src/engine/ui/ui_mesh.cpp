#include "engine/ui/ui_mesh.h"

#include <array>

namespace engine {
namespace {

UiVertex Between(const UiVertex& from, const UiVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
            Lerp(from.color, to.color, share)};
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
    for (const int index : other.indices) indices.push_back(first + index);
}

void UiMesh::Clip(Vec2 point, Vec2 normal) {
    const auto depthOf = [&](int index) { return glm::dot(vertices[index].position - point, normal); };
    std::vector<int> whole;
    whole.swap(indices);
    for (size_t triangle = 0; triangle + 2 < whole.size(); triangle += 3) {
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
        for (int corner = 2; corner < count; ++corner) AddTriangle(kept[0], kept[corner - 1], kept[corner]);
    }
}

void UiMesh::Clip(const Rect& area) {
    const Rect bounds = Bounds();
    if (bounds.min.x < area.min.x) Clip(area.min, {1, 0});
    if (bounds.min.y < area.min.y) Clip(area.min, {0, 1});
    if (bounds.max.x > area.max.x) Clip(area.max, {-1, 0});
    if (bounds.max.y > area.max.y) Clip(area.max, {0, -1});
}

void UiMesh::MapUvInto(const Rect& region) {
    for (UiVertex& vertex : vertices) vertex.uv = glm::mix(region.min, region.max, glm::clamp(vertex.uv, 0.0f, 1.0f));
}

Rect UiMesh::Bounds() const {
    if (indices.empty()) return {};
    Rect bounds{vertices[indices[0]].position, vertices[indices[0]].position};
    for (const int index : indices) {
        bounds = {glm::min(bounds.min, vertices[index].position), glm::max(bounds.max, vertices[index].position)};
    }
    return bounds;
}

}  // namespace engine

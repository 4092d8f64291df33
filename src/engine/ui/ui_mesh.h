#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};  ///< (0, 0) is the picture's bottom left corner. Clamped to 0..1, unless the mesh repeats.
    Color color;
};

/// Triangles in a widget's own space.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void Clear();
    void AddVertex(Vec2 position, Color color, Vec2 uv) { vertices.push_back({position, uv, color}); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    void Append(const UiMesh& other);

    /// Cuts away what lies behind the line through `point` that faces `normal`.
    void Clip(Vec2 point, Vec2 normal);
    void Clip(const Rect& area);
    Rect Bounds() const;
    /// Cuts the triangles at every whole texture coordinate and brings each piece's coordinates back into 0..1, so that
    /// the picture repeats where they go beyond it. A picture shares its texture with others, which cannot wrap.
    void Repeat();
    /// Points the texture coordinates at the part of a texture that holds the picture.
    void MapUvInto(const Rect& region);
};

}  // namespace engine

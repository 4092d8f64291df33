#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/model_data.h"

namespace engine {

/// Where a picture is taken from.
struct Viewpoint {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    float height = 1;  ///< Pixels.
};

/// What shows where nothing is drawn: a gradient down the picture.
struct Backdrop {
    Color top;
    Color bottom;
};

struct OutlineStyle {
    Color color;
    float width = 0;  ///< World units; 0 for no outline.

    bool operator==(const OutlineStyle&) const = default;
};

/// How one part of a mesh looks.
struct MeshSurface {
    Color color{1, 1, 1, 1};
    std::optional<Color> tint;  ///< With one, vertex alpha is its mask instead of an opacity.
    float gloss = 0;            ///< 0..1: the strength of highlight and rim
    bool unlit = false;
    bool blended = false;
    bool doubleSided = false;

    bool operator==(const MeshSurface&) const = default;
};

struct MeshDraw {
    std::shared_ptr<const MeshData> mesh;
    MeshPart part;
    MeshSurface surface;
    Mat4 world{1};
    std::vector<Mat4> joints;  ///< From the mesh's rest pose to the world; empty for a rigid mesh.
    OutlineStyle outline;
    bool castsShadow = false;
    int order = 0;  ///< Among see-through things; lower is drawn first.
};

struct SpriteStyle {
    std::string picture;  ///< A picture key; empty for plain colour.
    float glow = 0;       ///< 0 covers what lies behind, 1 adds light to it
    int order = 0;        ///< Among see-through things; lower is drawn first.
    bool onTop = false;   ///< Shows through whatever stands in front.
};

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< Premultiplied.
};

/// Sprite triangles that share a style and are sorted as one.
struct SpriteBatch {
    SpriteStyle style;
    Vec3 center{0};
    int firstIndex = 0;
    int indexCount = 0;
    float largestPixels = 0;  ///< How large the picture shows, to choose its resolution.
};

struct RibbonPoint {
    Vec3 position{0};
    float width = 0;
    Color color;
    float u = 0;  ///< Across the picture, from its left to its right.
};

/// Everything that one camera sees in one frame. Components fill it and the painters draw it; it needs no GPU.
class DrawList {
public:
    explicit DrawList(const Viewpoint& viewpoint);

    const Viewpoint& View() const { return viewpoint_; }

    /// Leaves out a rigid mesh that lies wholly outside the view.
    void AddMesh(MeshDraw draw);

    /// The quads and ribbons added next have this style, and are sorted by the distance of `center`.
    void BeginSprites(const SpriteStyle& style, Vec3 center);
    /// `right` and `up` reach from the centre to the middle of an edge.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);
    /// A strip through the points, square to `normal` or else turned to the camera.
    void AddRibbon(std::span<const RibbonPoint> points, std::optional<Vec3> normal = std::nullopt);

    const std::vector<MeshDraw>& Meshes() const { return meshes_; }
    const std::vector<SpriteBatch>& SpriteBatches() const { return batches_; }
    const std::vector<SpriteVertex>& SpriteVertices() const { return vertices_; }
    const std::vector<std::uint32_t>& SpriteIndices() const { return indices_; }

private:
    bool IsOutsideView(const MeshDraw& draw) const;
    void AddVertex(Vec3 position, Vec2 uv, Color color);
    void JoinLastFourVertices();
    void NoteShownSize(Vec3 position, float size);

    Viewpoint viewpoint_;
    Mat4 viewProjection_;
    std::vector<MeshDraw> meshes_;
    std::vector<SpriteBatch> batches_;
    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine

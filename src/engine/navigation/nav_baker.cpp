/*
 * Turns solid shapes into the polygons of a navigation mesh with Recast. The solids are drawn into
 * a height field, which becomes a compact field of walkable ground; that ground is then cut back,
 * marked with areas and traced into polygons. The steps share `ground_` and must run in the order
 * `BakePolygons` gives them. When a step fails, the result comes back with its bounds and settings
 * but no polygons.
 */
#include "engine/navigation/nav_baker.h"

#include <Recast.h>

#include <array>

namespace engine {
namespace {

/// Recast keeps 0 for what cannot be walked, so its ids are our areas plus this.
constexpr uint8_t kFirstArea = 1;
constexpr float kSteepestSlope = 0.7f;  ///< The y of its normal.
constexpr float kMaxCells = 250'000;    ///< A larger surface gets larger cells.
constexpr int kSmallestIsland = 16;     ///< Cells.
constexpr int kSmallestRegion = 400;
constexpr float kEdgeError = 1.3f;

using Face = std::array<Vec3, 4>;

/// `side` is 1 or -1.
Face FaceOf(const Shape& box, int axis, float side) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    const auto half = [&](int index) { return axes[index % 3] * box.halfCore[index % 3]; };
    const Vec3 middle = box.center + half(axis) * side;
    // The indices wrap round, so for axis 2 these are axes 0 and 1. The order of the corners
    // ignores `side`, so the winding does not tell which way the face looks.
    const Vec3 u = half(axis + 1);
    const Vec3 v = half(axis + 2);
    return {middle - u - v, middle + u - v, middle + u + v, middle - u + v};
}

Shape BoxRound(const Shape& shape) {
    // The radius goes into the half size: a core of (0, 1, 0) with radius 0.5 becomes (0.5, 1.5,
    // 0.5).
    return {shape.center, shape.rotation, shape.halfCore + shape.radius, 0, true};
}

class Baker {
public:
    explicit Baker(NavPolygons& result) : result_(result) {}

    bool Voxelise(std::span<const Shape> solids) {
        const float* min = &result_.bounds.min.x;
        const float* max = &result_.bounds.max.x;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(min, max, Settings().cellSize, &width, &depth);
        rcHeightfield field;
        if (width <= 0 || depth <= 0) return false;
        if (!rcCreateHeightfield(&context_, field, width, depth, min, max, Settings().cellSize, result_.cellHeight)) {
            return false;
        }
        // Passes the original's `isBox`, so the flat top that a rounded shape gets here is not
        // taken for a floor.
        for (const Shape& solid : solids) Rasterise(BoxRound(solid), solid.isBox, field);
        const int height = Levels(Settings().agentHeight);
        rcFilterWalkableLowHeightSpans(&context_, height, field);
        return rcBuildCompactHeightfield(&context_, height, Levels(Settings().stepHeight), field, ground_);
    }

    /// Only the faces of a solid were drawn, which leaves a floor inside a tall one.
    void FillIn(const Shape& solid) {
        const Shape box = BoxRound(solid);
        // Skips a box tilted by more than about 2.5 degrees, as its bottom face no longer gives
        // its outline.
        if ((box.rotation * kUp).y < 0.999f) return;
        const Face bottom = FaceOf(box, 1, -1);
        // Stops short of the top so that the top stays walkable: a box from 0 to 2 with a step of
        // 0.4 is blocked from 0 to 1.6.
        const float belowTop = box.center.y + box.halfCore.y - Settings().stepHeight;
        rcMarkConvexPolyArea(&context_, &bottom[0].x, static_cast<int>(bottom.size()), bottom[0].y, belowTop,
                             RC_NULL_AREA, ground_);
    }

    bool KeepClearOfEdges() {
        return rcErodeWalkableArea(&context_, RoundToInt(Settings().agentRadius / Settings().cellSize), ground_);
    }

    void Mark(const NavArea& area) {
        const Bounds box = Bounds::Around(area.center, area.size);
        // Ground already ruled out stays so, and where areas overlap the later one wins.
        rcMarkBoxArea(&context_, &box.min.x, &box.max.x, kFirstArea + area.area, ground_);
    }

    void Trace() {
        rcContourSet contours;
        rcPolyMesh mesh;
        const bool traced = rcBuildDistanceField(&context_, ground_) &&
                            rcBuildRegions(&context_, ground_, 0, kSmallestIsland, kSmallestRegion) &&
                            rcBuildContours(&context_, ground_, kEdgeError, 0, contours) && contours.nconts > 0 &&
                            rcBuildPolyMesh(&context_, contours, NavPolygons::kMaxCorners, mesh);
        if (!traced) return;
        result_.vertices.assign(mesh.verts, mesh.verts + mesh.nverts * 3);
        // Each polygon has `nvp` corners and then as many neighbours, hence the 2.
        result_.polygons.assign(mesh.polys, mesh.polys + mesh.npolys * mesh.nvp * 2);
        for (int i = 0; i < mesh.npolys; ++i) result_.areas.push_back(mesh.areas[i] - kFirstArea);
    }

private:
    const NavSettings& Settings() const { return result_.settings; }
    int Levels(float height) const { return RoundToInt(height / result_.cellHeight); }

    void Rasterise(const Shape& box, bool flatTopped, rcHeightfield& field) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                // `side` finds the face that looks up, even on a box turned over. A tilt of 30
                // degrees gives 0.87 and passes; 50 gives 0.64 and does not.
                const bool walkable = flatTopped && glm::mat3_cast(box.rotation)[axis].y * side > kSteepestSlope;
                const uint8_t area = walkable ? kFirstArea : RC_NULL_AREA;
                const Face face = FaceOf(box, axis, side);
                rcRasterizeTriangle(&context_, &face[0].x, &face[1].x, &face[2].x, area, field);
                rcRasterizeTriangle(&context_, &face[0].x, &face[2].x, &face[3].x, area, field);
            }
        }
    }

    NavPolygons& result_;
    rcContext context_{false};
    rcCompactHeightfield ground_;
};

}  // namespace

NavPolygons BakePolygons(std::span<const Shape> solids, std::span<const NavArea> areas, Bounds bounds,
                         NavSettings settings) {
    // A surface of 1000 by 1000 gets cells of at least 2, the root of 1,000,000 / 250,000.
    settings.cellSize = std::max(settings.cellSize, std::sqrt(bounds.Size().x * bounds.Size().z / kMaxCells));
    // Recast clips what lies above the bounds, so the extra height lets a low ceiling there still
    // count against headroom.
    bounds.max.y += settings.agentHeight;
    NavPolygons polygons{.bounds = bounds, .settings = settings};
    Baker baker(polygons);
    if (!baker.Voxelise(solids)) return polygons;
    // Comes before the erosion, so that the ground round a filled solid is cut back too.
    for (const Shape& solid : solids) baker.FillIn(solid);
    if (!baker.KeepClearOfEdges()) return polygons;
    for (const NavArea& area : areas) baker.Mark(area);
    baker.Trace();
    return polygons;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/navigation/nav_surface.h"
#include "engine/physics/shape.h"

namespace engine {

/// The walkable polygons, laid out as Recast leaves them and Detour takes them.
struct NavPolygons {
    static constexpr int kMaxCorners = 6;

    std::vector<uint16_t> vertices;  ///< x, y and z in cells.
    std::vector<uint16_t> polygons;  ///< For each, kMaxCorners vertices and as many neighbours.
    std::vector<uint8_t> areas;
    Bounds bounds;
    float cellHeight = 0.05f;
    NavSettings settings;
};

/// Empty if nothing within `bounds` can be walked on. The areas' centres are places in the world.
NavPolygons BakePolygons(std::span<const Shape> solids, std::span<const NavArea> areas, Bounds bounds,
                         NavSettings settings);

}  // namespace engine

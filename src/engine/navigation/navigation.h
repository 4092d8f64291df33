#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A partial path ends as near to the destination as the mesh allows.
enum class PathStatus { Complete, Partial, Invalid };

/// Where a walk over the mesh ended.
struct NavRayHit {
    bool blocked = false;
    Vec3 position{};     ///< On the mesh: where it was stopped, or the end.
    float distance = 0;  ///< From the start, on the mesh, to `position`.
    int area = 0;        ///< Of the ground at `position`; when it was blocked, of the ground just beyond.
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vec3> corners;

    bool Found() const { return status != PathStatus::Invalid; }
};

/// Questions for the mesh of the live NavSurface.
namespace Navigation {

inline constexpr int kAreaCount = 32;

constexpr bool IsArea(int area) {
    return area >= 0 && area < kAreaCount;
}

/// The nearest walkable point within `radius`.
std::optional<Vec3> Sample(Vec3 point, float radius);
NavPath FindPath(Vec3 from, Vec3 to);
/// Where a straight walk is stopped; nothing if it gets through.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to);
/// A walk that may cross only the areas whose bits are set in `areaMask` (bit i for area i). Areas from 15 up
/// share one bit. It starts from the nearest ground of those areas; with none within reach, it is blocked at once.
NavRayHit Raycast(Vec3 from, Vec3 to, uint32_t areaMask);
/// How many times its length a walk through an area counts for.
void SetAreaCost(int area, float cost);
float AreaCost(int area);
/// The area, 0..31, of the nearest walkable point within `radius`.
std::optional<int> AreaAt(Vec3 point, float radius);

}  // namespace Navigation
}  // namespace engine

/*
 * Turns a path into ribbon points whose width, colour and picture position follow the distance
 * covered, not the point's index.
 */
#include "engine/render/ribbon_style.h"

#include "engine/render/draw_list.h"

namespace engine {

void RibbonStyle::AddTo(DrawList& list, std::span<const Vec3> path, Color tint) const {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
    }
    // Also catches an empty path or a single point, and keeps the division below from being by
    // zero.
    if (distances.back() <= 0) return;
    std::vector<RibbonPoint> points;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float along = distances[i] / distances.back();
        points.push_back({path[i], width * widthAlong.At(along, 1), tint * colorAlong.At(along, kWhite), 1 - along});
    }
    list.AddRibbon(points, flat ? std::optional(kUp) : std::nullopt);
}

}  // namespace engine

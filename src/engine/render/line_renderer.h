#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon_style.h"

namespace engine {

/// A strip through a list of points.
class LineRenderer final : public PictureDrawable {
public:
    const std::vector<Vec3>& Points() const { return points_; }
    /// In the world, unless it is set to local space.
    void SetPoints(std::vector<Vec3> points) { points_ = std::move(points); }
    void SetWorldSpace(bool worldSpace) { worldSpace_ = worldSpace; }
    RibbonStyle& Style() { return style_; }

    void AddTo(DrawList& list) const override;
    void Describe(Description& description) override;

private:
    std::vector<Vec3> points_;
    bool worldSpace_ = true;
    RibbonStyle style_;
};

}  // namespace engine

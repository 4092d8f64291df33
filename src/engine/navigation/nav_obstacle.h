#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright box that paths go round while it is enabled. It may move every frame.
class NavObstacle final : public Component {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);
    Vec3 Center() const { return center_; }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 size_{1};
    Vec3 center_{};
};

}  // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A way between two places that the mesh itself need not join, open while it is enabled.
class NavLink final : public Component {
public:
    Ref<Object> Start() const { return start_; }
    Ref<Object> End() const { return end_; }
    /// The link does not follow them as they move.
    void SetEnds(Ref<Object> start, Ref<Object> end);
    bool IsTwoWay() const { return twoWay_; }
    int Area() const { return area_; }
    void SetArea(int area);
    /// How many times its length the link counts for; negative for its area's cost.
    float CostOverride() const { return costOverride_; }
    void SetCostOverride(float cost);

    void Describe(Description& description) override;

private:
    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> start_;
    Ref<Object> end_;
    bool twoWay_ = true;
    int area_ = 0;
    float costOverride_ = -1;
};

}  // namespace engine

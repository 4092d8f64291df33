#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// At the top of a tree of widgets it covers the screen, scaled so that 1920x1080 always fits. Further down, with its
/// own sorting, it lifts its part of the tree out of the sibling order, for drawing and for touches alike.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    /// Higher is in front.
    int SortOrder() const;
    void SetSortOrder(int order);
    /// Whether a nested canvas uses its own sort order.
    bool SortsItself() const;
    void SetSortsItself(bool own);
    /// Pixels for each canvas unit.
    float ScaleFactor() const;

    void Describe(Description& description) override;
};

}  // namespace engine

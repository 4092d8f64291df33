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
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    /// Whether a nested canvas uses its own sort order.
    bool SortsItself() const { return sortsItself_; }
    void SetSortsItself(bool own) { sortsItself_ = own; }
    /// Pixels for each canvas unit.
    static float ScaleFactor();

    void Describe(Description& description) override;

protected:
    void OnBuild(Reader& reader) override;
    void OnCreate() override;

private:
    int sortOrder_ = 0;
    bool sortsItself_ = false;
};

}  // namespace engine

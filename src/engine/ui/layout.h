#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/ui/placing.h"

// Axes are numbered: 0 is x, 1 y. Widths are settled before heights, since wrapped text is as high as it is narrow.
namespace engine {

/// One child of a layout group along one axis. Places count from the left, or down from the top.
struct LayoutCell {
    float length = 0;        ///< Going in, what it asks for; coming out, what it gets.
    float start = 0;         ///< Coming out.
    float flexible = 0;      ///< Its share of the room that is left over.
    float most = 0;          ///< The longest it grows, if above 0; what it would take past that is left spare.
    bool automatic = false;  ///< It has no length of its own, so it may be squeezed or stretched.
};

/// Places the active children of its object. Disabled, it leaves them where they are.
class LayoutGroup : public Component {
public:
    const Insets& Padding() const { return padding_; }
    void SetPadding(const Insets& padding);
    void SetAlignment(Alignment alignment);

    /// The length that the cells need, padding included, in a widget of this size.
    float Measure(int axis, std::span<const LayoutCell> cells, Vec2 size) const;
    void Arrange(int axis, std::span<LayoutCell> cells, Vec2 size) const;

    void Describe(Description& description) override;

protected:
    /// The same two inside the padding.
    virtual float MeasureContent(int axis, std::span<const LayoutCell> cells, Vec2 room) const = 0;
    virtual void ArrangeContent(int axis, std::span<LayoutCell> cells, Vec2 room) const = 0;
    /// Where something starts that leaves `spare` of the room unused.
    float AlignedStart(int axis, float spare) const;

private:
    Insets padding_;
    Alignment align_;
};

/// Children one after the other along an axis.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    void SetReversed(bool reversed);

    void Describe(Description& description) override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

    float MeasureContent(int axis, std::span<const LayoutCell> cells, Vec2 room) const override;
    void ArrangeContent(int axis, std::span<LayoutCell> cells, Vec2 room) const override;

private:
    void ShareOut(std::span<LayoutCell> cells, Vec2 room) const;

    int axis_;
    float spacing_ = 0;
    bool equal_ = false;  ///< The children divide the whole length evenly.
    bool reversed_ = false;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

/// Children in cells of one size: row by row, or column by column if the number of rows is given.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return cell_; }
    void SetCellSize(Vec2 size);
    void SetColumns(int columns);

    void Describe(Description& description) override;

protected:
    float MeasureContent(int axis, std::span<const LayoutCell> cells, Vec2 room) const override;
    void ArrangeContent(int axis, std::span<LayoutCell> cells, Vec2 room) const override;

private:
    glm::ivec2 Counts(int cellCount, float width) const;

    Vec2 cell_{100};
    Vec2 spacing_{0};
    int columns_ = 0;  ///< With neither given, as many as fit.
    int rows_ = 0;
};

/// How the group above treats this object.
class LayoutItem final : public Component {
public:
    bool IsIgnored() const { return ignore_; }
    void SetIgnored(bool ignored);
    float Flexible() const { return flexible_; }
    /// The longest it grows along an axis; 0 leaves it unbounded.
    float Most(int axis) const { return maxSize_[axis]; }

    void Describe(Description& description) override;

private:
    bool ignore_ = false;
    float flexible_ = 0;
    Vec2 maxSize_{0};
};

/// Makes its widget as large as the layout group, label or picture on the same object asks.
class SizeFitter final : public Component {
public:
    bool Fits(int axis) const { return axis == 0 ? width_ : height_; }
    void SetFits(bool width, bool height);
    /// `room` is the parent's length along the axis, which it fills at least when told to.
    float Limit(int axis, float length, float room = 0) const;

    void Describe(Description& description) override;

private:
    bool width_ = false;
    bool height_ = false;
    Vec2 min_{0};
    Vec2 max_{0};  ///< 0 is no limit.
    /// Never shorter than the parent, as the content of a scroll view that should centre what it holds when that is
    /// less than a screen.
    bool atLeastParent_ = false;
};

/// Runs every layout group and size fitter that is out of date now, rather than at the end of the frame.
void UpdateLayouts();

}  // namespace engine

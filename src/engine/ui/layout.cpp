/*
 * Measures and places the cells of rows, columns and grids, one axis at a time: 0 is x and 1 is y.
 * LayoutGroup takes the padding off the size, lets MeasureContent or ArrangeContent work in the
 * room that is left, and puts the padding back. Starts are counted from the left on x but from the
 * top on y. Setters invalidate the layout, even when the value is the same.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/description.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

template <class T>
void SetAndInvalidate(T& field, const T& value) {
    field = value;
    UiSystem::Get().InvalidateLayout();
}

/// The room between `count` things in a line.
float Gaps(int count, float spacing) {
    // Three things 10 apart need 20; one thing or none needs 0.
    return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

/// A flexible cell's own length is only what it was last given.
float Asked(const LayoutCell& cell) {
    // If it counted, a cell once stretched to 300 would go on asking for 300 and could not give
    // the room back.
    return cell.flexible > 0 && !cell.automatic ? 0 : cell.length;
}

template <class Value>
float Sum(std::span<const LayoutCell> cells, Value value) {
    float sum = 0;
    for (const LayoutCell& cell : cells) sum += std::invoke(value, cell);
    return sum;
}

}  // namespace

ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);
ENGINE_COMPONENT(GridLayout);
ENGINE_COMPONENT(LayoutItem);
ENGINE_COMPONENT(SizeFitter);

void LayoutGroup::Describe(Description& description) {
    ENGINE_FIELDS(description, padding_, align_);
}

void LayoutGroup::SetPadding(const Insets& padding) {
    SetAndInvalidate(padding_, padding);
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    SetAndInvalidate(align_, alignment);
}

float LayoutGroup::Measure(int axis, std::span<const LayoutCell> cells, Vec2 size) const {
    return MeasureContent(axis, cells, size - padding_.Total()) + padding_.Total()[axis];
}

void LayoutGroup::Arrange(int axis, std::span<LayoutCell> cells, Vec2 size) const {
    ArrangeContent(axis, cells, size - padding_.Total());
    // As y starts from the top, its padding is the one on the high side.
    for (LayoutCell& cell : cells) cell.start += axis == 0 ? padding_.low.x : padding_.high.y;
}

float LayoutGroup::AlignedStart(int axis, float spare) const {
    // The share grows upwards while starts grow downwards, hence the flip: with 40 to spare, a
    // share of 1 on y starts at 0, and a share of 0 at 40.
    return spare * (axis == 0 ? align_.share.x : 1 - align_.share.y);
}

void LinearLayout::Describe(Description& description) {
    LayoutGroup::Describe(description);
    ENGINE_FIELDS(description, spacing_, equal_, reversed_);
}

void LinearLayout::SetSpacing(float spacing) {
    SetAndInvalidate(spacing_, spacing);
}

void LinearLayout::SetReversed(bool reversed) {
    SetAndInvalidate(reversed_, reversed);
}

float LinearLayout::MeasureContent(int axis, std::span<const LayoutCell> cells, Vec2 room) const {
    // The search for the longest cell below needs at least one.
    if (cells.empty()) return 0;
    const float longest = std::ranges::max(cells, {}, &LayoutCell::length).length;
    if (axis != axis_) return longest;
    const int count = static_cast<int>(cells.size());
    // Equal cells all count as the longest: 50, 80 and 60 with gaps of 10 ask for 240 + 20 = 260,
    // otherwise for 190 + 20 = 210.
    return (equal_ ? longest * static_cast<float>(count) : Sum(cells, Asked)) + Gaps(count, spacing_);
}

void LinearLayout::ArrangeContent(int axis, std::span<LayoutCell> cells, Vec2 room) const {
    if (axis != axis_) {
        for (LayoutCell& cell : cells) {
            // Across the line, an automatic cell takes the full room, while the others keep their
            // length and are aligned one by one.
            if (cell.automatic) cell.length = room[axis];
            cell.start = AlignedStart(axis, room[axis] - cell.length);
        }
        return;
    }
    // Has to come first, since the total and every start depend on the lengths that it sets.
    ShareOut(cells, room);
    const float total = Sum(cells, &LayoutCell::length) + Gaps(static_cast<int>(cells.size()), spacing_);
    float start = AlignedStart(axis, room[axis] - total);
    for (size_t i = 0; i < cells.size(); ++i) {
        LayoutCell& cell = cells[reversed_ ? cells.size() - 1 - i : i];
        cell.start = start;
        start += cell.length + spacing_;
    }
}

/// Spare room goes to the flexible cells, and a lack of it is borne by the automatic ones.
void LinearLayout::ShareOut(std::span<LayoutCell> cells, Vec2 room) const {
    const float available = room[axis_] - Gaps(static_cast<int>(cells.size()), spacing_);
    const float spare = available - Sum(cells, Asked);
    const auto weightOf = [spare](const LayoutCell& cell) {
        // Without gaps, a fixed 100 and flexible weights of 1 and 3 in 300 leave 200, shared as 50
        // and 150. Automatic cells of 100 and 200 in 240 lack 60, and shrink in proportion to 80
        // and 160.
        return spare >= 0 ? cell.flexible : cell.automatic ? cell.length : 0;
    };
    const float weights = Sum(cells, weightOf);
    for (LayoutCell& cell : cells) {
        const float share = weights > 0 ? spare * weightOf(cell) / weights : 0;
        cell.length = std::max(0.0f, equal_ ? available / static_cast<float>(cells.size()) : Asked(cell) + share);
        // What a capped cell does not take is not shared out again, but is left for the alignment.
        // A most of 0 sets no limit.
        if (cell.most > 0) cell.length = std::min(cell.length, cell.most);
    }
}

void GridLayout::Describe(Description& description) {
    LayoutGroup::Describe(description);
    ENGINE_FIELDS(description, cell_, spacing_, columns_, rows_);
}

void GridLayout::SetCellSize(Vec2 size) {
    SetAndInvalidate(cell_, size);
}

void GridLayout::SetColumns(int columns) {
    SetAndInvalidate(columns_, columns);
}

glm::ivec2 GridLayout::Counts(int cellCount, float width) const {
    constexpr float kRoundingSlack = 0.01f;
    const auto linesFor = [cellCount](int perLine) { return (cellCount + perLine - 1) / perLine; };
    // With fixed rows the columns follow from the count: 7 cells in 3 rows need (7 + 2) / 3 = 3
    // columns.
    if (rows_ > 0) return {linesFor(rows_), std::min(rows_, cellCount)};
    // The last column needs no gap after it, so one gap is added to the width: cells of 100 with
    // gaps of 10 fit 330 / 110 = 3 times into 320. The slack keeps the third when rounding leaves
    // the width a hair short.
    const int fitting = FloorToInt((width + spacing_.x + kRoundingSlack) / (cell_.x + spacing_.x));
    const int columns = std::max(1, columns_ > 0 ? columns_ : fitting);
    return {columns, linesFor(columns)};
}

float GridLayout::MeasureContent(int axis, std::span<const LayoutCell> cells, Vec2 room) const {
    // The height depends on the width too, through the number of columns, so room.x must be right
    // on both axes.
    const int count = Counts(static_cast<int>(cells.size()), room.x)[axis];
    return static_cast<float>(count) * cell_[axis] + Gaps(count, spacing_[axis]);
}

void GridLayout::ArrangeContent(int axis, std::span<LayoutCell> cells, Vec2 room) const {
    const int count = static_cast<int>(cells.size());
    const int columns = Counts(count, room.x).x;
    const float start = AlignedStart(axis, room[axis] - MeasureContent(axis, cells, room));
    for (int i = 0; i < count; ++i) {
        // Fixed rows fill column by column: with 2 rows, cell 5 lands in column 2, row 1.
        // Otherwise rows fill first: with 4 columns it lands in column 1, row 1.
        const Vec2 place = rows_ > 0 ? Vec2(i / rows_, i % rows_) : Vec2(i % columns, i / columns);
        cells[i].start = start + place[axis] * (cell_[axis] + spacing_[axis]);
        cells[i].length = cell_[axis];
    }
}

void LayoutItem::Describe(Description& description) {
    ENGINE_FIELDS(description, ignore_, flexible_, maxSize_);
}

void LayoutItem::SetIgnored(bool ignored) {
    SetAndInvalidate(ignore_, ignored);
}

void SizeFitter::Describe(Description& description) {
    ENGINE_FIELDS(description, width_, height_, min_, max_, atLeastParent_);
}

void SizeFitter::SetFits(bool width, bool height) {
    width_ = width;
    SetAndInvalidate(height_, height);
}

float SizeFitter::Limit(int axis, float length, float room) const {
    const float least = atLeastParent_ ? std::max(min_[axis], room) : min_[axis];
    // The least is applied last and wins: a length of 500 with a maximum of 300, in a parent of
    // 400 that it must fill, gives 400.
    return std::max(least, max_[axis] > 0 ? std::min(length, max_[axis]) : length);
}

}  // namespace engine

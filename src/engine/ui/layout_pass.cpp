/*
 * Settles the widths of the whole tree from the root down, then its heights. Measuring climbs the
 * other way: a group's length comes from its cells, and a cell's length may come from a group
 * further down. Results go into the widgets, whose sizes the next level reads, so a parent must be
 * settled before its children.
 */
#include "engine/ui/layout_pass.h"

#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace engine {

void LayoutPass::Run(const UiNode& root) const {
    root.widget->Refresh();
    for (const int axis : {0, 1}) {
        Fit(root, axis);
        ArrangeChildren(root, axis);
    }
}

bool LayoutPass::IsInGroup(const UiNode& parent, const UiNode& child) {
    return parent.layout && !(child.item && child.item->IsIgnored());
}

std::optional<float> LayoutPass::PreferredLength(const UiNode& node, int axis) {
    const Vec2 size = node.widget->rect_.Size();
    if (node.layout) return node.layout->Measure(axis, CellsOf(node, axis), size);
    // The first graphic that knows a length decides. A height may depend on size.x, so axis 0 must
    // be done first.
    for (const Graphic* graphic : node.graphics) {
        if (const std::optional<float> length = graphic->PreferredLength(axis, size.x)) return length;
    }
    return std::nullopt;
}

std::optional<float> LayoutPass::FittedLength(const UiNode& node, int axis, float room) {
    if (!node.fitter || !node.fitter->Fits(axis)) return std::nullopt;
    return node.fitter->Limit(axis, PreferredLength(node, axis).value_or(0), room);
}

LayoutCell LayoutPass::CellOf(const UiNode& node, int axis) {
    const float flexible = node.item ? node.item->Flexible() : 0;
    const float most = node.item ? node.item->Most(axis) : 0;
    // A fitted child gets neither a flexible share nor a longest length, and without `room` it has
    // no parent to fill.
    if (const std::optional<float> fitted = FittedLength(node, axis)) return {.length = *fitted};
    if (const std::optional<float> own = node.widget->OwnLength(axis))
        return {.length = *own, .flexible = flexible, .most = most};

    const std::optional<float> preferred = PreferredLength(node, axis);
    // A child that has neither a preferred length nor a share gets a share of 1, as it would
    // otherwise ask for nothing.
    return {.length = preferred.value_or(0),
            .flexible = preferred || flexible > 0 ? flexible : 1,
            .most = most,
            .automatic = true};
}

std::vector<LayoutCell> LayoutPass::CellsOf(const UiNode& group, int axis) {
    std::vector<LayoutCell> cells;
    for (const UiNode& child : group.children) {
        if (IsInGroup(group, child)) cells.push_back(CellOf(child, axis));
    }
    return cells;
}

void LayoutPass::Fit(const UiNode& node, int axis, float room) {
    if (const std::optional<float> length = FittedLength(node, axis, room)) node.widget->SetLength(axis, *length);
}

void LayoutPass::ArrangeChildren(const UiNode& node, int axis) const {
    for (const UiNode& child : node.children) child.widget->PlaceIn(node.widget);
    if (node.layout) RunGroup(node, axis);
    for (const UiNode& child : node.children) {
        // Children of a group got their fitted length through CellOf; the others fit themselves
        // here, before their own children are arranged.
        if (!IsInGroup(node, child)) Fit(child, axis, node.widget->rect_.Size()[axis]);
        ArrangeChildren(child, axis);
    }
}

void LayoutPass::RunGroup(const UiNode& node, int axis) const {
    std::vector<LayoutCell> cells = CellsOf(node, axis);
    node.layout->Arrange(axis, cells, node.widget->rect_.Size());
    auto cell = cells.begin();
    // Must skip the same children as CellsOf, in the same order, since cells are matched by
    // position.
    for (const UiNode& child : node.children) {
        if (!IsInGroup(node, child)) continue;
        // With the old slot forgotten, a child that the game moved is put back even if its slot is
        // unchanged.
        if (moves_ == Moves::Everything) child.widget->slots_[axis].reset();
        child.widget->TakeSlot(axis, {cell->start, cell->length});
        child.widget->PlaceIn(node.widget);
        ++cell;
    }
}

}  // namespace engine

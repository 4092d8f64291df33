#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_node.h"

namespace engine {

/// Runs the layout groups and size fitters of a tree, and places every widget in it.
class LayoutPass {
public:
    /// Whether a group also puts back children that the game has moved, when their slots are as they were.
    enum class Moves { WhatChanged, Everything };

    explicit LayoutPass(Moves moves) : moves_(moves) {}

    void Run(const UiNode& root) const;

private:
    static bool IsInGroup(const UiNode& parent, const UiNode& child);
    static std::optional<float> PreferredLength(const UiNode& node, int axis);
    /// `room` is the parent's length along the axis.
    static std::optional<float> FittedLength(const UiNode& node, int axis, float room = 0);
    static LayoutCell CellOf(const UiNode& node, int axis);
    static std::vector<LayoutCell> CellsOf(const UiNode& group, int axis);
    static void Fit(const UiNode& node, int axis, float room = 0);
    void ArrangeChildren(const UiNode& node, int axis) const;
    void RunGroup(const UiNode& node, int axis) const;

    Moves moves_;
};

}  // namespace engine

/*
 * Gathers an object's UI components and active children into a tree of nodes. Build takes over an
 * old node, children and all, when its object's subtree version is unchanged; otherwise it makes a
 * new one and tries the same for each child. Note sorts one component at a time into the node's
 * fields.
 */
#include "engine/ui/ui_node.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

template <class T>
bool Take(Component& component, T*& part) {
    T* match = TrackedCast<std::remove_const_t<T>>(&component);
    if (match) part = match;
    return match != nullptr;
}

}  // namespace

UiNode UiNode::Build(Object& object) {
    return Build(object, {});
}

// Versions only grow, so an object made since, even where an old one was, does not match a node of the old one.
UiNode UiNode::Build(Object& object, UiNode&& old) {
    if (old.object == &object && old.builtAt == object.SubtreeVersion()) return std::move(old);
    UiNode node;
    node.object = &object;
    node.widget = object.GetOrAdd<Widget>().Pointer();
    for (const auto& component : object.OwnedComponents()) {
        if (component.get() != node.widget) node.Note(*component);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActive()) continue;
        // Matched by object and not by place, so that adding or removing one child does not cost
        // its siblings their nodes.
        const auto was = std::ranges::find(old.children, child.get(), &UiNode::object);
        node.children.push_back(Build(*child, was != old.children.end() ? std::move(*was) : UiNode{}));
    }
    // Giving the objects below their widgets changed the version.
    node.builtAt = object.SubtreeVersion();
    return node;
}

const Rect& UiNode::Area() const {
    return widget->rect_;
}

void UiNode::Note(Component& component) {
    Graphic* graphic = nullptr;
    hasAnyGraphic |= Take(component, graphic);
    // Comes before the enabled check, which would lose a disabled canvas.
    if (!graphic && Take(component, canvas)) return;
    const bool listener = TrackedCast<PointerListener>(&component) || TrackedCast<DragListener>(&component);
    hasListener |= listener;
    if (!component.IsEnabled()) return;

    listens |= listener;
    if (graphic) return graphics.push_back(graphic);
    // The chain stops at the first match, so a component fills one role here. Of two enabled
    // components of the same kind, the later one stays.
    std::ignore = Take(component, control) || Take(component, group) || Take(component, layout) ||
                  Take(component, item) || Take(component, fitter) || Take(component, mask);
}

}  // namespace engine

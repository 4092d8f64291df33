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
    UiNode node;
    node.object = &object;
    node.widget = object.GetOrAdd<Widget>().Pointer();
    for (const auto& component : object.OwnedComponents()) {
        if (component.get() != node.widget) node.Note(*component);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive()) node.children.push_back(Build(*child));
    }
    return node;
}

const Rect& UiNode::Area() const {
    return widget->rect_;
}

void UiNode::Note(Component& component) {
    Graphic* graphic = nullptr;
    hasAnyGraphic |= Take(component, graphic);
    if (!graphic && Take(component, canvas)) return;
    if (!component.IsEnabled()) return;

    listens |= TrackedCast<PointerListener>(&component) || TrackedCast<DragListener>(&component);
    if (graphic) return graphics.push_back(graphic);
    std::ignore = Take(component, control) || Take(component, group) || Take(component, layout) ||
                  Take(component, item) || Take(component, fitter) || Take(component, mask);
}

}  // namespace engine

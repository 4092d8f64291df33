#include "engine/ui/screen_layers.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/plane.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Rect WholeScreen() {
    return {Vec2(0), World::Current().host.screenSize};
}

Rect BoundsOf(const UiNode& node) {
    return ProjectBounds(node.object->LocalToWorld(), node.Area());
}

void Inherit(ScreenLayer& layer, const UiNode& node) {
    layer.node = &node;
    if (node.canvas && node.canvas->SortsItself()) {
        layer.sortOrder = node.canvas->SortOrder();
        layer.clip = WholeScreen();
        layer.shapedMask = nullptr;
    }
    if (node.group) {
        layer.alpha *= node.group->Alpha();
        layer.blocksTouches &= node.group->BlocksTouches();
        layer.interactable &= node.group->IsInteractable();
    }
    if (node.control) {
        const bool usable = layer.interactable && node.control->IsInteractable();
        layer.lockedBy = usable ? nullptr : &node;
        if (usable && node.control->IsPressed()) layer.pressedBy = &node;
    }
}

template <class Visit>
void Walk(const UiNode& node, ScreenLayer layer, const Visit& visit) {
    if (node.canvas && !node.canvas->IsEnabled()) return;
    Inherit(layer, node);
    visit(layer);
    if (node.mask) {
        layer.clip = layer.clip.Intersection(BoundsOf(node));
        if (!node.mask->IsRectangle()) layer.shapedMask = &node;
    }
    for (const UiNode& child : node.children) Walk(child, layer, visit);
}

template <class Visit>
void WalkCanvases(const Visit& visit) {
    for (const UiNode& root : UiSystem::Get().Roots()) {
        Walk(root, {.sortOrder = root.canvas->SortOrder(), .clip = WholeScreen()}, visit);
    }
}

}  // namespace

Rect ScreenLayer::VisibleRect() const {
    return BoundsOf(*node).Intersection(clip);
}

bool ScreenLayer::StopsTouchAt(Vec2 screenPoint) const {
    if (!blocksTouches || !clip.Contains(screenPoint)) return false;
    if (!node->Area().Contains(Project(InverseProjection(node->object->LocalToWorld()), screenPoint))) return false;
    return node->hasAnyGraphic ? std::ranges::any_of(node->graphics, &Graphic::TakesTouches) : node->listens;
}

std::vector<ScreenLayer> CollectScreenLayers() {
    std::vector<ScreenLayer> layers;
    WalkCanvases([&](const ScreenLayer& layer) {
        if (layer.node->listens || !layer.node->graphics.empty()) layers.push_back(layer);
    });
    if (!std::ranges::is_sorted(layers, {}, &ScreenLayer::sortOrder)) {
        std::ranges::stable_sort(layers, {}, &ScreenLayer::sortOrder);
    }
    return layers;
}

std::optional<ScreenLayer> FindScreenLayer(const Object& object) {
    std::optional<ScreenLayer> found;
    WalkCanvases([&](const ScreenLayer& layer) {
        if (layer.node->object == &object) found = layer;
    });
    return found;
}

Object* HitTest(const std::vector<ScreenLayer>& layers, Vec2 screenPoint) {
    const auto hit = std::find_if(layers.rbegin(), layers.rend(),
                                  [screenPoint](const ScreenLayer& layer) { return layer.StopsTouchAt(screenPoint); });
    return hit == layers.rend() ? nullptr : hit->node->object;
}

}  // namespace engine

#include "engine/ui/screen_layers.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/plane.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Canvas units: the shorter side of the largest icon that goes with words, such as a stat's beside its bar.
constexpr float kLargestIcon = 64;
/// The least opacity of a picture: one drawn clearer is a light, such as a glow.
constexpr float kSolidPicture = 0.75f;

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

/// What the node's children inherit from its mask.
void PassOnMask(ScreenLayer& layer, const UiNode& node) {
    if (!node.mask) return;
    layer.clip = layer.clip.Intersection(BoundsOf(node));
    if (!node.mask->IsRectangle()) layer.shapedMask = &node;
}

/// Whether it is one of the screen's layers: the rest neither draw nor stop a touch.
bool DrawsOrListens(const UiNode& node) {
    return node.listens || !node.graphics.empty();
}

ScreenLayer AtRoot(const UiNode& root) {
    return {.sortOrder = root.canvas->SortOrder(), .clip = WholeScreen()};
}

template <class Visit>
void Walk(const UiNode& node, ScreenLayer layer, const Visit& visit) {
    if (node.canvas && !node.canvas->IsEnabled()) return;
    Inherit(layer, node);
    visit(layer);
    PassOnMask(layer, node);
    for (const UiNode& child : node.children) Walk(child, layer, visit);
}

template <class Visit>
void WalkCanvases(const Visit& visit) {
    for (const UiNode& root : UiSystem::Get().Roots()) Walk(root, AtRoot(root), visit);
}

/// The walk in reverse: each node after all that it holds, the last child first.
template <class Visit>
void WalkBack(const UiNode& node, ScreenLayer layer, const Visit& visit) {
    if (node.canvas && !node.canvas->IsEnabled()) return;
    Inherit(layer, node);
    ScreenLayer below = layer;
    PassOnMask(below, node);
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) WalkBack(*child, below, visit);
    visit(layer);
}

}  // namespace

Rect ScreenLayer::VisibleRect() const {
    return BoundsOf(*node).Intersection(clip);
}

bool ScreenLayer::StopsTouchAt(Vec2 screenPoint) const {
    if (!blocksTouches || !clip.Contains(screenPoint)) return false;
    // Most layers, such as labels and pictures, stop no touch anywhere: that is asked before where the touch lands.
    const auto takes = [this](const Graphic* graphic) { return graphic->TakesTouches(node->hasListener); };
    const bool stops = node->hasAnyGraphic ? std::ranges::any_of(node->graphics, takes) : node->listens;
    return stops && node->Area().Contains(Project(InverseProjection(node->object->LocalToWorld()), screenPoint));
}

std::optional<Rect> ScreenLayer::PictureRect() const {
    const Rect rect = VisibleRect();
    const Vec2 size = rect.Size() / Canvas::ScaleFactor();
    if (rect.Empty() || std::min(size.x, size.y) <= kLargestIcon) return std::nullopt;
    for (const Graphic* graphic : node->graphics) {
        const auto* image = dynamic_cast<const Image*>(graphic);
        // One drawn half clear, such as a glow behind a figure, is a light rather than a picture.
        if (!image || !image->ShowsWhole() || image->GetColor().a * alpha < kSolidPicture) continue;
        if (!image->GetCamera()) return rect;
        const Vec2 margin = rect.Size() / 4.f;
        return Rect{rect.min + margin, rect.max - margin};
    }
    return std::nullopt;
}

bool IsCoveredIn(const std::vector<ScreenLayer>& layers, size_t index) {
    return IsHiddenFrom(layers, index + 1, layers[index].VisibleRect(), layers[index].node->object);
}

bool IsHiddenFrom(const std::vector<ScreenLayer>& layers, size_t from, const Rect& rect, Object* own) {
    constexpr float kOpaque = 0.95f;
    const auto hides = [&](const ScreenLayer& layer) {
        // A picture seen whole, or what a camera films, may be clear around its subject.
        const bool opaque = std::ranges::any_of(layer.node->graphics, [&](const Graphic* graphic) {
            const auto* image = dynamic_cast<const Image*>(graphic);
            return image && !image->ShowsWhole() && graphic->GetColor().a * layer.alpha >= kOpaque;
        });
        return opaque && !(own && layer.node->object->IsWithin(own)) && layer.VisibleRect().Intersection(rect) == rect;
    };
    if (from >= layers.size()) return false;
    return std::any_of(layers.begin() + static_cast<std::ptrdiff_t>(from), layers.end(), hides);
}

std::vector<ScreenLayer> CollectScreenLayers() {
    std::vector<ScreenLayer> layers;
    WalkCanvases([&](const ScreenLayer& layer) {
        if (DrawsOrListens(*layer.node)) layers.push_back(layer);
    });
    if (!std::ranges::is_sorted(layers, {}, &ScreenLayer::sortOrder)) {
        std::ranges::stable_sort(layers, {}, &ScreenLayer::sortOrder);
    }
    return layers;
}

bool IsWithinTagged(const Object& object, std::string_view tag) {
    for (const Object* each = &object; each; each = each->Parent().Pointer()) {
        if (each->Tag() == tag) return true;
    }
    return false;
}

std::optional<ScreenLayer> FindScreenLayer(const Object& object) {
    const std::span<const UiNode* const> line = UiSystem::Get().LineTo(object);
    if (line.empty()) return std::nullopt;
    ScreenLayer layer = AtRoot(*line.front());
    for (size_t at = 0; at < line.size(); ++at) {
        if (at > 0) PassOnMask(layer, *line[at - 1]);
        if (line[at]->canvas && !line[at]->canvas->IsEnabled()) return std::nullopt;
        Inherit(layer, *line[at]);
    }
    return layer;
}

// The layers in front are those of a higher sort order and, within one, those that come later in the walk: the first
// that the walk in reverse meets is in front of all others of its order.
Object* HitTest(Vec2 screenPoint) {
    Object* hit = nullptr;
    int hitOrder = 0;
    const auto consider = [&](const ScreenLayer& layer) {
        if ((!hit || layer.sortOrder > hitOrder) && DrawsOrListens(*layer.node) && layer.StopsTouchAt(screenPoint)) {
            hit = layer.node->object;
            hitOrder = layer.sortOrder;
        }
    };
    const std::span<const UiNode> roots = UiSystem::Get().Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) WalkBack(*root, AtRoot(*root), consider);
    return hit;
}

Object* HitTest(const std::vector<ScreenLayer>& layers, Vec2 screenPoint) {
    const auto hit = std::find_if(layers.rbegin(), layers.rend(),
                                  [screenPoint](const ScreenLayer& layer) { return layer.StopsTouchAt(screenPoint); });
    return hit == layers.rend() ? nullptr : hit->node->object;
}

}  // namespace engine

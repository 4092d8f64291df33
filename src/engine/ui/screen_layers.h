#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_node.h"

namespace engine {

/// A node with all that it inherits from the nodes above it.
struct ScreenLayer {
    const UiNode* node = nullptr;
    int sortOrder = 0;
    float alpha = 1;
    bool blocksTouches = true;
    bool interactable = true;
    Rect clip;                           ///< Pixels.
    const UiNode* shapedMask = nullptr;  ///< The innermost mask that is no plain rectangle.

    const UiNode* pressedBy = nullptr;  ///< The control, at or above it, that a finger holds down.
    const UiNode* lockedBy = nullptr;   ///< The nearest control, at or above it, if that is locked.

    /// The part of its rectangle that no mask hides, in pixels.
    Rect VisibleRect() const;
    bool StopsTouchAt(Vec2 screenPoint) const;
    /// Where it shows a picture seen whole, larger than an icon that goes with words: the whole of a face or an item,
    /// the middle half each way of what a camera films, where its figure stands. None for anything else, such as a
    /// glow drawn half clear.
    std::optional<Rect> PictureRect() const;
};

/// Every node that draws or listens, from the back to the front. Void once the game has run.
std::vector<ScreenLayer> CollectScreenLayers();
/// The layer of any active object on a canvas, whether or not it draws.
std::optional<ScreenLayer> FindScreenLayer(const Object& object);
/// Whether the object or one that holds it has this tag, such as that of a callout, which marks all that it holds.
bool IsWithinTagged(const Object& object, std::string_view tag);
/// Whether a panel or a backdrop drawn opaque in front of the layer at that index hides all of it.
bool IsCoveredIn(const std::vector<ScreenLayer>& layers, size_t index);
/// Whether a panel or a backdrop drawn opaque by one of the layers from that index on hides all of the rectangle.
bool IsHiddenFrom(const std::vector<ScreenLayer>& layers, size_t from, const Rect& rect, Object* own = nullptr);
/// The frontmost object that stops a touch there, or null.
Object* HitTest(const std::vector<ScreenLayer>& layers, Vec2 screenPoint);
/// The same among all the layers on screen, for one point, without gathering them.
Object* HitTest(Vec2 screenPoint);

}  // namespace engine

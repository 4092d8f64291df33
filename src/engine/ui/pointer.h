#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
struct ScreenLayer;

/// One finger. Positions are pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
};

/// A live component that derives from this hears of the fingers that land on its widget or on a graphic below it.
/// Each finger stays with the object that it pressed until it lifts.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent& pointer) {}
    virtual void OnPointerUp(const PointerEvent& pointer) {}
    /// After OnPointerUp, if the finger lifted over the object and no other took it for a drag.
    virtual void OnPointerClick(const PointerEvent& pointer) {}
    /// Keys work the selected object: x is -1 to 1 from left to right, y from down to up.
    virtual void OnMove(Vec2 direction) {}
};

/// A drag goes to the nearest of these at or above what was pressed.
class DragListener {
public:
    virtual ~DragListener() = default;

    /// A finger has landed below it, and may go on to drag.
    virtual void OnDragPossible(const PointerEvent& pointer) {}
    /// One that declines a drag in this direction leaves it to another further up, if there is one.
    virtual bool WantsDrag(Vec2 travel) const { return true; }
    virtual void OnWheel(float notches) {}

    virtual void OnBeginDrag(const PointerEvent& pointer) {}
    virtual void OnDrag(const PointerEvent& pointer) {}
    virtual void OnEndDrag(const PointerEvent& pointer) {}
};

/// Tell an object's listeners of a finger that is not there.
void SendPointerDown(Ref<Object> object, const PointerEvent& pointer = {});
void SendPointerUp(Ref<Object> object, const PointerEvent& pointer = {});
void SendPointerClick(Ref<Object> object, const PointerEvent& pointer = {});
void SendMove(Ref<Object> object, Vec2 direction);

/// The object whose listeners, or failing that whose graphic, a touch at this point would reach.
Ref<Object> ObjectUnder(Vec2 screenPoint);
/// The same among layers that CollectScreenLayers gave in this frame, for several points.
Ref<Object> ObjectUnder(const std::vector<ScreenLayer>& layers, Vec2 screenPoint);

}  // namespace engine

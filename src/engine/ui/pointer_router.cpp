#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_layers.h"

namespace engine {
namespace {

/// Canvas units that a finger may wander before a press becomes a drag.
constexpr float kDragThreshold = 20;

template <class Listener, class Parameter, class Argument>
void Tell(Ref<Object> object, void (Listener::*method)(Parameter), const Argument& argument) {
    for (const Ref<Listener>& listener : LiveListeners<Listener>(object)) {
        Guarded("a pointer handler", [&] { ((*listener).*method)(argument); });
    }
}

/// The nearest listener that wants a drag in this direction, or failing that the nearest of all.
Ref<Object> ChooseDragged(Ref<Object> hit, Vec2 travel) {
    const Ref<Object> nearest = NearestListening<DragListener>(hit);
    for (Ref<Object> object = nearest; object; object = NearestListening<DragListener>(object->Parent())) {
        for (const Ref<DragListener>& listener : LiveListeners<DragListener>(object)) {
            if (listener->WantsDrag(travel)) return object;
        }
    }
    return nearest;
}

/// What a touch on what it hit reaches: the nearest listener at or above it, or failing that the hit itself.
Ref<Object> ListenerOver(Ref<Object> hit) {
    const Ref<Object> listening = NearestListening<PointerListener>(hit);
    return listening ? listening : hit;
}

}  // namespace

void SendPointerDown(Ref<Object> object, const PointerEvent& pointer) {
    Tell(object, &PointerListener::OnPointerDown, pointer);
}

void SendPointerUp(Ref<Object> object, const PointerEvent& pointer) {
    Tell(object, &PointerListener::OnPointerUp, pointer);
}

void SendPointerClick(Ref<Object> object, const PointerEvent& pointer) {
    Tell(object, &PointerListener::OnPointerClick, pointer);
}

void SendMove(Ref<Object> object, Vec2 direction) {
    Tell(object, &PointerListener::OnMove, direction);
}

Ref<Object> ObjectUnder(Vec2 screenPoint) {
    return ListenerOver(HitTest(screenPoint));
}

Ref<Object> ObjectUnder(const std::vector<ScreenLayer>& layers, Vec2 screenPoint) {
    return ListenerOver(HitTest(layers, screenPoint));
}

void PointerRouter::Route() {
    const Input& input = Input::Get();
    for (const Touch& touch : std::vector(input.Touches().begin(), input.Touches().end())) {
        Capture& capture = captures_[touch.finger];
        if (touch.phase == TouchPhase::Began) capture = {.pressPosition = touch.position};
        const PointerEvent pointer{touch.finger, touch.position, touch.delta, capture.pressPosition};

        if (touch.phase == TouchPhase::Began) {
            Press(capture, pointer);
        } else if (!touch.IsOver() && WasTakenByACoverSinceGone(capture)) {
            capture = {.pressPosition = touch.position, .landedAnew = true};
            Press(capture, {touch.finger, touch.position, touch.delta, touch.position});
        } else if (touch.delta != Vec2(0)) {
            Move(capture, pointer);
        }
        if (touch.IsOver())
            Release(captures_.extract(touch.finger).mapped(), pointer, touch.phase == TouchPhase::Ended);
    }
    if (input.Wheel() != 0) {
        Tell(NearestListening<DragListener>(HitTest(input.WheelPosition())), &DragListener::OnWheel, input.Wheel());
    }
}

void PointerRouter::Press(Capture& capture, const PointerEvent& pointer) {
    capture.hit = HitTest(pointer.position);
    capture.pressed = NearestListening<PointerListener>(capture.hit);
    Tell(NearestListening<DragListener>(capture.hit), &DragListener::OnDragPossible, pointer);
    SendPointerDown(capture.pressed, pointer);
}

// A finger that lands while a cover holds the screen, as during a fade, presses nothing; once the cover has gone from
// where it landed, the finger lands anew on what lies there now, so that a stick held through a restart answers
// without being let go. Such a press never clicks: the player put the finger down on the cover, not on the button that
// it hid, which may buy something. What took the press and is still there, such as a panel, keeps it: a finger slid
// from it onto a button presses nothing.
bool PointerRouter::WasTakenByACoverSinceGone(const Capture& capture) {
    if (!capture.hit || capture.pressed || capture.dragging) return false;
    return HitTest(capture.pressPosition) != capture.hit;
}

void PointerRouter::Move(Capture& capture, const PointerEvent& pointer) {
    if (!capture.dragging) {
        // A stick or a slider, which has both the press and the drag, has nothing to tell apart and follows at once.
        const bool ownDrag = capture.pressed && capture.pressed == NearestListening<DragListener>(capture.hit);
        const float travel = glm::distance(pointer.position, pointer.pressPosition) / Canvas::ScaleFactor();
        if (ownDrag || travel >= kDragThreshold) BeginDrag(capture, pointer);
    }
    Tell(capture.dragged, &DragListener::OnDrag, pointer);
}

void PointerRouter::BeginDrag(Capture& capture, const PointerEvent& pointer) {
    capture.dragging = true;
    capture.dragged = ChooseDragged(capture.hit, pointer.position - pointer.pressPosition);
    if (capture.dragged && capture.dragged != capture.pressed)
        SendPointerUp(std::exchange(capture.pressed, {}), pointer);
    Tell(capture.dragged, &DragListener::OnBeginDrag, pointer);
}

void PointerRouter::Release(const Capture& capture, const PointerEvent& pointer, bool mayClick) {
    const bool clicks =
        mayClick && !capture.landedAnew && capture.pressed && ObjectUnder(pointer.position) == capture.pressed;
    SendPointerUp(capture.pressed, pointer);
    if (clicks) SendPointerClick(capture.pressed, pointer);
    Tell(capture.dragged, &DragListener::OnEndDrag, pointer);
}

}  // namespace engine

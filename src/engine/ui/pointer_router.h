#pragma once

#include <map>

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns the frame's touches into presses, clicks and drags.
class PointerRouter {
public:
    void Route();

private:
    /// What one finger holds.
    struct Capture {
        Vec2 pressPosition{0};
        Ref<Object> hit;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;
    };

    void Press(Capture& capture, const PointerEvent& pointer);
    void Move(Capture& capture, const PointerEvent& pointer);
    void BeginDrag(Capture& capture, const PointerEvent& pointer);
    void Release(const Capture& capture, const PointerEvent& pointer, bool mayClick);

    std::map<int, Capture> captures_;
};

/// The live components of an object that are listeners of this kind.
template <class Listener>
std::vector<Ref<Listener>> LiveListeners(Ref<Object> object) {
    std::vector<Ref<Listener>> listeners = object ? object->GetAll<Listener>() : std::vector<Ref<Listener>>();
    std::erase_if(listeners,
                  [](const Ref<Listener>& listener) { return !listener.template As<Component>()->IsLive(); });
    return listeners;
}

/// The object itself or the nearest above it that has such a listener.
template <class Listener>
Ref<Object> NearestListening(Ref<Object> object) {
    while (object && LiveListeners<Listener>(object).empty()) object = object->Parent();
    return object;
}

}  // namespace engine

#pragma once

#include <algorithm>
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
        bool landedAnew = false;  ///< on what a cover hid when the finger came down, which it never meant to click
    };

    static bool WasTakenByACoverSinceGone(const Capture& capture);
    void Press(Capture& capture, const PointerEvent& pointer);
    void Move(Capture& capture, const PointerEvent& pointer);
    void BeginDrag(Capture& capture, const PointerEvent& pointer);
    void Release(const Capture& capture, const PointerEvent& pointer, bool mayClick);

    std::map<int, Capture> captures_;
};

/// The component as a listener of this kind, if it is one and live.
template <class Listener>
Listener* AsLiveListener(Component& component) {
    return component.IsLive() ? TrackedCast<Listener>(&component) : nullptr;
}

/// The live components of an object that are listeners of this kind.
template <class Listener>
std::vector<Ref<Listener>> LiveListeners(Ref<Object> object) {
    std::vector<Ref<Listener>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->OwnedComponents()) {
        if (Listener* listener = AsLiveListener<Listener>(*component)) {
            listeners.emplace_back(listener, component->GetLifetime());
        }
    }
    return listeners;
}

/// The object itself or the nearest above it that has such a listener.
template <class Listener>
Ref<Object> NearestListening(Ref<Object> object) {
    const auto listens = [](const auto& component) { return AsLiveListener<Listener>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->OwnedComponents(), listens)) object = object->Parent();
    return object;
}

}  // namespace engine

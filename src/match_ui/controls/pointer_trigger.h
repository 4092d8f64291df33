#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// Tells when a finger lands on its object and when it lifts, wherever that is.
class PointerTrigger final : public Component, public PointerListener {
public:
    Event<> onDown;
    Event<> onUp;

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
};

}  // namespace strivix

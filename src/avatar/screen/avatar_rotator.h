#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// The touch area over the preview: dragging right or up turns the character one way, left or down the other.
class AvatarRotator : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& pointer) override { _mouseReference = pointer.position; }
    void OnPointerUp(const PointerEvent& pointer) override { _mouseReference.reset(); }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Object> target;
    Quat _originalRotation = kNoRotation;
    std::optional<Vec2> _mouseReference;  ///< Where the finger was a frame ago, while it is down.
};

}  // namespace strivix

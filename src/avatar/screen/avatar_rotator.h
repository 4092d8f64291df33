#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// The touch area over the preview: dragging right or up turns the character one way, left or down the other.
class AvatarRotator : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override { _isRotating = false; }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Object> target;
    float _sensitivity = 0.4f;  ///< Degrees a pixel.
    Vec2 _mouseReference{};     ///< Where the finger was a frame ago.
    Vec2 _mouseOffset{};        ///< How far it has moved since.
    Vec3 _rotation{};           ///< This frame's turn, in degrees about each axis; only y turns.
    bool _isRotating = false;
    Quat _originalRotation = kNoRotation;
};

}  // namespace strivix

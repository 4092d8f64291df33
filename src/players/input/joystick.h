#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

ENGINE_ENUM(AxisOptions, Both, Horizontal, Vertical)

/// Turns the finger that lands on its widget into two axes of -1..1.
class Joystick : public Component, public PointerListener, public DragListener {
public:
    using OnJoystickAction = Event<bool>;

    static inline OnJoystickAction onJoystickAction;  ///< True on a press, false on the release.

    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;  ///< To -1, 0 or 1.
    bool snapY = false;

    float Horizontal() const { return snapX ? Snap(input.x) : input.x; }
    float Vertical() const { return snapY ? Snap(input.y) : input.y; }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    bool IsPressed() const { return isPressed; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float radii) { handleRange = std::abs(radii); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float magnitude) { deadZone = std::abs(magnitude); }

    /// A press without a finger.
    void OnKeyDown();

    void OnPointerDown(const PointerEvent& pointer) final;
    void OnDrag(const PointerEvent& pointer) final;
    void OnPointerUp(const PointerEvent& pointer) final;
    void Describe(Description& description) override;

protected:
    void OnStart() override;
    void OnDisable() override;

    virtual void OnGrip(Vec2 screenPoint) {}
    virtual void OnLetGo() {}
    /// `magnitude` is in radii of the background.
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

    Ref<Widget> baseRect() const;

    Ref<Widget> background;
    Ref<Widget> handle;

private:
    void Release();
    float Snap(float value) const;

    float handleRange = 1;  ///< How far the handle travels, in radii of the background.
    float deadZone = 0;
    Vec2 input{};
    bool isPressed = false;
    std::optional<int> finger;  ///< Any other that lands meanwhile is ignored.
};

}  // namespace strivix

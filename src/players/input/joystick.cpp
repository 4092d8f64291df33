/*
 * Follows one finger from press to release and keeps its offset from the background's centre as
 * `input`, measured in background radii. A press runs OnGrip, then OnKeyDown, then OnDrag, so a
 * subclass can move the background before the offset is taken. HandleInput edits `input` in place,
 * and the handle is drawn from the result.
 */
#include "players/input/joystick.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace strivix {

namespace {

/// With both axes live, one reads 0 while the stick points within this many degrees of the other.
constexpr float kSnapAngle = 22.5f;

}  // namespace

ENGINE_COMPONENT(Joystick);

void Joystick::Describe(Description& description) {
    ENGINE_FIELDS(description, background, handle, handleRange, deadZone, axisOptions, snapX, snapY);
    ENGINE_METHOD(description, OnKeyDown);
}

void Joystick::OnStart() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    if (!baseRect()->RootCanvas()) LogError("The Joystick is not placed inside a canvas");
    constexpr Vec2 kMiddle{0.5f};
    background->SetPivot(kMiddle);
    handle->SetAnchors(kMiddle, kMiddle);
    handle->SetPivot(kMiddle);
    handle->SetAnchoredPosition({});
}

/// A hidden stick never hears its finger lift.
void Joystick::OnDisable() {
    // This also ends a press made through OnKeyDown, which has no finger to lift. OnLetGo isn't
    // called on this path.
    if (isPressed) Release();
}

Ref<Widget> Joystick::baseRect() const {
    return Self()->Get<Widget>();
}

void Joystick::OnKeyDown() {
    isPressed = true;
    onJoystickAction.Raise(true);
}

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    if (finger) return;
    finger = pointer.finger;
    OnGrip(pointer.position);
    OnKeyDown();
    OnDrag(pointer);
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    if (finger != pointer.finger) return;
    const Vec2 radius = background->Size() / 2.0f;
    // With a 200-unit background and a scale factor of 2, a finger 100 pixels right of the centre
    // gives 100 / (100 * 2) = 0.5.
    input = (pointer.position - background->ScreenRect().Center()) / (radius * Canvas::ScaleFactor());
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    HandleInput(glm::length(input), Normalized(input), radius);
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    if (magnitude <= deadZone) {
        input = {};
    } else if (magnitude > 1) {
        input = normalised;
    }
}

void Joystick::OnPointerUp(const PointerEvent& pointer) {
    if (finger != pointer.finger) return;
    OnLetGo();
    Release();
}

void Joystick::Release() {
    finger.reset();
    isPressed = false;
    // Listeners run before `input` is cleared, so they can still read the last push.
    onJoystickAction.Raise(false);
    input = {};
    if (handle) handle->SetAnchoredPosition({});
}

float Joystick::Snap(float value) const {
    // For an input of (0.3, 0.8) the limit is 0.854 * 0.383 = 0.327, so x snaps to 0 and y to 1.
    const bool alongOtherAxis = std::abs(value) < glm::length(input) * std::sin(glm::radians(kSnapAngle));
    return alongOtherAxis ? 0 : glm::sign(value);
}

}  // namespace strivix

/*
 * Shows a hand sweeping over the joystick as a hint, and takes it away when the joystick is used
 * or the drill ends. InitializeCursor puts the hand at its start and clears the counters. Sweep
 * and ResetCursorPosition then call each other through tween callbacks until DisableCursor kills
 * the tweens. Letting go of the joystick can bring the hand back after a pause, a limited number
 * of times.
 */
#include "match/tutorial/hud_hand_cursor.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "match/tutorial/tutorial_controller.h"
#include "players/input/joystick.h"

namespace strivix {
namespace {

constexpr int TIMES_CURSOR_CAN_BE_REENABLED = 2;
constexpr float DELAY_TO_REENABLE_CURSOR = 1.5f;  // Seconds.
constexpr float MOVEMENT_DURATION_FACTOR = 200;   // Canvas units a second.
constexpr float CANVAS_REFERENCE_RESOLUTION_X = 1920, CANVAS_REFERENCE_RESOLUTION_Y = 1080;
constexpr float kScreenRatio = CANVAS_REFERENCE_RESOLUTION_X / CANVAS_REFERENCE_RESOLUTION_Y;
constexpr float kFadeSeconds = 0.5f;
constexpr int kSweepsPerAxis = 3;

}  // namespace

ENGINE_COMPONENT(HUDHandCursor);

void HUDHandCursor::Describe(Description& description) {
    ENGINE_FIELDS(description, handCursorTransform, handCursorImage, horizontalMovementRange, verticalMovementRange,
                  movementEase, tutorialController);
}

void HUDHandCursor::OnCreate() {
    // Taken before the first sweep: targets and returns are measured from it, so a later reading
    // would shift the whole path.
    initialPosition = handCursorTransform->LocalPosition();
    Joystick::onJoystickAction.Add(this, &HUDHandCursor::OnJoystickAction);
    tutorialController->OnCurrentTutorialCompleted.Add(this, &HUDHandCursor::DisableCursor);
    tutorialController->OnCurrentTutorialLost.Add(this, [this](bool) { DisableCursor(); });
}

void HUDHandCursor::InitializeCursor() {
    DisableCursor();
    handCursorTransform->SetLocalPosition(initialPosition);
    // A killed fade can leave the image partly transparent, so the alpha is set again here.
    handCursorImage->SetAlpha(1);
    handCursorImage->SetEnabled(true);
    cursorReenabledCounter = movementCyclesCounter = 0;
    rightOrUpperDirection = false;
}

void HUDHandCursor::DisableCursor() {
    handCursorImage->SetEnabled(false);
    // Stopping the routine as well keeps a hand that is still waiting out its delay from
    // appearing.
    reenableCursorCoroutine.Stop();
    Tweens::KillOn(handCursorTransform);
    Tweens::KillOn(handCursorImage);
}

void HUDHandCursor::OnJoystickAction(bool isPressed) {
    DisableCursor();
    // A press returns before the count rises, so only releases count: the first two bring the hand
    // back, the third does not.
    if (isPressed || ++cursorReenabledCounter > TIMES_CURSOR_CAN_BE_REENABLED) return;
    if (Self()->IsActiveInScene()) reenableCursorCoroutine = StartRoutine(ReenableCursor());
}

Routine HUDHandCursor::ReenableCursor() {
    rightOrUpperDirection = false;
    handCursorTransform->SetLocalPosition(initialPosition);
    handCursorImage->SetAlpha(0);
    co_await Seconds(DELAY_TO_REENABLE_CURSOR);
    handCursorImage->SetEnabled(true);
    Tweens::Fade(handCursorImage, 1, kFadeSeconds);
    StartHorizontalMovement();
}

void HUDHandCursor::Sweep(Axis axis) {
    const bool isHorizontal = axis == Axis::Horizontal;
    const int index = isHorizontal ? 0 : 1;
    const float range = (isHorizontal ? horizontalMovementRange : verticalMovementRange) * kScreenRatio;
    rightOrUpperDirection = !rightOrUpperDirection;
    const float target = initialPosition[index] + (rightOrUpperDirection ? range : -range);
    // The speed is constant, so time follows distance. A range of 90 scales to 160: the first
    // sweep from the start takes 0.8 seconds, and the next, from 160 to -160, takes 1.6.
    const float duration = std::abs(target - handCursorTransform->LocalPosition()[index]) / MOVEMENT_DURATION_FACTOR;

    const auto goOn = [=, this] {
        if (++movementCyclesCounter < kSweepsPerAxis) return Sweep(axis);
        // After a sweep from one side to the other the way back is half as long, so half the time
        // keeps the same speed.
        ResetCursorPosition(isHorizontal ? Axis::Vertical : Axis::Horizontal, duration / 2);
    };
    Tweens::MoveLocalAxis(handCursorTransform, index, target, duration).SetEase(movementEase).OnComplete({this, goOn});
}

void HUDHandCursor::ResetCursorPosition(Axis next, float duration) {
    movementCyclesCounter = 0;
    Tweens::MoveLocal(handCursorTransform, initialPosition, duration)
        .SetEase(movementEase)
        .OnComplete({this, [this, next] { Sweep(next); }});
}

}  // namespace strivix

/*
 * Turns each frame's touches into a new place, turn or height for one object and a new scale for
 * another. While the state isn't InActive, OnUpdate passes the touches to Detect, which pans with
 * one finger and weighs three rival gestures with two. The last grip and pan point carry over
 * between frames, and are dropped when the finger count changes so that a new touch can't make the
 * object jump. Objects, camera and Setup must come before the first gesture.
 */
#include "players/input/input_gestures.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/scene/world.h"

namespace strivix {

using enum GestureState;

ENGINE_COMPONENT(InputGestures);

void InputGestures::Describe(Description& description) {
    ENGINE_FIELDS(description, TargetObject, ScaleObject, arCamera, normalisedPinchThreshold,
                  normalizedRotateDegsThreshold, moveVertNormalizedThreshold, moveVertDeltaRatioThreshold, scaleSpeed,
                  scaleRange, rotationSpeed, moveVerticalSpeed);
    ENGINE_METHOD(description, Setup);
    ENGINE_METHOD(description, StartPinchZoom);
    ENGINE_METHOD(description, StartPanning);
    ENGINE_METHOD(description, StartRotate);
    ENGINE_METHOD(description, StartMoveVertical);
    ENGINE_METHOD(description, StopPinchZoom);
    ENGINE_METHOD(description, StopPan);
    ENGINE_METHOD(description, StopRotate);
    ENGINE_METHOD(description, StopMove);
    ENGINE_METHOD(description, DisableAll);
}

void InputGestures::Setup() {
    // Until this is read the size is 1 by 1, and a spread of one pixel would count as 1 / 0.025 =
    // 40 whole pinches.
    screenSize = World::Current().host.screenSize;
}

void InputGestures::SetTargetObjects(Ref<Object> placedObject, Ref<Object> scaledObject, Ref<Camera> camera) {
    TargetObject = placedObject;
    ScaleObject = scaledObject;
    arCamera = camera;
}

void InputGestures::Start(bool& gesture) {
    currentState = ActiveWaitingForTouch;
    gesture = true;
}

void InputGestures::StartMoveVertical(float floor) {
    Start(moveVerticalEnabled);
    moveVerticalFloorY = floor;
}

void InputGestures::DisableAll() {
    LogInfo("InputGestures.DisableAll()");
    currentState = InActive;
    pinchZoomEnabled = moveVerticalEnabled = panEnabled = rotateEnabled = false;
}

void InputGestures::OnUpdate() {
    // A missing target ends detection until the next Start call. The flags survive, so that call
    // also revives any other gesture still enabled.
    if (currentState != InActive) currentState = TargetObject ? Detect(Input::Get().Touches()) : InActive;
}

GestureState InputGestures::Detect(std::span<const Touch> touches) {
    // currentState is still the previous frame's here, so a finger that has just landed has no old
    // point to be measured from.
    if (currentState != Panning) lastPanPosition.reset();
    if (touches.size() == 2) return DetectWithTwo(touches[0], touches[1]);
    lastGrip.reset();
    if (touches.size() != 1) return ActiveWaitingForTouch;
    if (panEnabled && !IsHelpOpen) Pan(touches[0]);
    return Panning;
}

/// The strongest of the three gestures wins, and a tie picks none.
GestureState InputGestures::DetectWithTwo(const Touch& first, const Touch& second) {
    const Vec2 span = first.position - second.position;
    const Grip grip{glm::length(span), glm::degrees(std::atan2(span.y, span.x)),
                    (first.position.y + second.position.y) / 2};
    const std::optional<Grip> old = std::exchange(lastGrip, grip);
    if (!old) return ActiveWaitingForTouch;

    const float spread = grip.distance - old->distance;
    // Raw angles jump at half a turn: plain subtraction makes -358 of a two-degree twist from 179
    // to -179.
    const float twist = DeltaAngle(old->angle, grip.angle);
    const float rise = grip.y - old->y;
    const float pinch = pinchZoomEnabled ? std::abs(spread) / screenSize.x / normalisedPinchThreshold : 0;
    const float turn = rotateEnabled ? std::abs(twist) / 180 / normalizedRotateDegsThreshold : 0;
    const float vertical = moveVerticalEnabled ? VerticalStrength(rise, first, second) : 0;

    // Pinch and turn share an outcome: with strengths 0.4, 0.2 and a vertical 0.3, the frame both
    // scales and turns.
    if (pinch != turn && std::max(pinch, turn) > vertical) {
        if (pinchZoomEnabled && !IsHelpOpen) Pinch(spread);
        if (rotateEnabled && !IsHelpOpen) Rotate(twist);
        return PinchingAndRotating;
    }
    if (vertical <= std::max(pinch, turn)) return ActiveWaitingForTouch;
    if (!IsHelpOpen) MoveVertically(rise);
    return MovingVertically;
}

float InputGestures::VerticalStrength(float rise, const Touch& first, const Touch& second) const {
    // Uneven fingers weaken the move. With a threshold of 0.8, deltas of 9 and 10 pixels give a
    // ratio of 0.9 and an agreement of 0.5; below 0.8 the agreement is negative, and the clamp to
    // 0 keeps it out of the square root.
    const auto [less, more] = std::minmax({std::abs(first.delta.y), std::abs(second.delta.y)});
    const float ratio = more > 0 ? less / more : 0;
    const float agreement = (ratio - moveVertDeltaRatioThreshold) / (1 - moveVertDeltaRatioThreshold);
    return std::sqrt(std::max(std::abs(rise) / screenSize.y / moveVertNormalizedThreshold * agreement, 0.0f));
}

void InputGestures::Pan(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved) return;
    const Ref<Object> eye = arCamera->Self();
    const float depth = glm::distance(eye->Position(), TargetObject->Position());
    const Vec3 sight = arCamera->ScreenToRay(touch.position).direction;
    // Dividing by the dot product puts the point on the plane that faces the camera at the
    // target's distance, wherever on the screen the finger is. The first point is only stored.
    const Vec3 point = eye->Position() + sight * depth / glm::dot(sight, eye->Forward());
    if (lastPanPosition) TargetObject->SetPosition(TargetObject->Position() + Flat(point - *lastPanPosition));
    lastPanPosition = point;
}

/// Spreading the fingers shrinks it.
void InputGestures::Pinch(float spread) {
    // At the default speed, spreading by 100 pixels multiplies the scale by 1 - 0.0375 = 0.9625.
    const float scale = ScaleObject->LocalScale().x * (1 - spread * scaleSpeed);
    ScaleObject->SetLocalScale(Vec3(std::clamp(scale, scaleRange.x, scaleRange.y)));
    OnPinchZoom();
}

void InputGestures::Rotate(float twist) {
    TargetObject->SetRotation(TargetObject->Rotation() * AngleAxis(-twist * rotationSpeed, TargetObject->Up()));
}

void InputGestures::MoveVertically(float rise) {
    Vec3 position = TargetObject->Position();
    position.y = std::max(moveVerticalFloorY, position.y + moveVerticalSpeed * rise);
    TargetObject->SetPosition(position);
}

}  // namespace strivix

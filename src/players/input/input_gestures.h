#pragma once

#include <span>

#include "app/common.h"

namespace engine {
struct Touch;
}  // namespace engine

namespace strivix {

ENGINE_ENUM(GestureState, InActive, ActiveWaitingForTouch, WaitingForGesture, PinchingAndRotating, MovingVertically,
            Panning)

/// Moves an object by touch. One finger drags it over the ground; two twist it, slide it up and down, or pinch to
/// scale a second object. Nothing happens until a gesture is started.
class InputGestures final : public Component {
public:
    Action OnPinchZoom;       ///< After each change of scale.
    bool IsHelpOpen = false;  ///< Suspends every gesture.

    /// Reads the screen's size.
    void Setup();
    void SetTargetObjects(Ref<Object> placedObject, Ref<Object> scaledObject, Ref<Camera> camera);

    void StartPinchZoom() { Start(pinchZoomEnabled); }
    void StartPanning() { Start(panEnabled); }
    void StartRotate() { Start(rotateEnabled); }
    void StartMoveVertical(float floor);
    void StopPinchZoom() { pinchZoomEnabled = false; }
    void StopPan() { panEnabled = false; }
    void StopRotate() { rotateEnabled = false; }
    void StopMove() { moveVerticalEnabled = false; }
    void DisableAll();

    GestureState State() const { return currentState; }

    void Describe(Description& description) override;

private:
    /// How two fingers lie, in pixels and degrees.
    struct Grip {
        float distance = 0;
        float angle = 0;
        float y = 0;
    };

    void OnUpdate() override;

    void Start(bool& gesture);
    GestureState Detect(std::span<const Touch> touches);
    GestureState DetectWithTwo(const Touch& first, const Touch& second);
    float VerticalStrength(float rise, const Touch& first, const Touch& second) const;
    void Pan(const Touch& touch);
    void Pinch(float spread);
    void Rotate(float twist);
    void MoveVertically(float rise);

    // What counts as a whole gesture in one frame,
    float normalisedPinchThreshold = 0.025f;     ///< as a share of the screen's width,
    float normalizedRotateDegsThreshold = 0.5f;  ///< of half a turn,
    float moveVertNormalizedThreshold = 0.01f;   ///< and of the screen's height.
    float moveVertDeltaRatioThreshold = 0.8f;    ///< How alike two fingers must rise or fall.
    float scaleSpeed = 0.000375f;                ///< Share of the scale for each pixel.
    Vec2 scaleRange{0.01f, 200};
    float rotationSpeed = 1;
    float moveVerticalSpeed = 0.005f;  ///< Height for each pixel.
    float moveVerticalFloorY = 0;

    Ref<Object> TargetObject;
    Ref<Object> ScaleObject;
    Ref<Camera> arCamera;
    Vec2 screenSize{1};
    bool pinchZoomEnabled = false, moveVerticalEnabled = false, panEnabled = false, rotateEnabled = false;

    GestureState currentState = GestureState::InActive;
    std::optional<Grip> lastGrip;
    std::optional<Vec3> lastPanPosition;
};

}  // namespace strivix

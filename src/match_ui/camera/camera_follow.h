#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

class BallControllerV2;
class PlayerBase;

/// The rig of the match camera, which is its child. It slides along the pitch after its targets, and zooms out while
/// the user's character is far from the ball.
class CameraFollow final : public Component {
public:
    /// Where the rig may go.
    struct CameraConstraints {
        float xMin = 0, xMax = 0, zMin = 0;

        ENGINE_RECORD(xMin, xMax, zMin)
    };

    static constexpr char zoomTweenId[] = "cameraZoom";
    static constexpr float lowestAspectRatio = 1.2f, highestAspectRatio = 25.0f / 9;

    /// The rig's present place becomes the one that a reset returns to.
    void UpdateTarget(std::vector<Ref<Object>> targets);
    void StopSyncing() { playerFollow.clear(); }
    void ResetCamera();
    void ZoomIn() { Zoom(true); }
    void ZoomOut() { Zoom(false); }
    void Shake();
    void UpdateConstraints(bool isZoomedIn);
    /// Of the targets that still exist.
    Vec3 getAverage() const;

    void Describe(Description& description) override;

    /// Raised at the end of every late update, once the rig stands where it stays for the frame.
    Event<> onFollowed;

private:
    void OnCreate() override;
    void OnStart() override { BeginFollowing(); }
    void OnLateUpdate() override;
    void OnDisable() override;

    void Follow();
    void BeginFollowing();
    bool HasTargets() const;
    void FitToScreen();
    CameraConstraints ConstraintsFor(bool isZoomedIn) const;
    void ZoomByDistance();
    void Zoom(bool in);
    void LevelLens();
    void CameraFollow_onWallCollidedWithBall(bool isCollidedWithNormalWall);

    std::vector<Ref<Object>> playerFollow;
    bool isPvpVersion = false;  ///< The first target is the user's character.
    float folloSmooth = 5;      ///< The share of the remaining way covered in a second.
    // Low is for the narrowest screen and High for the widest.
    CameraConstraints LowConstraintsZoomedIn, LowContraintsZoomedOut, HighConstraintsZoomedIn, HighConstraintsZoomedOut;
    bool isPositionalShake = false;
    float shakeDuration = 0, shakeStrength = 0;
    int vibrationCount = 0;
    float cameraZommDistanceThreshold = 14;  ///< Along the pitch.
    float zoomInFOV = 20, zoomOutFOV = 20;
    float fovTransitionTime = 1;
    Ease FOV_TransitionEase = Ease::OutQuad;

    Ref<Camera> cameraComponent;
    Ref<PlayerBase> player;
    Ref<BallControllerV2> ball;
    Vec3 cameraOffset{}, resetPosition{};
    // For this screen, and the aspect ratio that they were worked out for: a window may be resized.
    CameraConstraints currentConstraintsZoomedIn, currentConstaintsZoomedOut;
    float measuredAspect = 0;
    /// The bounds in force. A zoom tweens them on its own, so that stopping the zoom leaves them to arrive.
    float xMin = 0, xMax = 0, zMin = 0;
    std::vector<Tween> boundTweens;
    bool isZoomIn = true;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "engine/physics/physics.h"

namespace strivix {

class BallController;
class RaycastManager;

/// The first prototype's character: the keyboard's axes, smoothed, drive its animation and its turn; the first ball
/// counts as captured when it is near; the key S plays a strike.
class InputController final : public Component {
public:
    float smoothness = 1;             ///< The rate of the axes' and the turn's smoothing.
    float callibrationFactor = 2.5f;  ///< The scale of the axes handed to the animation.
    float minimumDistanceRequiredToCaptureBall = 1;
    // Declared for a dribble and a strike that the prototype never got; nothing reads them.
    Ref<Object> targetPoint;
    Ref<RaycastManager> raycastManager;
    float dribblePower = 1;
    float dribbleYPower = 0;
    float strikingPower = 3;
    float strikingYPower = 3;

    /// Each angle a becomes (a + 180) mod 360 - 180, the remainder keeping the sign of a + 180.
    static Vec3 GetSignedEulerAngles(Vec3 angles);
    /// The characters' collider relays send it; it does nothing.
    void OnCollisionWithBall() {}
    /// Runs `callback` `time` seconds later.
    void SetDelay(float time, Action callback);

    float Yaw() const { return rotationFactor; }
    Vec2 Axes() const { return {h, v}; }
    bool IsBallCaptured() const { return isBallCaptured; }
    bool IsStriking() const { return isStriking; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CheckForBallCapture();

    Ref<Animator> animator;
    float rotationFactor = 0;
    Ref<BallController> ball;
    bool isBallCaptured = false;
    float h = 0, v = 0;
    float _hInput = 0, _vInput = 0;
    bool isStriking = false;
};

/// Casts a ray from the main camera through the pointer each time it goes down, and tells where it hit.
class RaycastManager final : public Component {
public:
    using OnGroundHit = Event<Vec3>;

    OnGroundHit onGroundHit;
    LayerMask layer;  ///< What the ray may hit.

    const std::optional<RayHit>& LastHit() const { return hit; }

    void Describe(Description& description) override;

private:
    void OnStart() override { hit.reset(); }
    void OnUpdate() override;

    std::optional<RayHit> hit;
    Ray ray;
};

/// Puts a marker on the point of a collider's bounds nearest to itself, at the start and on the key T.
class TestColliderNearPoint final : public Component {
public:
    Ref<Collider> colliderToTest;
    Ref<Object> testObject;

    void Describe(Description& description) override;

private:
    void OnStart() override { Place(); }
    void OnUpdate() override;
    void Place();
};

/// The keyboard's two axes of the first prototypes: A and D or the side arrows, S and W or the up and down arrows.
float KeyboardAxis(std::string_view name);

}  // namespace strivix

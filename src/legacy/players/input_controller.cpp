// The first prototypes' input: keyboard axes for a turning character, and touches on the ground.

#include "legacy/players/input_controller.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "legacy/players/ball_controller.h"

namespace strivix {

namespace {

/// Input below this is no input.
constexpr float kDeadInput = 0.1f;
/// Nearer than this, a captured ball no longer pulls the axes.
constexpr float kCloseToBall = 0.4f;

// Either key counts as a full press, and holding both still gives 1.
float Held(std::string_view a, std::string_view b) {
    const Input& input = Input::Get();
    return input.KeyHeld(a) || input.KeyHeld(b) ? 1.0f : 0.0f;
}

}  // namespace

float KeyboardAxis(std::string_view name) {
    // Opposite keys cancel out: D with A gives 0.
    if (name == "Horizontal") return Held("D", "Right") - Held("A", "Left");
    if (name == "Vertical") return Held("W", "Up") - Held("S", "Down");
    return 0;
}

// ---- InputController

ENGINE_COMPONENT(InputController);

void InputController::Describe(Description& description) {
    ENGINE_FIELDS(description, smoothness, callibrationFactor, minimumDistanceRequiredToCaptureBall, targetPoint,
                  raycastManager, dribblePower, dribbleYPower, strikingPower, strikingYPower);
}

void InputController::OnCreate() {
    animator = Self()->Get<Animator>();
    ball = Scenes::Find<BallController>();
}

Vec3 InputController::GetSignedEulerAngles(Vec3 angles) {
    // 270 becomes 450, leaves 90 and ends as -90. A negative sum keeps its sign in fmod, so -270
    // stays -270.
    const auto wrap = [](float a) { return std::fmod(a + 180, 360.0f) - 180; };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

void InputController::CheckForBallCapture() {
    // False without a ball, so OnUpdate may use ball freely whenever this flag is set.
    isBallCaptured =
        ball && glm::distance(Self()->Position(), ball->Self()->Position()) < minimumDistanceRequiredToCaptureBall;
}

void InputController::OnUpdate() {
    _hInput = KeyboardAxis("Horizontal");
    _vInput = KeyboardAxis("Vertical");
    CheckForBallCapture();
    float th = _hInput, tv = _vInput;
    // With the ball captured, the keys decide whether to move and no longer where: any press
    // beyond the dead zone steers toward the ball. Without a press, or within 0.4 of the ball, the
    // targets stay 0 and the axes ease to rest.
    if (isBallCaptured) {
        th = tv = 0;
        const Vec3 toBall = ball->Self()->Position() - Self()->Position();
        if ((std::abs(_hInput) > kDeadInput || std::abs(_vInput) > kDeadInput) && glm::length(toBall) > kCloseToBall) {
            const Vec3 d = Normalized(toBall);
            // Swapped and negated to suit the heading formula below, which turns this pair into
            // the angle of d.x over d.z. A ball straight along x gives h = 0 and v = 1, hence 90
            // degrees.
            th = -d.z;
            tv = d.x;
        }
    }
    // The clamp keeps a long frame from carrying the axes or the turn past their targets.
    const float t = Clamp01(Time::Delta() * smoothness);
    h += (th - h) * t;
    v += (tv - v) * t;

    // D alone gives 180 and W alone 90. When the keys are let go, both axes shrink by the same
    // factor, so their ratio and the heading hold. With both at exactly 0, as at the start, the
    // target is 180.
    const float target = std::atan2(-v, h) * 57.29578f + 180;
    // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20; a
    // difference of 190 becomes -170. rotationFactor itself may grow past 360, as the remainder
    // takes care of that.
    float delta = std::fmod(target - rotationFactor, 360.0f);
    if (delta < 0) delta += 360;
    if (delta > 180) delta -= 360;
    rotationFactor += delta * t;

    if (animator) {
        animator->SetFloat("Horizontal", h * callibrationFactor);
        animator->SetFloat("Vertical", v * callibrationFactor);
    }
    Self()->SetRotation(FromEuler({0, rotationFactor, 0}));

    if (Input::Get().KeyWentDown("S")) {
        isStriking = true;
        if (animator) animator->SetBool("Strike", true);
        // The strike lasts as long as the animator's reported state length; without an animator
        // the delay is 0.
        SetDelay(animator ? animator->StateLength() : 0, {this, [this] {
                                                              if (animator) animator->SetBool("Strike", false);
                                                              isStriking = false;
                                                          }});
    }
}

void InputController::SetDelay(float time, Action callback) {
    // A tween whose steps do nothing serves as the timer.
    Tweens::Value(0, 1, time, {this, [](float) {}}).OnComplete(std::move(callback));
}

// ---- RaycastManager

ENGINE_COMPONENT(RaycastManager);

void RaycastManager::Describe(Description& description) {
    ENGINE_FIELDS(description, layer);
}

void RaycastManager::OnUpdate() {
    if (!Input::Get().PointerWentDown()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    ray = camera->ScreenToRay(Input::Get().PointerPosition());
    // A miss empties the stored hit, so LastHit() tells of the latest press and not of the latest
    // success.
    hit = Physics::Raycast(ray, std::numeric_limits<float>::infinity(), {.layers = layer});
    if (hit) onGroundHit.Raise(hit->point);
}

// ---- TestColliderNearPoint

ENGINE_COMPONENT(TestColliderNearPoint);

void TestColliderNearPoint::Describe(Description& description) {
    ENGINE_FIELDS(description, colliderToTest, testObject);
}

void TestColliderNearPoint::OnUpdate() {
    if (Input::Get().KeyWentDown("T")) Place();
}

void TestColliderNearPoint::Place() {
    if (!colliderToTest || !testObject) return;
    const Bounds bounds = colliderToTest->WorldBounds();
    // The bounds are a box around the collider, so beside a round shape the marker can stand off
    // its surface.
    testObject->SetPosition(bounds.ClosestPoint(Self()->Position()));
}

}  // namespace strivix

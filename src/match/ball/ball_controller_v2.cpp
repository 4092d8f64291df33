/*
 * Sets up the ball, connects it to the game's events and moves it while it is free. Shots,
 * rebounds and resets act on the rigid body, and the kicks return at once for a carried ball. A
 * full shot also starts WatchShotDieDown, which ends the trail and later the power flag as the
 * ball slows. Carrying shares body, solid and dribbleRoot with this code, and ResetBall relies on
 * its LetGo to detach the ball before placing it.
 */
#include "match/ball/ball_controller_v2.h"

#include "app/utilities/x_debug.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/data/level_data.h"
#include "match_ui/effects/vfx_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "players/player_current_state.h"

namespace strivix {
namespace {

// The trail stays at least this long, and after that until the ball is no faster than
// kSlowestTrailSpeed.
constexpr float kShortestTrailSeconds = 0.5f;
constexpr float kSlowestTrailSpeed = 1;
constexpr float kFreshContactSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(BallControllerV2);

void BallControllerV2::Describe(Description& description) {
    ENGINE_FIELDS(description, ballData);
}

void BallControllerV2::Note(const std::string& line) {
    XDebug::Log(GetDebugTag() + line, Mask::Ball);
}

void BallControllerV2::OnCreate() {
    body = Self()->Get<RigidBody>();
    const std::vector<Ref<Collider>> colliders = Self()->GetAll<Collider>();
    // The first collider that is not a trigger becomes the solid shape, which is switched off
    // while the ball is carried.
    const auto found = std::ranges::find_if(colliders, [](const Ref<Collider>& each) { return !each->IsTrigger(); });
    if (found != colliders.end()) solid = *found;
    // The shadow is optional and found by its name in the scene.
    if (const Ref<Object> shadow = Scenes::FindObject("BallShadow")) {
        shadow->Get<ObjectFollower>()->SetFollowerObject(Self());
    }
}

void BallControllerV2::OnEnable() {
    LiveList<BallControllerV2>::Add(this);
    GamePlayEvents::onShoot.Add(this, &BallControllerV2::OnShot);
    GamePlayEvents::onDribble.Add(this, &BallControllerV2::Dribble);
    GamePlayEvents::onBallRelease.Add(this, &BallControllerV2::OnRelease);
    GamePlayEvents::startGame.Add(this, &BallControllerV2::beginGame);
    GamePlayEvents::resetGame.Add(this, &BallControllerV2::ResetGame);
    GamePlayEvents::endGame.Add(this, &BallControllerV2::EndGame);
}

// A free ball has no parent, wherever its scene file put it.
void BallControllerV2::OnStart() {
    if (!IsAcquired()) Self()->SetParent(nullptr);
}

void BallControllerV2::OnDisable() {
    // Mirrors OnEnable: each subscription made there is dropped here, so a disabled ball no longer
    // reacts to events and enabling it again does not subscribe it twice.
    LiveList<BallControllerV2>::Remove(this);
    GamePlayEvents::onShoot.RemoveAll(this);
    GamePlayEvents::onDribble.RemoveAll(this);
    GamePlayEvents::onBallRelease.RemoveAll(this);
    GamePlayEvents::startGame.RemoveAll(this);
    GamePlayEvents::resetGame.RemoveAll(this);
    GamePlayEvents::endGame.RemoveAll(this);
}

void BallControllerV2::ResetGame() {
    // Stops the movement but does not detach the ball; that is left to ResetBall or a release.
    Tweens::Kill(dribbleTweenId);
    onResetVFX.Raise();
    hasGameStarted = false;
}

// ---- Flight. A carried ball has no solid shape, so no kick moves it: it would leave through the walls.

void BallControllerV2::Shoot(Vec3 force, bool normalShoot, bool isPlayer) {
    if (IsAcquired()) return;
    Note(Format(" Performing shoot on ball with force: <color=white>{0}</color>",
                PlayerCurrentState::ConvertVectorToString(force)));
    // Clears the old motion, so that the shot depends on the force alone.
    body->SetVelocity({});
    body->AddImpulse(force);
    isBallShotWithPower = !normalShoot;
    lastShootPosition = Position();
    ballCollidedWithWall = false;
    // An earlier shot's watch would otherwise run on and clear the power flag of this one.
    shotWatch.Stop();
    shotWatch = StartRoutine(WatchShotDieDown());
    // Raised last, so that listeners find the shot's state already up to date.
    onShoot.Raise(normalShoot, isPlayer);
}

// The plain push: it adds to the present motion and leaves the trail, the power flag and the last
// shot position alone.
void BallControllerV2::Shoot(Vec3 force) {
    if (IsAcquired()) return;
    XDebug::Log("[Ball]: Performing shoot on ball " + PlayerCurrentState::ConvertVectorToString(force), Mask::Ball);
    Note(Format(" Applying force to ball (Shoot) <color=orange>{0}</color>",
                PlayerCurrentState::ConvertVectorToString(force)));
    body->AddImpulse(force);
}

// Replaces the velocity outright, so the ball's mass plays no part.
void BallControllerV2::Rebound(Vec3 velocity) {
    if (IsAcquired()) return;
    Note(Format(" Rebounding ball with velocity <color=orange>{0}</color>",
                PlayerCurrentState::ConvertVectorToString(velocity)));
    body->SetVelocity(velocity);
}

Routine BallControllerV2::WatchShotDieDown() {
    // Even a weak shot keeps its trail for this long, as the speed is not looked at before.
    co_await Seconds(kShortestTrailSeconds);
    while (getBallSpeed() > kSlowestTrailSpeed) co_await NextFrame();
    // The trail ends here, but the power flag outlives it until the ball stands still or is taken.
    onResetVFX.Raise();
    while (!IsAcquired() && getBallSpeed() > 0) co_await NextFrame();
    isBallShotWithPower = false;
}

bool BallControllerV2::isPowerTrailActive() const {
    const Ref<VFXController> effects = Self()->Get<VFXController>();
    using enum VFXController::VFX_Enum;
    return effects && (effects->GetCurrentVFX() == POWER_SHOOT || effects->GetCurrentVFX() == POWER_SHOOT_AI);
}

void BallControllerV2::SetBallCollidedWithWall(bool set) {
    ballCollidedWithWall = set;
    // The time is stamped for false as well as for true.
    timeSinceBallCollided = Time::Now();
    XDebug::Log("Ball collided with wall!!", Mask::Game);
}

// True only once the contact is more than 0.2 s old: after a hit at 10.0 s it stays false up to
// 10.2 s. A new shot clears the flag.
bool BallControllerV2::WasBallCollidedWithBall() const {
    return ballCollidedWithWall && Time::Now() - timeSinceBallCollided > kFreshContactSeconds;
}

Vec3 BallControllerV2::getBallVelocity() const {
    return body->Velocity();
}

// A straight line at the present velocity, without drag or bounces: at x = 2 with a speed of 3,
// half a second gives 3.5. For a carried ball the carrier's position and the velocity of the body
// above the foot are used, as the ball's own body is kinematic.
Vec3 BallControllerV2::getPredictedPositionOfBall(float time) const {
    if (!IsAcquired()) return body->Position() + body->Velocity() * time;
    return GetBallAcquiredRoot()->Position() + dribbleRoot->GetInParent<RigidBody>()->Velocity() * time;
}

// ---- Set-up

/// The characters are reset first and let go of the ball; the reset lets go of it too, so that a ball that one of them
/// could not give up at that moment (its release refused in the middle of an action) lies free on its spot rather than
/// still tied to a foot and passing through its carrier.
void BallControllerV2::ResetBall(Ref<Object> resetReference, float xOffset) {
    Note(" Resetting ball positions");
    LetGo();
    Self()->SetPosition(resetReference->Position() + kRight * xOffset);
    Self()->SetRotation(resetReference->Rotation());
    // Without clearing both speeds the ball would roll away from the spot it was just put on.
    body->SetVelocity({});
    body->SetAngularVelocity({});
}

void BallControllerV2::Freeze(bool status) {
    // Position and rotation are held together; an empty set of axes releases both.
    const Axes axes = status ? Axes::All() : Axes();
    body->Freeze(axes, axes);
}

// The surface belongs to the collider, while mass and drag belong to the body.
void BallControllerV2::ApplyMaterial(const PhysicMatWithRB& matData) {
    solid->SetSurface(matData.ToSurface());
    body->SetMass(matData.mass);
    body->SetDrag(matData.drag);
    body->SetAngularDrag(matData.angularDrag);
}

// A snapshot as text. A missing carrier or ignored collider appears as "NULL".
BallState BallControllerV2::getCurrentState() const {
    const Ref<Object> carrier = GetBallAcquiredRoot();
    return {carrier ? carrier->Name() : "NULL", PlayerCurrentState::ConvertVectorToString(Position()),
            currentIgnoredCollider ? currentIgnoredCollider->Self()->Name() : "NULL"};
}

}  // namespace strivix

// The first ball's dribble: it eases away from the foot and back again, at the height it already has.

#include "legacy/players/ball_controller.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "match/data/ball_data.h"
#include "players/game_play_events.h"

namespace strivix {

namespace {

/// Of a unit ahead of the foot, where the ball turns back.
constexpr float kTurnBack = 0.1f;
// Multiplies the rate of the way back. With a pingPongSpeed of 5 and a frame of 0.02 s, the ball
// covers 0.1 of its gap going out and 0.12 coming in.
constexpr float kFasterBack = 1.2f;

}  // namespace

ENGINE_COMPONENT(BallController);

void BallController::Describe(Description& description) {
    ENGINE_FIELDS(description, ballData, rotationSpeed);
}

void BallController::OnCreate() {
    mRigidbody = Self()->Get<RigidBody>();
    // PingPong reads ballData without a check, so a ball without tuning gets the defaults.
    if (!ballData) ballData = Shared<BallData>(std::make_shared<BallData>());
}

void BallController::OnEnable() {
    GamePlayEvents::onShoot.Add(this, &BallController::Shoot);
    GamePlayEvents::onDribble.Add(this, &BallController::Dribble);
    GamePlayEvents::onBallRelease.Add(this, &BallController::OnRelease);
}

void BallController::OnDisable() {
    GamePlayEvents::onShoot.Remove(this, &BallController::Shoot);
    GamePlayEvents::onDribble.Remove(this, &BallController::Dribble);
    GamePlayEvents::onBallRelease.Remove(this, &BallController::OnRelease);
}

void BallController::Shoot(Vec3 /*force*/, bool /*animDelay*/, bool /*isPlayer*/) {
    if (co_dribbleRoutine) co_dribbleRoutine.Stop();
}

void BallController::Dribble(bool enabled, Ref<Object> footPos) {
    // Two running dribbles would both write the position and share distance and isPing, so the old
    // one ends first.
    if (co_dribbleRoutine) co_dribbleRoutine.Stop();
    if (enabled) {
        co_dribbleRoutine = StartRoutine(PingPong(footPos));
    } else if (mRigidbody) {
        // A kinematic body is not moved by forces or gravity, which is what holds the ball in
        // place until OnRelease or a new dribble frees it.
        mRigidbody->SetKinematic(true);
    }
}

void BallController::OnRelease(bool /*force*/) {
    Self()->SetParent({});
    if (mRigidbody) mRigidbody->SetKinematic(false);
}

Routine BallController::PingPong(Ref<Object> footpos) {
    if (mRigidbody) mRigidbody->SetKinematic(false);
    // Every dribble starts at the foot and heads outward, wherever the last one was cut off.
    distance = 0;
    isPing = true;
    while (footpos) {
        const float dt = Time::Delta();
        const float t = Clamp01(dt * ballData->pingPongSpeed);
        // isPing remembers the direction, without which the ball would tremble around
        // dribbleDistance. With a dribbleDistance of 0.5, a ball at 0.52 fails this test and
        // turns; it then keeps coming in, even below 0.5, until it is at 0.1 or nearer. The last
        // branch spends one frame turning it outward again.
        if (distance < ballData->dribbleDistance && isPing) {
            // The ease aims at 1, not at dribbleDistance, which is just the turning point and has
            // to be below 1 to be reached by easing. From 0.5 with t at 0.1 the ball goes to 0.55.
            distance += (1 - distance) * t;
        } else if (distance > kTurnBack) {
            isPing = false;
            distance -= distance * Clamp01(dt * ballData->pingPongSpeed * kFasterBack);
        } else {
            isPing = true;
        }
        const Vec3 foot = footpos->Position();
        const Vec3 ahead = footpos->Forward();
        Self()->SetPosition({foot.x + ahead.x * distance, Self()->Position().y, foot.z + ahead.z * distance});
        RandomSource& random = Random();
        // The spin is drawn anew each frame, so the ball tumbles unevenly. A draw of 5 at a
        // rotationSpeed of 30 turns it at 150 degrees a second about that axis.
        const Vec3 spin{static_cast<float>(random.Range(0, 10)), static_cast<float>(random.Range(0, 10)),
                        static_cast<float>(random.Range(0, 10))};
        Self()->SetLocalRotation(Self()->LocalRotation() * FromEuler(spin * dt * rotationSpeed));
        co_await NextFrame();
    }
}

Routine BallController::AddForceWithDelay(Vec3 force, float delay) {
    co_await Seconds(delay);
    if (!mRigidbody) co_return;
    // An impulse has no effect on a kinematic body, so the ball must be freed first.
    mRigidbody->SetKinematic(false);
    mRigidbody->AddImpulse(force);
}

}  // namespace strivix

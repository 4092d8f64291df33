/*
 * Drives the character's body and keeps it and the ball on the pitch. OnUpdate sets m_Speed from
 * the current state, and OnFixedUpdate turns that speed into a velocity, a rotation and an
 * animation value. The shared field direction says where the character should face; turns change
 * it and leave the rotating to the physics step. Once hasGameStarted is false that step no longer
 * runs, so the slide at a reset moves the body itself.
 */
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "match/data/player_data.h"
#include "players/character_rules.h"
#include "players/player_base.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;

namespace {

// The pitch is not centred on x = 0.
constexpr float positiveXBound = 15;
constexpr float negativeXBound = -7.5f;
constexpr float positiveZBound = 6.4f;
constexpr float negativeZBound = -6.3f;
// Tighter than negativeXBound: a point at x = -7.3 passes isPointInBound, but a character there is
// moved back to -6.5.
constexpr float kLeftLimit = -7.05f;
// Where a character is put that has got past an end of the pitch.
constexpr float kLeftReturn = -6.5f;
// Both return points lie inside the limits, so the correction does not repeat on the next frame.
constexpr float kRightReturn = 14.5f;
// Where the ball's centre is when it touches the boards.
constexpr float kBallMinX = -6.8f;
constexpr float kBallMaxX = 14.8f;
constexpr float kBallReachZ = 6.4f;
constexpr float kGoalHalfWidth = 2;

}  // namespace

void PlayerBase::OnUpdate() {
    // A dash or tackle is moved by a tween, which a correction here would fight. The check resumes
    // once the state changes.
    if (!IsIn(STUN, DASH, TACKLE)) FixBoundedPoistions();
    if (!hasGameStarted) {
        SlowDown(Time::Delta());
    } else if (IsIn(BLOCK, POWERUP, TACKLE, DASH)) {
        // These states halt the speed at once, whereas a stun lets it fade.
        m_Speed = 0;
    } else if (IsStunned()) {
        if (mPlayerHasBall) ReleaseBall(false);
        SlowDown(Time::Delta());
    } else {
        UpdateCharacterSpeed();
    }
}

void PlayerBase::OnFixedUpdate() {
    if (hasGameStarted) MoveCharacterPhysics(m_Speed);
}

void PlayerBase::SlowDown(float step) {
    // Takes off the same share each time: at speed 4, a step of 0.02 and a deceleration of 5, it
    // falls to 3.6.
    if (m_Speed != 0) m_Speed = Lerp(m_Speed, 0, step * m_PlayerData->deaccelaration);
}

void PlayerBase::MoveCharacterPhysics(float speed) {
    // The run follows the present facing, not the wanted direction, so a turning character moves
    // in a curve.
    const Vec3 run = Self()->Forward() * speed * m_BoostMultiplier;
    // The vertical speed is kept, or gravity would be cancelled at each step.
    m_Rigidbody->SetVelocity({run.x, m_Rigidbody->Velocity().y, run.z});
    // A zero direction has no rotation to match, so the character keeps its facing.
    if (const Vec3 facing = Normalized(Flat(direction)); facing != Vec3{})
        m_Rigidbody->MoveRotation(LookRotation(facing));
    m_Animator->SetFloat(moveState, MoveParameter());
}

float PlayerBase::MoveParameter() {
    if (IsRestingAfterBoost()) return RestingMove(*m_PlayerData, m_TempVelocity, HasBall(), Time::kFixedDelta);
    return ShareOfTopSpeed(*m_PlayerData, Flat(getCurrentVelocity()), HasBall());
}

Vec3 PlayerBase::getCurrentVelocity() const {
    return m_Rigidbody->Velocity();
}

// Changes direction only; the body itself turns in MoveCharacterPhysics.
Tween PlayerBase::TurnTowards(Vec3 heading, float seconds) {
    return Tweens::Property<Vec3>(
        this, [this] { return direction; }, [this](Vec3 value) { direction = value; }, heading, seconds);
}

void PlayerBase::FixBoundedPoistions() {
    const Vec3 position = Position();
    Vec3 fixed = position;
    if (position.x > positiveXBound) fixed = {kRightReturn, kGroundHeight, position.z};
    if (position.x < kLeftLimit) fixed = {kLeftReturn, kGroundHeight, position.z};
    // Applied after the x corrections, so a corner needs one pass: (15.4, y, 7) becomes (14.5,
    // kGroundHeight, 6.4).
    fixed.z = std::clamp(fixed.z, negativeZBound, positiveZBound);
    if (fixed != position) Self()->SetPosition(fixed);
}

bool PlayerBase::isPointInBound(Vec3 point) {
    return point.x >= negativeXBound && point.x <= positiveXBound && point.z >= negativeZBound &&
           point.z <= positiveZBound;
}

/// The foot of a character who faces a wall is inside it, and a ball let go there would never come back.
Vec3 PlayerBase::WithinBoards(Vec3 ballPosition) {
    ballPosition.z = std::clamp(ballPosition.z, -kBallReachZ, kBallReachZ);
    // Within the goal's width the ball may pass the end line. At z = 1.5 an x of 15.2 stands,
    // while at z = 3 it becomes 14.8.
    if (std::abs(ballPosition.z) > kGoalHalfWidth) ballPosition.x = std::clamp(ballPosition.x, kBallMinX, kBallMaxX);
    return ballPosition;
}

void PlayerBase::ForceStopPlayerAndReleaseBall() {
    if (IsPerformingDash()) StopDash();
    if (mPlayerHasBall) ReleaseBall(true);
    StopKicking();
    if (IsRestingAfterBoost()) ForceStopBoostRest();
    if (IsBlocked()) ForseStopBlock();
    if (IsTackling()) EndTackleForcefully();
    if (IsBoosting()) ForceStopBoost();
    XDebug::Log(Format("{0}_{1}: [Reset Game]: has game started = false being called", Name(), InstanceId()),
                Mask::Networking);
    hasGameStarted = false;
    // A celebrating character keeps its state and its own movement through a reset.
    if (IsIn(CELEBRATING)) return;
    ChangePlayerState(IDLE);
    SlideToAStop();
}

void PlayerBase::SlideToAStop() {
    XDebug::Log(Format("{0}_{1}: [Reset Game]: Stopping player..", Name(), InstanceId()), Mask::Networking);
    const auto slide = [this](float speed) {
        m_Speed = speed;
        // Facing where it already points keeps a half-finished turn from going on during the
        // slide.
        direction = Self()->Forward();
        MoveCharacterPhysics(speed);
    };
    Tweens::Value(m_Speed, 0, kSlide, {this, slide}).SetId(forceReleasePlayerStopTween());
}

void PlayerBase::ResetPlayer(Ref<Object> resetReference, float xOffset) {
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity({});
        m_Rigidbody->SetAngularVelocity({});
    }
    // Set along with the rotation, or the next physics step would turn the character back to its
    // old heading.
    direction = resetReference->Forward();
    // The offset runs along the world's x axis, however the reference is turned.
    Self()->SetPosition(resetReference->Position() + kRight * xOffset);
    Self()->SetRotation(resetReference->Rotation());
}

void PlayerBase::SetInterpolation(int status) {
    m_Rigidbody->SetInterpolated(status != 0);
}

}  // namespace strivix

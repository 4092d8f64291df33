/*
 * Turns the joystick into heading, speed and animation, keeps the character within its bounds and
 * brings it to rest between kick-offs. A press or release changes the state; in the states that
 * allow running, UpdateCharacterSpeed then reads the stick on each tick into direction and
 * m_Speed, and MoveCharacterPhysics applies both to the body. The dash, stun and reset code works
 * on the same two fields, so a change to the body alone does not last once ticks move it again.
 */
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "match/data/player_data.h"
#include "platform/network/network_body.h"
#include "platform/network/network_runner.h"
#include "players/character_rules.h"
#include "players/input/variable_joystick.h"
#include "players/player_base.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;

namespace {

constexpr float kTick = platform::NetworkRunner::kTickSeconds;
constexpr float kLeastArrowPush = 0.01f;

}  // namespace

// Also false while no joystick has been found, so callers need no check of their own.
bool NetworkPlayer::IsJoystickHeld() const {
    return variableJoystick && variableJoystick->IsPressed();
}

/// After an action, a stick that is still held takes over again.
void NetworkPlayer::CheckForJoystickInput() {
    if (IsJoystickHeld()) Joystick_onJoystickAction(true);
}

void NetworkPlayer::Joystick_onJoystickAction(bool isPressed) {
    if (!IsPlaying() || IsIn(POWERUP)) return;
    if (IsDribbling() || IsIdleWithBall() || IsIn(POWER_BOOSTER_REST_WITH_BALL)) {
        m_Animator->SetBool(PlayerBase::hasBallState, isPressed);
        // Listeners get the foot on a press and nothing on a release.
        GamePlayEvents::onDribble.Raise(isPressed, isPressed ? m_FootPos : nullptr);
        ChangePlayerState(isPressed ? DRIBBLING : IDLE_WITH_BALL);
    } else {
        XDebug::Log(Format("Is stunned {0} or is performing dash {1}", IsStunned(), IsPerformingDash()), Mask::Player);
        XDebug::Log(Format("Current player state {0}. Press {1}", State(), isPressed), Mask::Player);
        // A press during a dash or a stun is dropped here; when either ends, CheckForJoystickInput
        // picks up a stick that is still held.
        if (!IsIn(SHOOTING, STUN, DASH, BLOCK)) ChangePlayerState(isPressed ? RUNNING : IDLE);
    }
}

void NetworkPlayer::UpdateCharacterSpeed() {
    if (!IsDribbling() && !IsRunning() && !IsRestingAfterBoost()) return SlowDown();
    if (!variableJoystick) variableJoystick = Scenes::Find<VariableJoystick>();
    if (!IsJoystickHeld()) {
        XDebug::LogError(
            GetDebugTag() +
                " state is not pressed and player state is Dribble, problem with code. This should not happen",
            Mask::PvP);
        // Handled like a release, which takes a running or dribbling character back to its idle
        // state.
        Joystick_onJoystickAction(false);
        return SlowDown();
    }
    const PlayerData& data = *m_PlayerData;
    const Vec3 stick{variableJoystick->Horizontal(), 0, variableJoystick->Vertical()};
    direction = Turned(data, direction, stick, IsDribbling(), physicsRotationCallibration);
    UpdateArrowFromJoy();
    // Each tick closes a share of the gap. With a tick of 0.02 s and an acceleration of 5 the
    // share is 0.1, so a wanted speed of 4 gives 0.4, then 0.76.
    m_Speed = Lerp(m_Speed, WantedSpeed(data, stick, IsDribbling(), IsRestingAfterBoost()), kTick * data.accelaration);
}

// Changes only the number; the body slows when MoveCharacterPhysics next applies it.
void NetworkPlayer::SlowDown() {
    m_Speed = Lerp(m_Speed, 0, kTick * m_PlayerData->deaccelaration);
}

// Both are needed: with the velocity alone cleared, the next moving tick would restore the run
// from m_Speed.
void NetworkPlayer::Halt() {
    m_Speed = 0;
    m_Rigidbody->SetVelocity({});
}

void NetworkPlayer::MoveCharacterPhysics(float speed) {
    // The run follows the way the body faces now, not the way it is turning to, so a change of
    // heading bends the path.
    const Vec3 run = Flat(Self()->Forward()) * speed * m_BoostMultiplier;
    // The vertical speed is kept, so that running does not cancel a fall.
    m_Rigidbody->SetVelocity({run.x, getCurrentVelocity().y, run.z});
    // A zero vector gives no way to face, so the body then keeps its rotation.
    if (const Vec3 facing = Normalized(Flat(direction)); facing != Vec3{})
        m_Rigidbody->MoveRotation(LookRotation(facing));
    const float move = IsRestingAfterBoost() ? RestingMove(*m_PlayerData, m_TempVelocity, HasBall(), kTick)
                                             : ShareOfTopSpeed(*m_PlayerData, run, HasBall());
    m_Animator->SetFloat(PlayerBase::moveState, move);
}

Vec3 NetworkPlayer::getCurrentVelocity() const {
    return m_Rigidbody->Velocity();
}

void NetworkPlayer::FixBoundedPositions() {
    const Vec3 position = Position();
    // Height is left alone. With the default bounds, x = 15.2 becomes 14.7 and z = -7 becomes
    // -6.4.
    const Vec3 fixed{std::clamp(position.x, boundMin.x, boundMax.x), position.y,
                     std::clamp(position.z, boundMin.z, boundMax.z)};
    // An exact comparison is enough, because clamp returns a value within the bounds unchanged;
    // without it there would be a teleport on every call.
    if (fixed == position) return;
    XDebug::LogWarning(Format("{0} Fixing player position ({1}, {2}, {3}) to bounds", GetDebugTag(), position.x,
                              position.y, position.z),
                       Mask::Player);
    m_NetworkRigidbody3D->Teleport(fixed);
}

void NetworkPlayer::SetupArrow() {
    arrow = Scenes::FindObject(arrowPath, Search::All);
    if (arrow) arrow->SetActive(true);
    UpdateArrow(Self()->Forward());
}

void NetworkPlayer::UpdateArrowFromJoy() {
    if (!IsLocal()) return;
    if (!arrow || !variableJoystick) {
        return XDebug::LogWarning(GetDebugTag() + " Arrow or Joystick not found. Can't update direction", Mask::PvP);
    }
    UpdateArrow({variableJoystick->Horizontal(), 0, variableJoystick->Vertical()});
}

void NetworkPlayer::UpdateArrow(Vec3 dir) {
    // A stick near its centre gives no usable direction, so the arrow keeps its last one.
    if (arrow && glm::length(dir) > kLeastArrowPush) arrow->SetRotation(LookRotation(dir));
}

// ---- Between two kick-offs

void NetworkPlayer::ResetGame() {
    XDebug::Log(GetDebugTag() + ": Stopping and resetting player", Mask::Game);
    ForceStopPlayerAndReleaseBall();
    UpdateArrow(Self()->Forward());
}

void NetworkPlayer::ForceStopPlayerAndReleaseBall() {
    // Both this and the tackle check read the current state, so they must come before the change
    // to IDLE below.
    StopActions(true);
    if (IsTackling()) ForceStopTackle();
    net_GameState.Set(0);
    ChangePlayerState(IDLE);
    if (IsRemote()) return;  // Its owner's glide comes over the network.

    // With the game state at 0 the ticks no longer move the body, so the tween does it with a
    // falling speed. Facing straight ahead keeps a half-finished turn from going on during the
    // slide.
    const auto glide = [this](float speed) {
        m_Speed = speed;
        direction = Self()->Forward();
        MoveCharacterPhysics(speed);
    };
    const std::string id = TimerId("forceStopPlayerRelease");
    // A second reset replaces the slide under way, so two never set the speed at once.
    Tweens::Kill(id);
    Tweens::Value(m_Speed, 0, kSlide, {this, glide}).SetId(id);
}

/// Lets the ball go, and ends a dash, a shot, a boost or the rest after one.
void NetworkPlayer::StopActions(bool forceRelease) {
    ReleaseBall(forceRelease);
    if (IsPerformingDash()) StopDash();
    if (IsShooting()) ForceStopShoot();
    if (IsRestingAfterBoost()) ForceStopBoostRest();
    // A boost runs alongside the other states, so the multiplier reveals it and not the state.
    if (m_BoostMultiplier > 1) ForceStopBoost();
}

void NetworkPlayer::ResetPlayerTransform(Ref<Object> resetReference) {
    // Without this, the next MoveCharacterPhysics would turn the body back to its heading from
    // before the reset.
    direction = resetReference->Forward();
    Halt();
    m_NetworkRigidbody3D->Teleport(resetReference->Position(), resetReference->Rotation());
    XDebug::Log(Format("{0} Resetting player transform. Direction = ({1}, {2}, {3})", GetDebugTag(), direction.x,
                       direction.y, direction.z),
                Mask::Player);
    UpdateArrow(direction);
}

}  // namespace strivix

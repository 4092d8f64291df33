// The earlier user's character: its life, the joystick's state machine, its two ways of moving and the ball.

#include "legacy/players/player_controller_v2.h"

#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "legacy/players/turning.h"
#include "match/data/player_data.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"
#include "players/input/variable_joystick.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr char kHasBallLine[] = "<color=green>[Player]: Setting has ball state to true</color>";

void Note(const std::string& line) {
    XDebug::Log(line, Mask::Player);
}

void Fault(const std::string& line) {
    XDebug::LogError(line, Mask::Player);
}

}  // namespace

ENGINE_COMPONENT(PlayerControllerV2);

void PlayerControllerV2::Describe(Description& description) {
    ENGINE_FIELDS(description, playerData, animator, footPos, shootEventSample, shootTotalSamples, dashTotalSamples,
                  dashCollider, usePurePhysics, physicsRotationCallibration);
}

// Without a body this is zero, which ApplyBoostRest then takes as standing still.
Vec3 PlayerControllerV2::getCurrentVelocity() const {
    return m_RigidBody ? m_RigidBody->Velocity() : Vec3{};
}

// ---- Life

void PlayerControllerV2::OnCreate() {
    // The moving and boost code reads playerData without a check, so there has to be one from the
    // start.
    if (!playerData) playerData = Shared<PlayerData>(std::make_shared<PlayerData>());
    m_RigidBody = Self()->Get<RigidBody>();
    animator = Self()->Get<Animator>();
    // MoveCharacterPhysics turns the body to face this, so it starts as the present heading and
    // not as zero.
    direction = Self()->Forward();
    // The joystick may not be found yet; BeginGame looks again.
    variableJoystick = Scenes::Find<VariableJoystick>();
    if (animator) animator->SetRootMotion(false);
    ChangePlayerState(IDLE);
    SetDashCollider(false);
    vFXController = Self()->Get<VFXController>();
}

// OnDisable removes exactly these handlers. The dash collider has an event of its own, so it is
// subscribed to apart from the bus and only if it is set.
void PlayerControllerV2::OnEnable() {
    Joystick::onJoystickAction.Add(this, &PlayerControllerV2::Joystick_onJoystickAction);
    GamePlayEvents::onGamePlayButtonClick.Add(this, &PlayerControllerV2::OnGamePlayUIButtonClick);
    GamePlayEvents::startGame.Add(this, &PlayerControllerV2::BeginGame);
    GamePlayEvents::endGame.Add(this, &PlayerControllerV2::EndGame);
    GamePlayEvents::resetGame.Add(this, &PlayerControllerV2::ResetGame);
    if (dashCollider) dashCollider->OnTrigger_Enter.Add(this, &PlayerControllerV2::DashCollider_OnTrigger_Enter);
}

void PlayerControllerV2::OnDisable() {
    Joystick::onJoystickAction.Remove(this, &PlayerControllerV2::Joystick_onJoystickAction);
    GamePlayEvents::onGamePlayButtonClick.Remove(this, &PlayerControllerV2::OnGamePlayUIButtonClick);
    GamePlayEvents::startGame.Remove(this, &PlayerControllerV2::BeginGame);
    GamePlayEvents::endGame.Remove(this, &PlayerControllerV2::EndGame);
    GamePlayEvents::resetGame.Remove(this, &PlayerControllerV2::ResetGame);
    if (dashCollider) dashCollider->OnTrigger_Enter.Remove(this, &PlayerControllerV2::DashCollider_OnTrigger_Enter);
}

void PlayerControllerV2::BeginGame() {
    if (!variableJoystick) variableJoystick = Scenes::Find<VariableJoystick>();
    // This must come before the joystick call below, which does nothing while the game has not
    // started. A stick already held at the start then sets the character running.
    hasGameStarted = true;
    if (JoystickHeld()) Joystick_onJoystickAction(true);
    SetBlockerForAI(false);
}

// The state and the ball stay as they are. With the flag cleared, OnUpdate only lets mSpeed fall
// and OnFixedUpdate no longer drives the body.
void PlayerControllerV2::EndGame(bool /*winState*/) {
    hasGameStarted = false;
    if (vFXController) vFXController->ResetVFX();
}

void PlayerControllerV2::ResetGame() {
    Note("[Player]: Stopping and resetting player");
    ForceStopPlayerAndReleaseBall();
    if (vFXController) vFXController->ResetVFX();
}

// The order matters: the dash is ended before the joystick's release is handled, and
// hasGameStarted is cleared only afterwards because the joystick's handler ignores calls once it
// is false.
void PlayerControllerV2::ForceStopPlayerAndReleaseBall() {
    Note("[Player]:Force Stop Player");
    if (IsPerformingDash()) StopDash();
    Joystick_onJoystickAction(false);
    if (mPlayerHasBall) ReleaseBall(true);
    hasGameStarted = false;
    // OnUpdate and OnFixedUpdate no longer move the character after the flag is cleared, so this
    // tween does the moving itself while it takes the speed to zero.
    Tweens::Value(mSpeed, 0, kGlideSeconds, {this, [this](float speed) {
                                                 mSpeed = speed;
                                                 if (usePurePhysics) {
                                                     MoveCharacterPhysics(mSpeed);
                                                 } else {
                                                     MoveCharacterTranslate(mSpeed);
                                                 }
                                             }});
}

// The velocities are cleared so that the body does not drift on from its new place, and direction
// is set so that the physics movement does not turn it back to its old heading. The reference must
// not be null.
void PlayerControllerV2::ResetPlayer(Ref<Object> resetReference) {
    if (m_RigidBody) {
        m_RigidBody->SetVelocity({});
        m_RigidBody->SetAngularVelocity({});
    }
    direction = resetReference->Forward();
    Self()->SetPosition(resetReference->Position());
    Self()->SetRotation(resetReference->Rotation());
}

// ---- The state machine

void PlayerControllerV2::ChangePlayerState(PlayerState state, Action onChange) {
    // The state is stored before the callback and the event, so whoever they reach reads the new
    // one. The event is raised even when the state is the same as before.
    mPlayerState = state;
    if (onChange) onChange();
    GamePlayEvents::OnPlayerStateChange.Raise(state);
}

bool PlayerControllerV2::JoystickHeld() const {
    return variableJoystick && variableJoystick->IsPressed();
}

// With the ball, the stick switches between DRIBBLING and IDLE_WITH_BALL. Without it, only a press
// from IDLE leads to RUNNING and other cases end in IDLE, which is why callers go to IDLE before
// they hand over a held stick. A shot is left alone until it ends by itself.
void PlayerControllerV2::Joystick_onJoystickAction(bool isPressed) {
    if (!hasGameStarted) return;
    if (mPlayerHasBall && (mPlayerState == DRIBBLING || mPlayerState == IDLE_WITH_BALL)) {
        Note(kHasBallLine);
        if (animator) animator->SetBool("HasBall", isPressed);
        if (isPressed) {
            GamePlayEvents::onDribble.Raise(true, footPos);
            ChangePlayerState(DRIBBLING);
        } else {
            GamePlayEvents::onDribble.Raise(false, {});
            ChangePlayerState(IDLE_WITH_BALL);
        }
    } else if (mPlayerState == SHOOTING) {
    } else if (isPressed && mPlayerState == IDLE) {
        ChangePlayerState(RUNNING);
    } else {
        ChangePlayerState(IDLE);
    }
}

// Treats a stick that is still down as newly pressed, so that running resumes after a dash, shot,
// stun or rest without letting go first.
void PlayerControllerV2::CheckForJoystickInput() {
    if (JoystickHeld()) Joystick_onJoystickAction(true);
}

// ---- Moving

void PlayerControllerV2::Decelerate(float step) {
    // Takes off a share of what is left, so the slowing fades: with a deceleration of 5 and a step
    // of 0.02, a speed of 4 becomes 3.6 and then 3.24.
    mSpeed = Lerp(mSpeed, 0.0f, step * playerData->deaccelaration);
}

// Works out mSpeed and direction from the state. It moves the character itself only without
// usePurePhysics; otherwise OnFixedUpdate applies the two values.
void PlayerControllerV2::OnUpdate() {
    const float step = Time::kFixedDelta;
    if (!hasGameStarted) return Decelerate(Time::Delta());
    if (mPlayerState == DASH) {
        // The dash's tween moves the body, so the run adds nothing and starts from a standstill
        // afterwards.
        mSpeed = 0;
        return;
    }
    if (mPlayerState == STUN) {
        // A ball that was acquired during the stun is let go here.
        if (mPlayerHasBall) ReleaseBall(false);
        return Decelerate(step);
    }
    const bool moving = mPlayerHasBall ? mPlayerState == DRIBBLING || mPlayerState == POWER_BOOSTER_REST
                                       : mPlayerState == RUNNING || mPlayerState == POWER_BOOSTER_REST;
    if (!moving) {
        Decelerate(step);
        if (!usePurePhysics) MoveCharacterTranslate(mSpeed);
        return;
    }
    if (!JoystickHeld()) {
        Fault(
            "[PLayer]: Joystick state is not pressed and player state is Dribble, problem with code. This should not "
            "happen");
        // Handling it as a release leaves the moving state, so the line above is not logged again
        // every frame.
        Joystick_onJoystickAction(false);
        return Decelerate(step);
    }
    const Vec3 input = kForward * variableJoystick->Vertical() + kRight * variableJoystick->Horizontal();
    const float turn = mPlayerHasBall && mPlayerState == DRIBBLING ? playerData->rotationSpeedWithBall
                                                                   : playerData->rotationSpeedWithoutBall;
    // Each mode smooths the turn once. Physics faces direction outright, so direction itself is
    // eased, by a fifth of the way for a turn of 10 and a step of 0.02. The other mode takes the
    // input as it is and blends the rotation below.
    direction = usePurePhysics ? Lerp(direction, input, step * turn * physicsRotationCallibration) : input;
    // The rest after a boost halves the target, so 6 becomes 3.
    const float target =
        mPlayerState == POWER_BOOSTER_REST ? playerData->velocityWithoutBall / 2 : playerData->velocityWithoutBall;
    mSpeed = Lerp(mSpeed, target, step * playerData->accelaration);
    if (usePurePhysics) return;
    Self()->SetRotation(BlendRotation(Self()->Rotation(), Facing(direction), Time::Delta() * turn));
    MoveCharacterTranslate(mSpeed);
}

void PlayerControllerV2::OnFixedUpdate() {
    if (hasGameStarted && usePurePhysics) MoveCharacterPhysics(mSpeed);
}

// The step goes along the way the character faces, not along direction, so OnUpdate turns it
// before calling this.
void PlayerControllerV2::MoveCharacterTranslate(float speed) {
    Self()->SetPosition(Self()->Position() + Self()->Forward() * speed * Time::Delta() * mBoostMultiplier);
    MoveCharacterAnimation(speed);
}

void PlayerControllerV2::MoveCharacterPhysics(float speed) {
    if (!m_RigidBody) return;
    const Vec3 forward = Self()->Forward();
    // The vertical velocity is kept so that falling is not cancelled. Facing (0.6, 0, 0.8) at a
    // speed of 5 without a boost gives 3 along x and 4 along z.
    const Vec3 velocity{forward.x * speed * mBoostMultiplier, m_RigidBody->Velocity().y,
                        forward.z * speed * mBoostMultiplier};
    m_RigidBody->SetVelocity(velocity);
    m_RigidBody->MoveRotation(Facing(direction));
    if (mPlayerState == POWER_BOOSTER_REST) {
        // During the rest the animation eases from the value that ApplyBoostRest stored and does
        // not follow the body's real velocity.
        mVelTemp = Lerp(mVelTemp, 2.4f, Time::kFixedDelta * playerData->deaccelaration);
        MoveCharacterAnimation(mVelTemp);
    } else {
        const float top = mPlayerHasBall ? playerData->velocityWithBall : playerData->velocityWithoutBall;
        // The animator gets a share of the top speed: 3 out of 6 is 0.5, and a boost can take it
        // above 1. A top speed of zero would divide by zero, so it gives 0.
        MoveCharacterAnimation(top != 0 ? glm::length(velocity) / top : 0);
    }
}

void PlayerControllerV2::MoveCharacterAnimation(float velocity) {
    if (animator) animator->SetFloat("Move", velocity);
}

// ---- The ball

void PlayerControllerV2::AcquireBallForDribble(Ref<Object> target) {
    Note("[Player]: Acquiring ball fro dribble");
    ball = target;
    Note(kHasBallLine);
    if (animator) animator->SetBool("HasBall", true);
    if (mPlayerState == DASH) {
        Fault("[Player]: Cannot acquire ball as player is perfroming dash");
        return;
    }
    // Only a running character goes straight into the dribble; otherwise it stands with the ball
    // until the stick is pressed.
    if (mPlayerState == RUNNING && !mPlayerHasBall) {
        ChangePlayerState(DRIBBLING);
        GamePlayEvents::onDribble.Raise(true, footPos);
    } else {
        ChangePlayerState(IDLE_WITH_BALL);
        GamePlayEvents::onDribble.Raise(false, footPos);
    }
    // This is set last because the test above needs the old value. Listeners to the events above
    // therefore still see HasBall() as false.
    mPlayerHasBall = true;
}

// Listeners to the release find HasBall() already false but Ball() still set. The state is not
// touched, so the caller has to choose the next one.
void PlayerControllerV2::ReleaseBall(bool forceRelease) {
    if (animator) animator->SetBool("HasBall", false);
    mPlayerHasBall = false;
    GamePlayEvents::onBallRelease.Raise(forceRelease);
    ball = {};
}

// ---- Contacts and the rest

void PlayerControllerV2::OnTriggerEnter(Ref<Collider> other) {
    // This only reports the touch; the ball is taken in AcquireBallForDribble. During a dash the
    // dash collider reports instead.
    if (hasGameStarted && other->Self()->Tag() == "Ball" && mPlayerState != DASH) onPlayerCollidedWithBall.Raise();
}

void PlayerControllerV2::DashCollider_OnTrigger_Enter(Ref<Collider> /*source*/, Ref<Collider> other) {
    if (other->Self()->Tag() != "Ball") return;
    onBallCollidedWhileDash.Raise();
    // Switched off at the first touch, so that one dash reports the ball once.
    SetDashCollider(false);
}

void PlayerControllerV2::OnContactEnter(const Contact& contact) {
    if (!hasGameStarted || !contact.otherObject || contact.otherObject->Name() != "AI") return;
    Fault(std::string("[PLayer]: Is stunn ") + (IsStunned() ? "True" : "False") + " but AI is colliding");
}

void PlayerControllerV2::OnGamePlayUIButtonClick(ButtonType type) {
    if (type == ButtonType::Dash) PerformDash(nullptr);
}

void PlayerControllerV2::SetNavmeshInfluenceArea(float radius) {
    if (const Ref<NavObstacle> obstacle = Self()->Get<NavObstacle>()) obstacle->SetSize({radius, 1, radius});
}

void PlayerControllerV2::SetBlockerForAI(bool enable) {
    if (const Ref<NavObstacle> obstacle = Self()->Get<NavObstacle>()) obstacle->SetEnabled(enable);
}

void PlayerControllerV2::SetInterpolation(bool status) {
    if (m_RigidBody) m_RigidBody->SetInterpolated(status);
}

// The dash and the stun switch this off and back on when they end. A missing foot or collider is
// passed over.
void PlayerControllerV2::SetFootCollider(bool enabled) {
    if (const Ref<Collider> foot = footPos ? footPos->Get<Collider>() : nullptr) foot->SetEnabled(enabled);
}

// On and off here mean the trigger flag; the collider itself is not disabled.
void PlayerControllerV2::SetDashCollider(bool enabled) {
    if (dashCollider) dashCollider->SetTrigger(enabled);
}

}  // namespace strivix

// The first user's character: the joystick's run, the glide to a stop, and the buttons.

#include "legacy/players/player_controller.h"

#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "legacy/players/turning.h"
#include "match/data/player_data.h"
#include "players/game_play_events.h"
#include "players/input/variable_joystick.h"

namespace strivix {

using enum PlayerState;

namespace {

/// Below this speed the glide is over.
constexpr float kStopped = 0.05f;

}  // namespace

ENGINE_COMPONENT(PlayerController);

void PlayerController::Describe(Description& description) {
    ENGINE_FIELDS(description, playerData, variableJoystick, animator, footPos);
}

// A default PlayerData is made when none was assigned, so the methods below read playerData
// without a check. The body may be missing, and the dash tests for that.
void PlayerController::OnCreate() {
    rb = Self()->Get<RigidBody>();
    if (!playerData) playerData = Shared<PlayerData>(std::make_shared<PlayerData>());
}

// These subscriptions mirror the removals in OnDisable, so a new one has to go into both. This
// class also hears its own OnPlayerStateChange raises: the handler is what stores the state, and
// the methods that raise it never write mPlayerState themselves.
void PlayerController::OnEnable() {
    Joystick::onJoystickAction.Add(this, &PlayerController::Joystick_onJoystickAction);
    GamePlayEvents::onShootButtonClick.Add(this, &PlayerController::Shoot);
    GamePlayEvents::onGamePlayButtonClick.Add(this, &PlayerController::OnGamePlayUIButtonClick);
    GamePlayEvents::OnPlayerStateChange.Add(this, &PlayerController::OnPlayerStateChanged);
    GamePlayEvents::onBoostStatusChange.Add(this, &PlayerController::OnBoostStatusChange);
}

void PlayerController::OnDisable() {
    Joystick::onJoystickAction.Remove(this, &PlayerController::Joystick_onJoystickAction);
    GamePlayEvents::onShootButtonClick.Remove(this, &PlayerController::Shoot);
    GamePlayEvents::onGamePlayButtonClick.Remove(this, &PlayerController::OnGamePlayUIButtonClick);
    GamePlayEvents::OnPlayerStateChange.Remove(this, &PlayerController::OnPlayerStateChanged);
    GamePlayEvents::onBoostStatusChange.Remove(this, &PlayerController::OnBoostStatusChange);
}

bool PlayerController::JoystickHeld() const {
    return variableJoystick && variableJoystick->IsPressed();
}

// Besides limiting the run, this scales how fast the speed rises in OnUpdate and falls in
// StopRoutine.
float PlayerController::Cap() const {
    return mPlayerState == DRIBBLING ? playerData->velocityWithBall : playerData->velocityWithoutBall;
}

// Runs the character only while the joystick is held and no shot is on. Slowing down belongs to
// StopRoutine.
void PlayerController::OnUpdate() {
    if (!JoystickHeld() || mPlayerState == SHOOTING) return;
    const Vec3 input = kForward * variableJoystick->Vertical() + kRight * variableJoystick->Horizontal();
    const float cap = Cap();
    const float turn =
        mPlayerState == DRIBBLING ? playerData->rotationSpeedWithBall : playerData->rotationSpeedWithoutBall;
    // The speed rises by an equal share of the cap: with a cap of 6, an acceleration of 2 and a
    // frame of 0.02 s it gains 0.24, so it is full after 25 frames. Taking the minimum also brings
    // the speed down at once when a lower cap comes into force.
    mSpeed = std::min(mSpeed + cap * Clamp01(playerData->accelaration * Time::Delta()), cap);
    Self()->SetRotation(BlendRotation(Self()->Rotation(), Facing(input), Time::Delta() * turn));
    // Letting go of the joystick clears the animator's flag but keeps mPlayerHasBall, so the next
    // press takes up the dribble again here. The flag then stops the events from being raised
    // every frame.
    if (mPlayerHasBall && animator && !animator->GetBool("HasBall")) {
        animator->SetBool("HasBall", true);
        GamePlayEvents::onDribble.Raise(true, footPos);
        GamePlayEvents::OnPlayerStateChange.Raise(DRIBBLING);
    }
    MoveCharacter(mSpeed);
}

// A speed of 5 with a boost of 1.5 moves the character 0.15 over a 0.02 s frame. The animator gets
// the speed without the boost.
void PlayerController::MoveCharacter(float speed) {
    XDebug::Log(Format("MoveCharacter {0} {1} {2}", Self()->Name(), speed, mBoostMultiplier), Mask::Player);
    Self()->SetPosition(Self()->Position() + Self()->Forward() * speed * Time::Delta() * mBoostMultiplier);
    if (animator) animator->SetFloat("Move", speed);
}

void PlayerController::Joystick_onJoystickAction(bool isPressed) {
    if (isPressed) {
        // A glide still under way would lower mSpeed while OnUpdate raises it.
        co_StopPlayer.Stop();
        // Only IDLE turns into RUNNING, so a press does not overwrite DRIBBLING.
        if (mPlayerState == IDLE) GamePlayEvents::OnPlayerStateChange.Raise(RUNNING);
        return;
    }
    if (animator) animator->SetBool("HasBall", false);
    StopPlayer();
}

// The running glide is stopped first, because two at once would each slow and move the character
// in the same frame.
void PlayerController::StopPlayer() {
    co_StopPlayer.Stop();
    co_StopPlayer = StartRoutine(StopRoutine());
}

// Cap() is read again each frame, so a change of state alters the rate of the glide. The dribble's
// end is raised only when the glide runs out; a press that stops the routine earlier skips it.
Routine PlayerController::StopRoutine() {
    while (mSpeed > kStopped) {
        mSpeed -= Cap() * Clamp01(playerData->deaccelaration * Time::Delta());
        MoveCharacter(mSpeed);
        co_await NextFrame();
    }
    GamePlayEvents::onDribble.Raise(false, footPos);
}

void PlayerController::OnContactEnter(const Contact& contact) {
    if (!contact.otherObject || contact.otherObject->Tag() != "Ball" || !JoystickHeld()) return;
    // Setting the flag here keeps OnUpdate from raising the same dribble a second time.
    if (animator) animator->SetBool("HasBall", true);
    GamePlayEvents::onDribble.Raise(true, footPos);
    mPlayerHasBall = true;
    GamePlayEvents::OnPlayerStateChange.Raise(DRIBBLING);
}

void PlayerController::Shoot(ShotType /*type*/) {
    if (animator) {
        animator->SetBool("HasBall", false);
        animator->SetTrigger("Shoot");
    }
    // Without this, OnUpdate would start the dribble again while the joystick is still held.
    mPlayerHasBall = false;
    GamePlayEvents::OnPlayerStateChange.Raise(IDLE);
}

void PlayerController::OnGamePlayUIButtonClick(ButtonType type) {
    if (type == ButtonType::Boost) {
        mBoostMultiplier = playerData->boostSpeedMultiplier;
    } else if (type == ButtonType::Dash) {
        // The clip that plays at the press, before the dash's takes over, decides when its root motion ends.
        const float length = animator ? animator->StateLength() : 0;
        // The clip moves the character during the dash, with the body kinematic meanwhile.
        // OffRootMotion undoes both.
        if (animator) {
            animator->SetRootMotion(true);
            animator->SetTrigger("Dash");
        }
        if (rb) rb->SetKinematic(true);
        CallAfter(length, [this] { OffRootMotion(); }, "OffRootMotion");
    }
}

void PlayerController::OffRootMotion() {
    if (animator) animator->SetRootMotion(false);
    if (rb) rb->SetKinematic(false);
}

void PlayerController::OnBoostStatusChange(bool status, bool /*completed*/) {
    mBoostMultiplier = status ? playerData->boostSpeedMultiplier : 1;
    LogInfo("{}", mBoostMultiplier);
}

void PlayerController::OnPlayerStateChanged(PlayerState tPlayerState) {
    mPlayerState = tPlayerState;
    // A shot counts as letting go of the joystick, so the character glides to a stop even with the
    // stick held. That branch raises no state change, so this handler does not call itself again.
    if (tPlayerState == SHOOTING) Joystick_onJoystickAction(false);
}

}  // namespace strivix

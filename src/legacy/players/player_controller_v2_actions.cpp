// The earlier user's character's actions: the dash, the shots, the stun, the boost and its rest, and the poses.

#include <cmath>

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "legacy/players/player_controller_v2.h"
#include "legacy/players/turning.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match_ui/effects/vfx_controller.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kSamplesPerSecond = 30;
// Shorter than the whole dash: 53 samples at 30 a second are about 1.77 s, so roughly 0.93 s of
// the clip is left after the move.
constexpr float kDashMoveSeconds = 0.8333333f;
constexpr float kPowerShotSeconds = 1.7666667f;
constexpr float kStunSeconds = 0.76666665f;
constexpr float kDashStunSeconds = 2.6666667f;
constexpr float kBoostRestSeconds = 2;
constexpr float kNoDistance = 0.00001f;
constexpr char kDashId[] = "Dash";
constexpr char kStunId[] = "stunPlayer";
/// Where the winner walks to.
constexpr Vec3 kCelebrationSpot{3.91f, 0.58f, 0.59f};

void Note(const std::string& line) {
    XDebug::Log(line, Mask::Player);
}

void Fault(const std::string& line) {
    XDebug::LogError(line, Mask::Player);
}

/// The unit vector from `from` to `to`, or zero when they are closer than a hundredth of a millimetre.
Vec3 Toward(Vec3 from, Vec3 to) {
    const Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length < kNoDistance ? Vec3{} : offset / length;
}

/// The angle between two vectors, in degrees, as the earlier characters measured it.
float DegreesBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos has no result, so it is clamped first.
    // For (1, 0, 0) and (1, 0, 1) this gives 45 degrees.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

/// A stable number for a state's name, so that two lines can be compared by eye.
uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // The cast keeps characters above 127 from being widened as negative numbers, and the unsigned
    // product wraps on overflow.
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

// ---- The dash

void PlayerControllerV2::PerformDash(IControllerManager* /*controllerManager*/) {
    // The three refusals come before anything is changed, so a refused dash leaves the state, the
    // animator and the colliders as they were.
    if (!hasGameStarted) return;
    if (mPlayerHasBall) return Fault("[Player]: Cannot perform dash as player already has the ball");
    if (mPlayerState == DASH) return Fault("[Player]: Already performing dash.. ignoring dash command");
    Fault("[Player]: Performing dash");
    ChangePlayerState(DASH);
    if (animator) animator->SetTrigger("Dash");

    const Vec3 position = Self()->Position();
    const PlayerData& data = *playerData;
    const Vec3 forwardTarget = position + Self()->Forward() * data.dashRange;
    // ReleaseBall empties this field, so a character without the ball looks one up in the scene to
    // aim at.
    if (!ball) {
        if (const Ref<BallControllerV2> found = Scenes::Find<BallControllerV2>()) ball = found->Self();
    }
    Vec3 target = forwardTarget;
    if (ball && data.shouldFollowSuccessfulDash) {
        // The dash covers its full range toward the ball and does not stop at it: with a range of
        // 5, a ball 3 away still gives a target 5 away.
        const Vec3 ballTarget = position + Toward(position, ball->Position()) * data.dashRange;
        // Both as vectors from the world's origin, as it always was.
        const float angle = DegreesBetween(forwardTarget, ballTarget);
        Note(Format("[Player]: Target angle to ball position to perform dash is {0}", angle));
        // From the maximum angle upwards the dash keeps going straight ahead.
        if (angle < data.maximumAngleForCharacterToPerformSuccessfulDash) target = ballTarget;
    }
    // The character's own height is kept, so a ball higher or lower than it does not tilt the
    // dash.
    const Vec3 end{target.x, position.y, target.z};
    // The two colliders swap roles for the dash. Its normal end, StopDash and ForceStopDash each
    // swap them back, and a new way of ending it must do so too.
    SetFootCollider(false);
    SetDashCollider(true);
    const float whole = dashTotalSamples / kSamplesPerSecond;
    if (animator) {
        Note(Format("[Player]: Current animation normalized time: {0} but current time {1}", animator->StateProgress(),
                    animator->StateLength()));
        Note(Format("[Player] Animation current hash: {0} Dash hash: {1}", NameHash(animator->StateName()),
                    NameHash("dash")));
    }
    if (data.shouldFollowSuccessfulDash) {
        // MoveCharacterPhysics faces the body along direction, so easing it turns the character
        // toward the dash's end while it moves.
        Tweens::Property<Vec3>(
            this, [this] { return direction; }, [this](Vec3 value) { direction = value; }, Toward(position, end),
            kDashMoveSeconds);
    }
    if (!m_RigidBody) return;
    // The dash has two stages under one id, the move and then a wait for the rest of the clip, so
    // killing the id ends whichever is pending.
    Tweens::MoveBody(m_RigidBody, end, kDashMoveSeconds)
        .SetEase(data.DashMotionEase)
        .SetId(kDashId)
        .OnComplete({this, [this, whole] {
                         GeneralUtilities::setDelay(whole - kDashMoveSeconds,
                                                    {this,
                                                     [this] {
                                                         Fault("[Player]: Dash completed, changing to idle ");
                                                         SetFootCollider(true);
                                                         SetDashCollider(false);
                                                         // IDLE has to come first, because the joystick's
                                                         // handler starts a run only from there.
                                                         ChangePlayerState(IDLE);
                                                         CheckForJoystickInput();
                                                     }},
                                                    kDashId);
                     }});
}

// Killing the id keeps the pending end of the dash from forcing IDLE over a later state. The held
// stick is not looked at, since the callers go on to set what comes next themselves.
void PlayerControllerV2::StopDash() {
    Note("[Player]: Stopping dash.. Resetting dash values");
    if (animator) animator->ResetTrigger("Dash");
    Tweens::Kill(kDashId);
    SetFootCollider(true);
    SetDashCollider(false);
    ChangePlayerState(IDLE);
}

// Unlike StopDash, this takes up a held stick again, so the character can run on at once.
void PlayerControllerV2::ForceStopDash() {
    Tweens::Kill(kDashId);
    Fault("[Player]: Dash forcestopped, changing to idle ");
    SetFootCollider(true);
    SetDashCollider(false);
    ChangePlayerState(IDLE);
    CheckForJoystickInput();
}

// ---- The shot

void PlayerControllerV2::Shoot(ShotType type, Action onComplete) {
    if (!hasGameStarted) return;
    if (mPlayerState == SHOOTING) return Fault("[PLayer]: A shoot is already in process, ignoring shoot command..");
    // The test is on the ball's reference, which ReleaseBall empties.
    if (!ball) return Fault("[PLayer]: Current player does not possed ball. No action will be performed");
    ChangePlayerState(SHOOTING);
    // A shot that is not a PowerShot lets the ball go at its event sample, so 25 samples at 30 a
    // second make about 0.83 s.
    const float process = type == ShotType::PowerShot ? kPowerShotSeconds : shootEventSample / kSamplesPerSecond;
    if (animator) animator->SetTrigger(type == ShotType::NormalShot ? "Shoot" : "PowerShoot");
    // The callback keeps its own reference, so it places the object that was tweened even if the
    // ball field has changed by then.
    const Ref<Object> shot = ball;
    // The ball slides to its parent's centre while keeping its local height.
    Tweens::MoveLocal(shot, {0, shot->LocalPosition().y, 0}, process)
        .SetId(shootTweenId)
        .OnComplete({this, [this, shot, process, onComplete] {
                         Note("[PLayer]: Performing shoot");
                         // The ball is put at the foot before the release is raised, so listeners
                         // find it there.
                         if (shot && footPos) shot->SetPosition(footPos->Position());
                         ReleaseBall(false);
                         // The clip's length is read at the release, and the time already spent is
                         // taken off: a clip of 1.5 s with a process of 0.83 s leaves about 0.67
                         // s.
                         const float remaining = (animator ? animator->StateLength() : 0) - process;
                         if (remaining > 0) {
                             GeneralUtilities::setDelay(remaining, {this, [this, onComplete] { EndShot(onComplete); }},
                                                        shootTweenId);
                         }
                     }});
}

void PlayerControllerV2::EndShot(Action onComplete) {
    Note("[PLayer]: Resetting state to idle ");
    if (JoystickHeld()) ChangePlayerState(RUNNING);
    ChangePlayerState(IDLE);
    CheckForJoystickInput();
    // Called last, when the state has settled and a held stick has been taken up again.
    if (onComplete) onComplete();
}

// The tween and the wait after it share the id, so both are covered, and the shot's onComplete is
// not called. Callers that set a state of their own pass false to skip IDLE.
void PlayerControllerV2::ForceStopShoot(bool changeToTdleState) {
    Tweens::Kill(shootTweenId);
    ReleaseBall(false);
    if (animator) animator->ResetTrigger("Shoot");
    if (changeToTdleState) ChangePlayerState(IDLE);
}

// ---- The stun

void PlayerControllerV2::Stun(bool forceRelease, Action onStunComplete, bool isDash,
                              IControllerManager* /*controllerManager*/) {
    Note("[PLayer]: Stun started");
    if (mPlayerHasBall) ReleaseBall(forceRelease);
    // The dash and the shot are ended before STUN is set, or their pending callbacks would later
    // put IDLE over it.
    if (mPlayerState == DASH) StopDash();
    if (mPlayerState == SHOOTING) ForceStopShoot(false);
    ChangePlayerState(STUN);
    // A second stun starts the time again: short ones at 0 s and 0.5 s end at about 1.27 s, not
    // 0.77 s. The first one's onStunComplete is then not called.
    Tweens::Kill(kStunId);
    // This must follow StopDash, which switches the foot's collider back on.
    SetFootCollider(false);
    if (isDash && vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::STUN, true, true);
    if (animator) {
        animator->SetBool("StunEnded", false);
        animator->SetTrigger(isDash ? "DashStun" : "Stun");
    }
    // Both the stored speed and the body's velocity are cleared, so the character stops at once
    // and does not glide.
    mSpeed = 0;
    if (m_RigidBody) m_RigidBody->SetVelocity({});
    GeneralUtilities::setDelay(isDash ? kDashStunSeconds : kStunSeconds,
                               {this,
                                [this, onStunComplete] {
                                    Note("[PLayer]: Stun ended");
                                    if (animator) animator->SetBool("StunEnded", true);
                                    // IDLE comes before the joystick check so that a held stick
                                    // can start a run, and the caller's callback runs after both.
                                    ChangePlayerState(IDLE);
                                    SetFootCollider(true);
                                    CheckForJoystickInput();
                                    if (onStunComplete) onStunComplete();
                                }},
                               kStunId);
}

// ---- The boost

void PlayerControllerV2::ApplyBoost(bool status, bool completed) {
    mBoostMultiplier = status ? playerData->boostSpeedMultiplier : 1;
    if (status) {
        if (vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::SPEED_BOOSTER_TRAIL, true, false);
        return;
    }
    if (vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::SPEED_BOOSTER_TRAIL, false, false);
    // Only a boost that ran to its end without the ball is followed by a rest; otherwise the
    // multiplier just goes back to 1.
    if (completed && !mPlayerHasBall) {
        ChangePlayerState(POWER_BOOSTER_REST);
        ApplyBoostRest();
    }
}

void PlayerControllerV2::ApplyBoostRest() {
    const float top = playerData->velocityWithoutBall;
    // The rest's animation starts from the present share of the top speed, so 9 with a top of 6
    // gives 1.5, and MoveCharacterPhysics eases it from there.
    mVelTemp = top != 0 ? glm::length(getCurrentVelocity()) / top : 0;
    GeneralUtilities::setDelay(kBoostRestSeconds, {this, [this] {
                                                       ChangePlayerState(IDLE);
                                                       CheckForJoystickInput();
                                                   }});
}

// ---- The end of a match

void PlayerControllerV2::StopForPose() {
    if (mPlayerHasBall) ReleaseBall(true);
    if (mPlayerState == DASH) StopDash();
    if (mPlayerState == SHOOTING) ForceStopShoot(false);
    ChangePlayerState(CELEBRATING);
}

// The game's flag stays as it is here. CELEBRATING is not a moving state, so OnUpdate lets the
// speed run down.
void PlayerControllerV2::StartLoseState() {
    StopForPose();
    if (animator) animator->SetTrigger("Loose");
}

void PlayerControllerV2::StartWinCelebration(int motionEndSample, std::string celebrateTrigger) {
    StopForPose();
    if (animator) animator->SetTrigger(celebrateTrigger);
    // With the flag cleared, OnFixedUpdate no longer writes the body's velocity, which would undo
    // the walk set below.
    hasGameStarted = false;
    mSpeed = 0;
    const Vec3 walk = Toward(Self()->Position(), kCelebrationSpot);
    if (!m_RigidBody) return;
    m_RigidBody->MoveRotation(Facing(walk));
    // The tween serves as a timer and its value is ignored. The velocity is set again at each
    // step, so 90 samples make a walk of 3 s. The heading is fixed at the start, and the walk ends
    // by time and not on arrival.
    Tweens::Value(0, 1, static_cast<float>(motionEndSample) / kSamplesPerSecond,
                  {this, [this, walk](float) { m_RigidBody->SetVelocity(walk * playerData->velocityWithBall); }})
        .OnComplete({this, [this] { m_RigidBody->SetVelocity({}); }});
}

void PlayerControllerV2::EnablePowerup() {
    // Each call flips the flag, so a second one switches it off again. With the ball nothing
    // changes.
    if (!mPlayerHasBall && animator) animator->SetBool("Powerup", !animator->GetBool("Powerup"));
}

}  // namespace strivix

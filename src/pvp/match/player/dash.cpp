/*
 * Moves the character through a dash or a tackle, knocks the ball on when a dash meets it, and
 * puts a character that was hit out of action for a while. PerformDash takes its target from
 * AimDash, glides there with a tween, waits for the rest of the clip and finishes in EndDash. Stun
 * and StunLostBall first end running actions through StopActions, then share Stagger, whose
 * delayed recovery gives back the state, the foot and the input. The foot collider is shared by
 * all of these, so whoever switches it off relies on a later step to restore it.
 */
#include "app/constants.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/data/player_data.h"
#include "match/pitch/trigger_broadcast.h"
#include "platform/network/network_animator.h"
#include "platform/network/network_runner.h"
#include "players/character_rules.h"
#include "players/player_base.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;
using GeneralUtilities::setDelay;

namespace {

// Seconds.
constexpr float kLostBallPause = 0.3f;
constexpr float kFootDelay = 0.5f;
// Repeated subtraction of a float seldom lands exactly on 0, so a remainder this small counts as
// run out.
constexpr float kNearlyNoDelay = 0.002f;

}  // namespace

void NetworkPlayer::PerformDash(bool isPerformingTackle, bool forceSuccessfulDash) {
    // The listed states have endings of their own, which a second move would cut across.
    if (!IsPlaying() || HasBall() || IsIn(DASH, TACKLE, STUN, BLOCK, POWERUP, POWER_BOOSTER_REST_WITHOUT_BALL)) return;
    ChangePlayerState(isPerformingTackle ? TACKLE : DASH);
    onDashStarted.Raise(isPerformingTackle);
    // Removes the running velocity, so that the tween alone carries the body.
    Halt();

    const Vec3 target = AimDash(isPerformingTackle, forceSuccessfulDash);
    // Wherever a name says failed dash, the tackle is meant: it has its own clip and its own
    // durations.
    m_NetworkAnimator->SetTrigger(
        std::string(isPerformingTackle ? PlayerBase::failedDashState : PlayerBase::dashState));
    if (!isPerformingTackle) {
        SetFootCollision(false, false);
        m_DashCollider->SetTrigger(true);
    }

    // The glide is only the first part of the move. With a glide of 0.5 s and a whole of 1.2 s,
    // getUp runs at 0.5 s and EndDash 0.7 s after it.
    const float moving = isPerformingTackle ? m_FailedDashMovementDuration : m_DashMovementDiration;
    const float whole =
        isPerformingTackle ? m_FailedDashTotalDuration : m_DashTotalSamples / PlayerBase::kFramesPerSecond;
    // The trigger goes off here even if nothing was hit. The wait reuses the id of the glide, so
    // one Kill ends the move in either stage.
    const auto getUp = [=, this] {
        m_DashCollider->SetTrigger(false);
        setDelay(whole - moving, {this, [=, this] { EndDash(isPerformingTackle); }}, TimerId("dash"));
    };
    dashTween = Tweens::MoveBody(m_Rigidbody, target, moving)
                    .SetEase(m_PlayerData->DashMotionEase)
                    .SetId(TimerId("dash"))
                    .OnComplete({this, getUp});
}

/// Where the move ends: towards the ball if that lies near enough to straight ahead, and then it turns that way too.
Vec3 NetworkPlayer::AimDash(bool isTackle, bool forceSuccess) {
    const PlayerData& data = *m_PlayerData;
    const Ref<NetworkBall> ball = Ball();
    const Vec3 from = Position();
    const Vec3 straightAhead = from + Flat(Self()->Forward()) * data.dashRange;
    // A forced success overrules both this setting and the angle test below.
    if (!ball || !(data.shouldFollowSuccessfulDash || forceSuccess)) return straightAhead;

    // If someone holds the ball, the angle is measured to the holder and not to the ball.
    const Vec3 quarry = ball->DribblePlayer() ? ball->DribblePlayer()->Position() : ball->Position();
    const bool ahead = Angle(quarry - from, Self()->Forward()) < data.maximumAngleForCharacterToPerformSuccessfulDash;
    if (!ahead && !forceSuccess) return straightAhead;

    const Vec3 aim = isTackle ? ball->Position() : ball->getPredictedPositionOfBall(kDashAimAhead);
    // Only the direction counts, not the distance: an offset of (3, 0, 4) normalizes to (0.6, 0,
    // 0.8), and a range of 2 makes it (1.2, 0, 1.6), although the ball is 5 away.
    const Vec3 way = Flat(Normalized(aim - from)) * data.dashRange;
    // MoveCharacterPhysics turns the body towards direction, so the run after the move goes on
    // along it instead of swinging back to the old heading.
    Tweens::Property<Vec3>(
        this, [this] { return direction; }, [this](Vec3 value) { direction = value; }, Normalized(way), kDashTurn);
    return from + way;
}

void NetworkPlayer::EndDash(bool isTackle) {
    isForceStoppingTackle = false;
    SetFootCollision(true, false);
    // A stun or a shot that began meanwhile keeps its state.
    if (!IsStunned() && !IsShooting()) ChangePlayerState(IdleState());
    FixBoundedPositions();
    // Must follow the state change, since a press is ignored while the state is still DASH.
    CheckForJoystickInput();
    onDashEnded.Raise(isTackle);
}

// Cuts the dash short without raising onDashEnded or reading the stick; StopActions uses it just
// before its callers set the next state.
void NetworkPlayer::StopDash() {
    XDebug::Log(Self()->Name() + ": Stopping dash.. Resetting dash values", Mask::Game);
    Tweens::Kill(TimerId("dash"));
    SetFootCollision(true, false);
    m_DashCollider->SetTrigger(false);
    ChangePlayerState(IDLE);
}

/// It stops moving now, and gets up when it would have.
void NetworkPlayer::ForceStopTackle() {
    // A second call would cancel the pending EndDash and start the wait anew, so it is ignored
    // until EndDash clears the flag.
    if (std::exchange(isForceStoppingTackle, true)) return;
    // For a tackle of 1 s stopped after 0.3 s, EndDash follows 0.7 s from now.
    const float remaining = m_FailedDashTotalDuration - dashTween.Elapsed();
    Tweens::Kill(TimerId("dash"));
    XDebug::LogError(Format("{0}: Tackle forcestopped, changing to idle {1}", GetDebugTag(), remaining), Mask::Game);
    setDelay(remaining, {this, [this] { EndDash(true); }}, TimerId("dash"));
}

void NetworkPlayer::DashCollider_OnTrigger_Enter(Ref<Collider>, Ref<Collider> other) {
    if (other->Self()->Tag() != Constants::BALL_TAG || !Ball()) return;
    XDebug::Log(Format("{0}_{1} [Network][Dash]: Ball collided with dash collider..", Self()->Name(), InstanceId()),
                Mask::Player);
    // The ball gets the force of a normal shot, along the way the character faces.
    Ball()->ProcessNetworkBallForceWithDash(KickForce(*m_PlayerData, ShotType::NormalShot, Self()->Forward()));
    m_DashCollider->SetTrigger(false);  // One hit for each dash.
}

// ---- Being hit. Both peers run these, so they use the plain animator.

void NetworkPlayer::OnHitByDash() {
    XDebug::Log(GetDebugTag() + " Since ball was acquired.. Now stuning this player (StunWithBallFetchDash)",
                Mask::Player);
    // A further hit during a stun does not prolong it.
    if (!IsStunned()) Stun(false, {}, true, true);
}

void NetworkPlayer::Stun(bool forceRelease, Action onStunComplete, bool isDash, bool showStunAnimation) {
    // Has to come before Stagger, which overwrites the state that StopActions reads to find the
    // action to end.
    StopActions(forceRelease);
    Stagger(STUN, StunSeconds(*m_PlayerData, isDash, showStunAnimation), std::move(onStunComplete));
    isDash ? onStunStarted.Raise(true) : onRecovery.Raise();
    if (!showStunAnimation) return m_Animator->SetTrigger(PlayerBase::idleState);
    // The last recovery left this flag true, so it is lowered before the stun clip is triggered.
    m_Animator->SetBool(PlayerBase::stunEndState, false);
    m_Animator->SetTrigger(isDash ? PlayerBase::dashStunState : PlayerBase::stunState);
}

void NetworkPlayer::StunLostBall() {
    StopActions(true);
    // The state is IDLE and not STUN, so the stick still works; only the foot is gone for the
    // pause.
    Stagger(IDLE, kLostBallPause, {});
    onRecovery.Raise();
    m_Animator->SetTrigger(PlayerBase::idleState);
    TicksLastCapture = 0;
}

/// Stops it dead, and takes its foot away for a while.
void NetworkPlayer::Stagger(PlayerState state, float seconds, Action onComplete) {
    // StopActions does not end a tackle, so its glide is stopped here.
    dashTween.Kill();
    ChangePlayerState(state);
    SetFootCollision(false, false);
    Halt();

    const auto recover = [this, onComplete] {
        m_Animator->SetBool(PlayerBase::stunEndState, true);
        if (!IsIn(DASH, TACKLE)) ChangePlayerState(IDLE);  // One begun meanwhile has an end of its own.
        onComplete();
        onStunEnded.Raise();
        // Asked again because onComplete or a listener may just have begun a dash or a tackle, and
        // EndDash then gives back the foot.
        if (IsIn(DASH, TACKLE)) return;
        SetFootCollision(true, false);
        CheckForJoystickInput();
    };
    // The newest stagger wins: if a pause of 0.3 s is renewed after 0.1 s, recovery comes at 0.4 s
    // and not at 0.3 s.
    Tweens::Kill(TimerId("stun"));
    setDelay(seconds, {this, recover}, TimerId("stun"));
}

// ---- The foot

void NetworkPlayer::SetFootCollision(bool _enabled, bool delayed) {
    const Ref<Collider> foot = m_FootPos->Get<Collider>();
    const bool later = _enabled && delayed && !foot->IsEnabled();
    // Each call replaces a pending delay, so switching the foot off also cancels a return that was
    // on its way.
    delayFootCollisionEnable = later ? kFootDelay : 0;
    if (later) {
        XDebug::Log(Format("{0} FootCollision = <color=orange>true</color> (Delay: {1})", GetDebugTag(), kFootDelay),
                    Mask::Player);
        return;
    }
    if (foot->IsEnabled() != _enabled) {
        XDebug::Log(Format("{0} FootCollision = <color=orange>{1}</color>", GetDebugTag(), _enabled), Mask::Player);
    }
    foot->SetEnabled(_enabled);
}

/// Each rendered frame counts as one tick.
void NetworkPlayer::ControlDelayedFootCollisionEnable() {
    // Zero means that nothing is pending. If a tick were 0.02 s, the wait of 0.5 s would last 25
    // frames.
    if (delayFootCollisionEnable == 0) return;
    delayFootCollisionEnable -= platform::NetworkRunner::kTickSeconds;
    if (delayFootCollisionEnable > kNearlyNoDelay) return;
    XDebug::Log(" DELAYED FootCollision active for " + GetDebugTag(), Mask::Player);
    SetFootCollision(true, false);
}

}  // namespace strivix

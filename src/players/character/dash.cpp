/*
 * Moves a character in a quick lunge, either a dash or a tackle, which share one path. PerformDash
 * checks the state, picks a target through AimDash and starts a tween on the body; a timer
 * completes that tween early, and EndDash returns the character to idle. A dash swaps the foot for
 * the front trigger while it lasts, whereas a tackle keeps the foot. A lunge can also be broken
 * off, either at once by StopDash or through CutDashShort, which holds the state until the clip's
 * time is up.
 */
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/pitch/trigger_broadcast.h"
#include "players/character_rules.h"
#include "players/player_base.h"

namespace strivix {

using enum PlayerState;
using namespace CharacterRules;

namespace {

/// The share of a move after which the body jumps to its target, which spares the slow tail of the ease.
constexpr float kCutAt = 0.75f;

}  // namespace

void PlayerBase::PerformTackle(IControllerManager* controllerManager) {
    XDebug::Log("Performing Dash function with tackle enabled flag", Mask::Game);
    PerformDash(controllerManager, true, false);
}

void PlayerBase::PerformDash(IControllerManager*, bool isPerformingTackle, bool forceSuccessfulDash) {
    // The lunge is a way to win the ball, so a character that has it is refused.
    if (!hasGameStarted || HasBall()) return;
    if (IsIn(STUN, DASH, TACKLE, BLOCK, POWERUP, POWER_BOOSTER_REST_WITHOUT_BALL)) return;
    XDebug::Log("Performing dash", Mask::Player);
    isForceStoppingDash = isForceStoppingTackle = false;
    ChangePlayerState(isPerformingTackle ? TACKLE : DASH, {}, false);
    onDashStarted.Raise(isPerformingTackle);

    // Besides giving the target, this may start turning the character towards it.
    const Vec3 target = AimDash(isPerformingTackle, forceSuccessfulDash);
    m_Animator->SetTrigger(isPerformingTackle ? failedDashState : dashState);
    // A tackle leaves the foot on, so it can take the ball while still moving.
    if (!isPerformingTackle) SetDashing(true);

    const float seconds = isPerformingTackle ? m_FailedDashMovementDuration : m_DashMovementDiration;
    dashTween = Tweens::MoveBody(m_Rigidbody, target, seconds)
                    .SetEase(m_PlayerData->DashMotionEase)
                    .SetId(dashTweenId())
                    .OnComplete({this, [this, isPerformingTackle] { EndDash(isPerformingTackle); }});
    // With a move of 0.4 seconds this comes after 0.3.
    const auto cut = [this] {
        LogInfo("STOP DASH");
        Tweens::Complete(dashTweenId());
    };
    GeneralUtilities::setDelay(seconds * kCutAt, {this, cut});
}

/// Where the move ends: towards the ball if that lies near enough to straight ahead, and then it turns that way too.
Vec3 PlayerBase::AimDash(bool isTackle, bool forceSuccess) {
    const PlayerData& data = *m_PlayerData;
    const Vec3 from = Position();
    const Vec3 straightAhead = from + Flat(Self()->Forward()) * data.dashRange;
    // forceSuccess overrides both the tuning's switch and the angle limit below, but without a
    // ball there is nothing to follow.
    if (!Ball() || !(data.shouldFollowSuccessfulDash || forceSuccess)) return straightAhead;

    // The angle is taken to the carrier when there is one, since the ball itself may lie to one
    // side of it.
    const Ref<Object> carrier = ball->GetBallAcquiredRoot();
    const float angle = Angle((carrier ? carrier : ball->Self())->Position() - from, Self()->Forward());
    if (angle >= data.maximumAngleForCharacterToPerformSuccessfulDash && !forceSuccess) return straightAhead;

    // A tackle goes for the ball where it is now, a dash for where it is expected to be.
    const Vec3 aim = isTackle ? ball->Self()->Position() : ball->getPredictedPositionOfBall(kDashAimAhead);
    // The ball gives the direction, not the length. With a range of 3 and the ball 1 ahead on
    // level ground, the move ends 2 beyond it.
    const Vec3 way = Flat(Normalized(aim - from)) * data.dashRange;
    TurnTowards(Normalized(way), kDashTurn);
    return from + way;
}

/// A tackle can win the ball before its move is over, and the ball can be played on before then too.
bool PlayerBase::ActedSinceDash() const {
    return IsIn(STUN, SHOOTING, PASS, BLOCK);
}

void PlayerBase::EndDash(bool isTackle) {
    SetDashing(false);
    // A shot, pass, block or stun begun during the lunge keeps its state. Otherwise only a tackle
    // can end in idle with the ball.
    if (!ActedSinceDash()) ChangePlayerState(IdleState(isTackle && HasBall()));
    isTackle ? OnTackleEnded() : OnDashComplete();
    onDashEnded.Raise(isTackle);
}

/// During a dash the front trigger takes the foot's place.
void PlayerBase::SetDashing(bool dashing) {
    SetFootEnabled(!dashing);
    m_DashCollider->SetTrigger(dashing);
}

void PlayerBase::DashCollider_OnTrigger_Enter(Ref<Collider>, Ref<Collider> other) {
    // Other colliders leave the trigger armed, so the dash can still hit the ball later.
    if (other->Self()->Tag() != "Ball") return;
    onBallCollidedWhileDash.Raise();
    m_DashCollider->SetTrigger(false);  // One hit for each dash.
}

// Neither raises onDashEnded nor calls the end hooks, unlike EndDash. It leaves the state IDLE, so
// callers set their own state afterwards.
void PlayerBase::StopDash() {
    Tweens::Kill(dashTweenId());
    isForceStoppingDash = isForceStoppingTackle = false;
    SetDashing(false);
    ChangePlayerState(IDLE);
}

void PlayerBase::ForceStopDash() {
    // A repeated request while the first still waits is ignored; it would start the wait over.
    if (!isForceStoppingDash) CutDashShort(false, m_DashTotalDuration());
}

void PlayerBase::ForceStopTackle() {
    if (isForceStoppingTackle) return;
    XDebug::LogError(Format("{0}: Tackle forcestopped, changing to idle {1}", Name(),
                            m_FailedDashTotalDuration - dashTween.Elapsed()),
                     Mask::Game);
    CutDashShort(true, m_FailedDashTotalDuration);
}

// The movement stops now, but the state is kept for the clip's length less the time already moved,
// and finish then tidies up.
void PlayerBase::CutDashShort(bool isTackle, float clipSeconds) {
    const auto finish = [this, isTackle] {
        isForceStoppingDash = isForceStoppingTackle = false;
        if (IsStunned()) return;  // The stun's end restores the foot.
        SetDashing(false);
        // A power-up or celebration gets its foot back above, but its state is left alone and the
        // end hooks are skipped.
        if (IsIn(POWERUP, CELEBRATING)) return;
        if (!ActedSinceDash()) ChangePlayerState(IdleState(isTackle && HasBall()));
        isTackle ? OnTackleEnded() : OnDashComplete();
    };
    (isTackle ? isForceStoppingTackle : isForceStoppingDash) = true;
    Tweens::Kill(dashTweenId());
    // The wait reuses the move's id, so StopDash cancels it as well.
    GeneralUtilities::setDelay(clipSeconds - dashTween.Elapsed(), {this, finish}, dashTweenId());
}

}  // namespace strivix

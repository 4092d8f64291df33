// What the earlier opponent's director makes it do: take, carry and shoot the ball, dash, be stunned and boost.

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "legacy/ai/ai_behaviour.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/effects/vfx_controller.h"

namespace strivix {

using enum PlayerState;

namespace {

// Carries out single actions on the character, most of them in two parts: an immediate change of
// state, agent and colliders, and a tween or delay that undoes it later. The timers have ids,
// through which a forced end or a new action cancels what is pending. Whoever cancels a timer must
// restore what its callback would have restored. Actions that take over the body switch the
// navigation agent off, and it has to be on again before SetTarget can plan a run.
constexpr float kDashMoveSeconds = 0.8333333f;
constexpr float kDashSamplesPerSecond = 30;
// Shared by the wind-up and the wait after it, so one Kill ends whichever is pending.
constexpr char kShootId[] = "ai_shoot";
constexpr char kStunId[] = "stunAI";

void Note(const std::string& line) {
    XDebug::Log(line, Mask::AI);
}

}  // namespace

void AIBehaviour::SetDashCollider(bool enabled) {
    if (dashCollider) dashCollider->SetTrigger(enabled);
}

// ---- The ball

void AIBehaviour::AcquireBallForDribble(bool shouldDribble, Ref<Object> followTargetAfterAcquire) {
    if (IsStunned()) return;
    TakeBall(shouldDribble);
    if (shouldDribble) SetTarget(followTargetAfterAcquire);
    // The timer is ended here because ApplyBoost(false) leaves it running, and it would later
    // clear an alert state that has nothing to do with the boost.
    if (IsBoosterApplied()) Tweens::Kill(boosterTweenId);
    ApplyBoost(false);
    aiAgent->SetSpeed(aiData->velocityWithBall);
}

void AIBehaviour::AcquireBallForDribble(bool shouldDribble, const Targets& followTargetsAfterAcquire) {
    if (IsStunned()) return;
    TakeBall(shouldDribble);
    if (shouldDribble) SetTarget(followTargetsAfterAcquire);
    // The boost multiplier is left as it is, so the physics step still applies a running boost on
    // top of this speed.
    aiAgent->SetSpeed(aiData->velocityWithBall);
}

// ---- The shot

void AIBehaviour::Shoot(ShotType type, Action onComplete, bool shouldAlignToTarget, std::optional<Vec3> aim) {
    if (!StartShot()) return;
    // The sample at which the ball leaves, as a share of the total, is used as seconds: sample 24
    // of 60 gives 0.4. The total must not be zero.
    const float windUp = shootEventSample / shootTotalSamples;
    const float height = ball ? ball->Self()->LocalPosition().y : 0;
    if (animator) animator->SetTrigger("Shoot");

    if (shouldAlignToTarget && aim) {
        Note("[AI]: AI opted for shoot alignment, now calculating final rotation");
        // With the agent off, the physics step stops steering `direction`, which would otherwise
        // pull against the tween below. The end of the shot switches it on again.
        aiAgent->SetEnabled(false);
        Tweens::Property<Vec3>(
            this, [this] { return direction; }, [this](Vec3 value) { direction = value; }, *aim, windUp);
    }
    // The move below is in the foot's local space, so it holds only for a ball that hangs from the
    // foot. The ball slides to the foot's axis and keeps its height.
    if (!ball || !ball->DribbleRoot() || ball->Self()->Parent() != footPos) return;
    Tweens::MoveLocal(ball->Self(), {0, height, 0}, windUp).SetId(kShootId).OnComplete({this, [this, onComplete] {
                                                                                            Release();
                                                                                            EndShot(onComplete);
                                                                                        }});
}

/// The ball is let go at the foot, and given no force: whoever asked for the shot decides where it goes.
void AIBehaviour::Release() {
    Note("[AI]: Performing shoot");
    // The wind-up ended at the ball's own height over the foot; this puts it on the foot's point
    // itself.
    ball->Self()->SetPosition(footPos->Position());
    ReleaseBall(false);
}

void AIBehaviour::EndShot(Action onComplete) {
    // What remains of the animation after the wind-up: a state of 1.2 seconds with a wind-up of
    // 0.4 leaves 0.8.
    const float rest = (animator ? animator->StateLength() : 0) - shootEventSample / shootTotalSamples;
    if (rest <= 0) return;
    GeneralUtilities::setDelay(rest,
                               {this,
                                [this, onComplete] {
                                    Note("[AI]: Resetting state to idle ");
                                    ChangeAIState(IDLE);
                                    ChangeAlertState(AlertState::NONE);
                                    aiAgent->SetSpeed(aiData->velocityWithoutBall);
                                    aiAgent->SetEnabled(true);
                                    onComplete();
                                }},
                               kShootId);
}

void AIBehaviour::ForceStopShoot() {
    // Changes neither state nor agent; the callers do that, Stun by setting STUN and ResetGame by
    // setting IDLE.
    Tweens::Kill(kShootId);
    // A trigger that the animator has not yet taken up would otherwise start the shot's animation
    // later.
    if (animator) animator->ResetTrigger("Shoot");
}

// ---- The dash

void AIBehaviour::PerformDash() {
    if (mAIHasBall) {
        XDebug::LogError("[AI]: Cannot perform dash because the AI has the ball. ", Mask::AI);
        return;
    }
    aiAgent->SetEnabled(false);
    // The routine of a run reads and redirects the agent, which has just been switched off.
    StopMotion();
    ChangeAlertState(AlertState::NONE);
    // The state makes OnFixedUpdate return early, which leaves the body to the tween below.
    ChangeAIState(DASH);
    const Vec3 body = m_RigidBody->Position();
    const Vec3 toBall = ball ? Normalized(ball->Position() - body) : direction;
    if (animator) animator->SetTrigger("Dash");
    const Vec3 forward = Self()->Forward();
    // Straight ahead as the character faces now, not towards the ball, and at the same height:
    // from (2, 0, 3) facing (0, 0, 1) with a range of 4 it ends at (2, 0, 7).
    const Vec3 end{body.x + forward.x * aiData->dashRange, body.y, body.z + forward.z * aiData->dashRange};
    SetFootCollider(false);
    SetDashCollider(true);
    // Turns only `direction`. The body takes up the new heading when the physics step resumes.
    Tweens::Property<Vec3>(
        this, [this] { return direction; }, [this](Vec3 value) { direction = value; }, toBall, kDashMoveSeconds)
        .SetId(dashRotationTweenId);
    Tweens::Property<Vec3>(
        this, [this] { return m_RigidBody->Position(); }, [this](Vec3 value) { m_RigidBody->MovePosition(value); }, end,
        kDashMoveSeconds)
        .SetEase(aiData->DashMotionEase)
        .SetId(dashTweenId)
        .OnComplete({this, [this] {
                         // The move takes 25 of the samples and the recovery the others: 53 / 30 -
                         // 0.833 is about 0.93 seconds. The wait reuses the move's id, so one Kill
                         // covers both.
                         const float rest = dashTotalSamples / kDashSamplesPerSecond - kDashMoveSeconds;
                         GeneralUtilities::setDelay(rest,
                                                    {this,
                                                     [this] {
                                                         // If play has stopped meanwhile, the agent must stay
                                                         // off and no run may begin.
                                                         if (!hasGameStarted) return;
                                                         XDebug::LogError("[AI]: AI Dash completed, changing to idle ",
                                                                          Mask::AI);
                                                         ChangeAIState(IDLE);
                                                         SetFootCollider(true);
                                                         SetDashCollider(false);
                                                         // On again before SetTarget, which cannot plan with
                                                         // a disabled agent. currentTarget is the one from
                                                         // before the dash.
                                                         aiAgent->SetEnabled(true);
                                                         SetTarget(currentTarget);
                                                     }},
                                                    dashTweenId);
                     }});
}

void AIBehaviour::EndDashForcefully() {
    XDebug::Log("[AIBehavior]: Forcefully ending dash..", Mask::None);
    // Move and turn run under separate ids, so both have to be ended. No run is resumed here,
    // unlike after a dash that runs its course.
    Tweens::Kill(dashTweenId);
    Tweens::Kill(dashRotationTweenId);
    if (animator) animator->ResetTrigger("Dash");
    ChangeAIState(IDLE);
    SetFootCollider(true);
    SetDashCollider(false);
}

// ---- The stun

void AIBehaviour::Stun(bool isDash) {
    Note("[AI]: AI Stun");
    // The shot's pending wait would otherwise set IDLE and switch the agent on in the middle of
    // the stun.
    if (IsShooting()) ForceStopShoot();
    ChangeAlertState(AlertState::NONE);
    ChangeAIState(STUN);
    StopMotion();
    if (mAIHasBall) ReleaseBall(false);
    aiAgent->SetEnabled(false);
    SetFootCollider(false);
    // A new stun starts the time over: with 2 seconds of stun, hits at 0 and at 1 end it at 3.
    Tweens::Kill(kStunId);
    if (isDash && vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::STUN, true, true);
    GeneralUtilities::setDelay(isDash ? aiData->dashStunTime : aiData->stunTime,
                               {this,
                                [this] {
                                    Note("[AI]: Stun ended");
                                    ChangeAIState(IDLE);
                                    UpdateSpeedValues(false);
                                    SetFootCollider(true);
                                    // Switches the agent on and heads for the ball at once,
                                    // without the response time of a first start.
                                    BeginImmediate();
                                }},
                               kStunId);
}

// Restores state, speed and foot collider as the timer would, but does not set off again;
// ResetGame relies on that, as it is about to stop play.
void AIBehaviour::ForceEndStun() {
    Tweens::Kill(kStunId);
    Note("[AI]: Since AI is in stun state.. Force ending..");
    ChangeAIState(IDLE);
    UpdateSpeedValues(false);
    SetFootCollider(true);
}

// ---- The boost and the runs of a shot

void AIBehaviour::ApplyBoost(bool status) {
    Note(std::string("[AI]: Applying boost ") + (status ? "True" : "False"));
    mBoostMultiplier = status ? aiData->boostSpeedMultiplier : 1;
    // Switching off also clears an alert state other than BOOST. The timer comes through here
    // itself, so callers that end a boost early must kill it first.
    if (!status) {
        ChangeAlertState(AlertState::NONE);
        if (vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::SPEED_BOOSTER_TRAIL, false);
        return;
    }
    aiAgent->SetSpeed(aiAgent->Speed() * aiData->boostSpeedMultiplier);
    // Makes IsBoosterApplied true, which holds back the watch for time without the ball and lets
    // arrival at a single target end the boost.
    ChangeAlertState(AlertState::BOOST);
    // A renewed boost gets its full time instead of being cut short by the earlier timer.
    Tweens::Kill(boosterTweenId);
    GeneralUtilities::setDelay(aiData->boostTime, {this, [this] { ApplyBoost(false); }}, boosterTweenId);
    if (vFXController) vFXController->PlayVFX(VFXController::VFX_Enum::SPEED_BOOSTER_TRAIL, true, false);
}

void AIBehaviour::MovePlayerToInnerGoalPost(Ref<Object> innerPost) {
    SetTarget(innerPost);
    // Arriving does not clear this state, since Arrive ends only a boost; it stays until something
    // else changes it.
    ChangeAlertState(AlertState::MOVE_TO_INNER_GOAL);
}

void AIBehaviour::ResumeAIFollowingBallAfterShoot(Ref<Object> ballTarget, Ref<Object> goalTarget) {
    // Possession decides: without the ball it runs after it, and with the ball it dribbles to the
    // goal target.
    if (!mAIHasBall) {
        ChangeAIState(RUNNING);
        SetTarget(ballTarget);
    } else {
        SetTarget(goalTarget);
        ChangeAIState(DRIBBLING);
    }
}

}  // namespace strivix

/*
 * Carries out shots and passes in two halves. Shoot and PerformPass check that the kick is
 * allowed, store its details, change the state and start the clip; TriggerShoot and TriggerPass
 * later let the ball go and raise onShoot with the force. A delay then covers the rest of the
 * animation before the kick is completed. Between the halves the kick can be stopped, so the
 * trigger methods check again before they touch the ball.
 */
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "players/character_rules.h"
#include "players/player_base.h"

namespace strivix {

using enum PlayerState;

namespace {

constexpr float kAssistAngle = 40;  ///< Degrees off the facing within which a shot is bent towards the goal.
// Raises the ball a little above the foot for a pass; a shot leaves from the foot's own height.
constexpr float kPassLift = 0.15f;
constexpr float kPassTurnSeconds = 0.1f;

}  // namespace

void PlayerBase::Shoot(ShotType type, Action onComplete, bool shootAssist) {
    if (!CanShoot()) return;
    XDebug::Log(GetDebugTag() + ": Starting shoot sequence..", Mask::Game);
    ChangePlayerState(SHOOTING, {}, false);
    // Kept until TriggerShoot, as the force and the completion are needed only when the ball
    // leaves.
    shot = {type, shootAssist, std::move(onComplete)};
    m_Animator->SetTrigger(type == ShotType::NormalShot ? shootState : powerShootState);
    const float releaseFrame = type == ShotType::PowerShot ? m_PowerShootEventSample : m_ShootEventSample;
    // Run only if the ball hangs on this character's foot. It is given the seconds left until the
    // release.
    if (Ball()->IsAcquired() && ball->Self()->Parent() == m_FootPos) OnShootPreProcess(releaseFrame / kFramesPerSecond);
}

// A match not yet started, a block, a power-up or a tackle refuses silently; the other refusals
// are logged.
bool PlayerBase::CanShoot() const {
    const auto refuse = [this](const char* reason) {
        XDebug::LogError(Name() + reason, Mask::Game);
        return false;
    };
    if (!hasGameStarted || IsBlocked()) return false;
    if (IsShooting()) return refuse(": A shoot is already in process, ignoring shoot command..");
    if (IsPerformingDash()) return refuse(": A dash is already in process, ignoring shoot command..");
    if (!HasBall()) return refuse(": Current player does not possed ball. No action will be performed");
    return !IsIn(POWERUP, TACKLE);
}

void PlayerBase::TriggerShoot() {
    // The clip of a shot that was stopped plays on, and by now the ball may be somebody else's.
    if (!IsEnabled() || !IsShooting() || !ball) return;
    // A tween still moving the ball would pull against the kick.
    Tweens::KillOn(ball->Self());
    ProcessShoot();
}

void PlayerBase::ProcessShoot() {
    // A copy, so that the delayed completion still belongs to this shot if Shoot has stored
    // another by then.
    const ShotInPlay played = shot;
    PlaceBallAtFoot(0);
    // Let go before onShoot is raised, so that listeners act on a free ball.
    ReleaseBall(false);
    XDebug::Log(GetDebugTag() + " Calling shoot event from player", Mask::Networking);
    GamePlayEvents::onShoot.Raise(ShotForce(), played.type == ShotType::NormalShot, m_isPlayer);

    const auto finish = [this, onComplete = played.onComplete] {
        OnShootComplete();
        onComplete();
    };
    const float followThrough = m_Animator->StateLength() - m_ShootEventSample / kFramesPerSecond;
    // If the clip lasts 1 second and the release falls at 0.4, completion comes 0.6 later. A clip
    // shorter than its release point gives 0 instead of a negative delay.
    GeneralUtilities::setDelay(std::max(followThrough, 0.0f), {this, finish}, shootTweenId());
    onShootPerformed.Raise(played.type == ShotType::PowerShot);
}

Vec3 PlayerBase::ShotForce() {
    Vec3 heading = Self()->Forward();
    if (shot.assisted && GameController::instance) {
        const Vec3 toGoal = GameController::instance->getTargetGoal(this)->Position() - Position();
        // With the goal 30 degrees off the facing, the shot goes straight at it; at 45 it follows
        // the facing.
        if (Angle(toGoal, heading) < kAssistAngle) heading = Normalized(toGoal);
    }
    return CharacterRules::KickForce(*m_PlayerData, shot.type, heading);
}

// Drops the pending completion, so the shot's onComplete is not called, though OnShootComplete is.
// With the flag false the state stays SHOOTING, and the caller must set the next one.
void PlayerBase::ForceStopShoot(bool changeToTdleState) {
    Tweens::Kill(shootTweenId());
    XDebug::LogWarning("<color=yellow>" + Name() + " is in shooting state, stopping shoot...</color>", Mask::Game);
    if (mPlayerHasBall) ReleaseBall(false);  // After the kick it may already be at another foot.
    SetFootEnabled(true);
    if (changeToTdleState) ChangePlayerState(IDLE);
    OnShootComplete();
}

// A refusal answers false at once. Otherwise the answer waits until the ball is released.
void PlayerBase::PerformPass(Ref<PlayerBase> toPlayer, Callback<bool> callback, bool) {
    if (!hasGameStarted) return callback(false);
    const bool able = HasBall() && !IsIn(SHOOTING, DASH, BLOCK, POWERUP, TACKLE);
    if (!able || !toPlayer) {
        XDebug::LogError(Name() + (able ? ": Pass toPlayer is null" : ": Cannot perform pass"), Mask::Game);
        return callback(false);
    }
    XDebug::Log(Name() + ": Starting pass to " + toPlayer->Name(), Mask::Game);
    // Replaces the whole record, so a cancellation left from an earlier pass does not carry over.
    pass = {.receiver = toPlayer, .callback = std::move(callback)};
    PrepareForPass();
    ChangePlayerState(PASS);
    PlaceBallAtFoot(kPassLift);
    m_Animator->SetTrigger(passState);
}

void PlayerBase::TriggerPass() {
    // The exchange stands first so that the cancellation is used up even when another test would
    // return. It swallows one trigger from the stopped clip.
    if (std::exchange(pass.canceled, false) || !IsEnabled() || !ball) return;
    if (pass.receiver) return ReleasePass();
    XDebug::LogError(Name() + ": Pass playerToPassTo is null", Mask::Game);
    pass.callback(false);
}

void PlayerBase::ReleasePass() {
    ReleaseBall(false);
    // Aimed from the character to where the receiver stands now, not where it stood when the pass
    // was requested.
    const Vec3 heading = Normalized(pass.receiver->Position() - Position());
    const float speed = m_PlayerData->normalShootSpeed;
    XDebug::Log(Format("{0}: Performing pass with force {1}", Name(), speed), Mask::Game);
    PlaceBallAtFoot(kPassLift);
    GamePlayEvents::onShoot.Raise(heading * speed * m_PlayerData->passCallibrationFactor, true, m_isPlayer);
    TurnTowards(heading, kPassTurnSeconds);
    // Read before the callback runs, since that may set off another animation.
    const float clipSeconds = m_Animator->StateLength();
    XDebug::Log(Name() + ": Processing pass callback as true status..", Mask::Game);
    pass.callback(true);
    XDebug::Log(Name() + ": Starting to wait for pass to finish animation", Mask::Game);
    const auto complete = [this] {
        XDebug::Log(Name() + ": Pass is completed. Now firing pass complete", Mask::Game);
        OnPassCompleted();
    };
    GeneralUtilities::setDelay(clipSeconds, {this, complete}, passTweenId());
}

// Lets go of the receiver and of whatever the callback holds, so that neither lingers until the
// next pass.
void PlayerBase::OnPassCompleted() {
    pass.receiver = {};
    pass.callback = {};
}

void PlayerBase::ForceStopPass() {
    Tweens::Kill(passTweenId());
    XDebug::LogError("<color=yellow>" + Name() + " is in pass state, stopping pass...</color>", Mask::Game);
    if (HasBall()) ReleaseBall(false);
    SetFootEnabled(true);
    ChangePlayerState(IDLE);
    // The stopped clip may still reach its release point, and this tells TriggerPass to ignore it.
    pass.canceled = true;
    OnPassCompleted();
}

// A stopped shot leaves the state for the caller to set, while a stopped pass goes to IDLE.
// Callers therefore choose their new state after this.
void PlayerBase::StopKicking() {
    if (IsShooting()) ForceStopShoot(false);
    if (IsPassing()) ForceStopPass();
}

void PlayerBase::PlaceBallAtFoot(float lift) {
    Ball()->Self()->SetPosition(WithinBoards(m_FootPos->Position() + kUp * lift));
}

}  // namespace strivix

/*
 * Decides when a networked character may take the ball, attaches it, gives it up, and runs the
 * shot from wind-up to follow-through. A claim arrives in OnBallClaimed, which may stun the
 * previous dribbler before AcquireBallForDribble switches animator, player state and ball
 * together. Shoot starts a chain of tween, short delay, ProcessShoot and OnShootComplete. Its
 * timers share one id, so a single kill in ForceStopShoot stops whichever stage is pending.
 * HasBall is asked again along the chain because the ball can be lost between stages.
 */
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "platform/network/network_animator.h"
#include "players/character_rules.h"
#include "players/player_base.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum PlayerState;
using GeneralUtilities::setDelay;

namespace {

constexpr float kSlowestCapture = 0.25f;  ///< A character slower than this lets the ball roll by.
constexpr int kFramesAtFoot = 2;          ///< Between the wind-up and the kick.

}  // namespace

// The first failing check decides the logged reason. A remote copy is refused silently, since its
// own peer makes this decision.
bool NetworkPlayer::CanCaptureTheBall() const {
    const auto refuse = [this](std::string_view why) {
        XDebug::Log(GetDebugTag() + std::string(why), Mask::Player);
        return false;
    };
    if (!IsLocal()) return false;
    if (IsShooting()) return refuse(" Is SHOOTING, so cannot capture the ball");
    if (IsStunned()) return refuse(" Is STUNNED, so cannot capture the ball");
    if (IsIdle()) return refuse(" Is IDLE, so cannot capture the ball");
    // The magnitude counts, so a speed of -0.3 passes while 0.2 is refused.
    if (std::abs(m_Speed) < kSlowestCapture) return refuse(" Is near IDLE, so cannot capture the ball");
    // OnBallClaimed sets this counter to zero, so a new capture has to wait until it has climbed
    // back to TICKS_BETWEEN_CAPTURES.
    if (TicksLastCapture < TICKS_BETWEEN_CAPTURES) return refuse(" Is recently acquired, so cannot capture the ball");
    return true;
}

void NetworkPlayer::OnBallClaimed() {
    const platform::CallInfo& call = CurrentCall();
    // The sender is looked up for the log alone; without a controller the character's own tag
    // stands in.
    const Ref<NetworkPlayer> sender = _ngc ? _ngc->getFromPlayerRef(call.sender) : nullptr;
    XDebug::Log(Format("{0} RPC_AcquireBall from {1} at tick {2}", _ngc ? _ngc->GetDebugSourceRPC(call) : "",
                       sender ? sender->GetDebugTag() : GetDebugTag(), call.tick),
                Mask::PvP);
    // Reset ahead of the checks below, so even a claim that is turned away restarts the wait
    // between captures.
    TicksLastCapture = 0;
    const Ref<NetworkBall> ball = Ball();
    if (IsShooting()) {
        XDebug::Log("RPC called from remote player but current state is shooting.. returning", Mask::PvP);
        return;
    }
    if (!ball) return XDebug::LogError(GetDebugTag() + " Ball not found..", Mask::Player);
    // The loser is stunned before the handover, while DribblePlayer() still names it.
    if (ball->DribblePlayer() && !HasBall()) {
        XDebug::Log(GetDebugTag() + " Ball already acquired by another player. Stun it", Mask::Player);
        ball->DribblePlayer()->StunLostBall();
    }
    XDebug::Log(GetDebugTag() + (IsLocal() ? " REQUEST ball state Authority" : " No have state Authority"),
                Mask::Player);
    AcquireBallForDribble();
    // Just the claiming character's own peer asks for authority over the ball; the other peer
    // merely mirrors the dribble.
    if (IsLocal()) ball->CheckForBallStateAcquire_Network();
    XDebug::Log(GetDebugTag() + " <b>END RPC ACQUIRE BALL</b>", Mask::Player);
}

// Ball() is used unchecked here, so the caller must know that there is one, as OnBallClaimed does.
void NetworkPlayer::AcquireBallForDribble() {
    if (!IsPlaying() || IsIn(BLOCK, POWERUP, DASH)) return;
    m_Animator->SetBool(PlayerBase::hasBallState, true);
    ChangePlayerState(IsTackling() ? IDLE_WITH_BALL : DRIBBLING);
    Ball()->OnBallAcquired(this);
}

// Does nothing without the ball, so a repeated release is harmless.
void NetworkPlayer::ReleaseBall(bool forceRelease) {
    if (!HasBall()) return;
    XDebug::Log(GetDebugTag() + " Releasing ball.", Mask::Player);
    m_Animator->SetBool(PlayerBase::hasBallState, false);
    Ball()->OnRelease(forceRelease);
}

void NetworkPlayer::OnReleaseBallCalled(bool forceRelease) {
    XDebug::Log("[Network]Release ball rpc being called!!", Mask::Player);
    if (!HasBall()) return;
    XDebug::Log("[Network]Ball is currently acquired.. so final release", Mask::Player);
    ReleaseBall(forceRelease);
}

// Height comes from the character and not from the foot, so a foot lifted by the animation does
// not lift the ball. With the foot at (1, 0.3, 2) facing +z, an offset of 0.5, the character at
// height 0 and a Y offset of 0.1, the target is (1, 0.1, 2.5) before it is kept within the lines.
Vec3 NetworkPlayer::getTargetPositionForDribble() const {
    const Vec3 ahead = m_FootPos->Position() + m_FootPos->Forward() * ballDribbleOffset;
    return NetworkBall::WithinLines({ahead.x, Position().y + ballDribbleOffsetY, ahead.z});
}

// ---- The shot. It is timed here and not by the clip's event, which the other peer's animator raises too.

void NetworkPlayer::Shoot(ShotType type) {
    if (!IsPlaying() || IsRemote() || IsIn(BLOCK)) return;
    if (IsPerformingDash()) {
        return XDebug::LogError(Self()->Name() + ": A dash is already in process, ignoring shoot command..",
                                Mask::Game);
    }
    if (IsShooting()) {
        return XDebug::LogError(Self()->Name() + ": A shoot is already in process, ignoring shoot command..",
                                Mask::Game);
    }
    if (!HasBall()) {
        return XDebug::LogError(Self()->Name() + ": Current player does not possed ball. No action will be performed",
                                Mask::Game);
    }
    if (IsIn(POWERUP, TACKLE)) return;
    XDebug::Log(GetDebugTag() + " Starting Shoot", Mask::Player);
    XDebug::Log(GetDebugTag() + ": Starting shoot sequence..", Mask::Game);
    // Entering SHOOTING before any timer starts is what makes a second Shoot stop at the
    // IsShooting check above.
    ChangePlayerState(SHOOTING);
    m_NetworkAnimator->SetTrigger(
        std::string(type == ShotType::NormalShot ? PlayerBase::shootState : PlayerBase::powerShootState));
    XDebug::LogWarning(GetDebugTag() + " PvP shoot: Manual mode (No animation trigger)", Mask::Networking);

    // The release frame becomes seconds: frame 15 at 30 frames per second would give a wind-up of
    // 0.5 s.
    const float releaseFrame = type == ShotType::PowerShot ? m_PowerShootEventSample : m_ShootEventSample;
    const float windUp = releaseFrame / PlayerBase::kFramesPerSecond;
    // Share 0 is the dribbling spot and 1 is the foot. Both ends are recomputed at each step, so
    // the ball follows a moving character, and a ball lost during the wind-up is left alone.
    const auto drawIn = [this](float share) {
        const Vec3 foot = NetworkBall::WithinLines(m_FootPos->Position());
        if (HasBall()) Ball()->SetNetworkPosition(Lerp(getTargetPositionForDribble(), foot, share));
    };
    // Captured by value, because the kick runs long after Shoot has returned.
    const Action kick{this, [=, this] { ProcessShoot(type, windUp); }};
    Tweens::Value(0, 1, windUp, {this, drawIn})
        .SetId(TimerId("shoot"))
        .OnComplete({this, [=, this] { setDelay(kFramesAtFoot * Time::Delta(), kick, TimerId("shoot")); }});
}

void NetworkPlayer::ProcessShoot(ShotType type, float shootProcessTime) {
    // The ball was lost during the wind-up; completing anyway is what takes the character out of
    // SHOOTING.
    if (!HasBall()) return OnShootComplete();
    Ball()->SetNetworkPosition(NetworkBall::WithinLines(m_FootPos->Position()));
    // The release goes out ahead of the kick, so the dribble has ended before the force is
    // applied.
    RPC_ReleaseBall(false);
    XDebug::Log(GetDebugTag() + " Calling shoot event from player", Mask::Player);
    XDebug::Log("CALL RPC_Shoot", Mask::Player);
    // The direction is read now, so turning during the wind-up changes the aim.
    Ball()->RPC_Shoot(CharacterRules::KickForce(*m_PlayerData, type, Self()->Forward()), type == ShotType::NormalShot);
    onShootPerformed.Raise(type == ShotType::PowerShot);

    // What remains of the clip after the wind-up: a state of 1.2 s with a wind-up of 0.5 s leaves
    // 0.7 s. A clip no longer than the wind-up completes at once.
    const float followThrough = m_Animator->StateLength() - shootProcessTime;
    if (followThrough <= 0) return OnShootComplete();
    setDelay(followThrough, {this, &NetworkPlayer::OnShootComplete}, TimerId("shoot"));
}

// IDLE is set before the joystick is read, so a stick still held can move the character on from
// there.
void NetworkPlayer::OnShootComplete() {
    XDebug::Log(GetDebugTag() + " OnShootComplete", Mask::Player);
    ChangePlayerState(IDLE);
    CheckForJoystickInput();
}

// The timers are killed first; otherwise a pending kick or completion could still fire after the
// stop.
void NetworkPlayer::ForceStopShoot() {
    Tweens::Kill(TimerId("shoot"));
    XDebug::LogWarning(GetDebugTag() + " is in shooting state, stopping shoot...", Mask::Player);
    ReleaseBall(false);
    SetFootCollision(true, false);
    OnShootComplete();
}

}  // namespace strivix

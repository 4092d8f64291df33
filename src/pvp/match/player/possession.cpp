#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "platform/network/network_animator.h"
#include "players/character_rules.h"
#include "players/player_base.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum PlayerState;
using GeneralUtilities::setDelay;

namespace {

constexpr float kSlowestCapture = 0.25f;  ///< A character slower than this lets the ball roll by.
constexpr int kFramesAtFoot = 2;          ///< Between the wind-up and the kick.

}  // namespace

bool NetworkPlayer::CanCaptureTheBall() const {
    return IsLocal() && !IsIn(SHOOTING, STUN) && !IsIdle() && std::abs(m_Speed) >= kSlowestCapture &&
           TicksLastCapture >= TICKS_BETWEEN_CAPTURES;
}

void NetworkPlayer::OnBallClaimed() {
    XDebug::Log(Format(" RPC_AcquireBall from {0} at tick {1}", GetDebugTag(), CurrentCall().tick), Mask::PvP);
    TicksLastCapture = 0;
    const Ref<NetworkBall> ball = Ball();
    if (IsShooting() || !ball) return;
    if (ball->DribblePlayer() && !HasBall()) ball->DribblePlayer()->StunLostBall();
    AcquireBallForDribble();
    if (IsLocal()) ball->CheckForBallStateAcquire_Network();
}

void NetworkPlayer::AcquireBallForDribble() {
    if (!IsPlaying() || IsIn(BLOCK, POWERUP, DASH)) return;
    m_Animator->SetBool(PlayerBase::hasBallState, true);
    ChangePlayerState(IsTackling() ? IDLE_WITH_BALL : DRIBBLING);
    Ball()->OnBallAcquired(this);
}

void NetworkPlayer::ReleaseBall(bool forceRelease) {
    if (!HasBall()) return;
    XDebug::Log(GetDebugTag() + " Releasing ball.", Mask::Player);
    m_Animator->SetBool(PlayerBase::hasBallState, false);
    Ball()->OnRelease(forceRelease);
}

Vec3 NetworkPlayer::getTargetPositionForDribble() const {
    const Vec3 ahead = m_FootPos->Position() + m_FootPos->Forward() * ballDribbleOffset;
    return NetworkBall::WithinLines({ahead.x, Position().y + ballDribbleOffsetY, ahead.z});
}

// ---- The shot. It is timed here and not by the clip's event, which the other peer's animator raises too.

void NetworkPlayer::Shoot(ShotType type) {
    if (!IsPlaying() || IsRemote() || !HasBall() || IsIn(DASH, SHOOTING, BLOCK, POWERUP, TACKLE)) return;
    XDebug::Log(GetDebugTag() + ": Starting shoot sequence..", Mask::Game);
    ChangePlayerState(SHOOTING);
    m_NetworkAnimator->SetTrigger(
        std::string(type == ShotType::NormalShot ? PlayerBase::shootState : PlayerBase::powerShootState));

    const float releaseFrame = type == ShotType::PowerShot ? m_PowerShootEventSample : m_ShootEventSample;
    const float windUp = releaseFrame / PlayerBase::kFramesPerSecond;
    const auto drawIn = [this](float share) {
        const Vec3 foot = NetworkBall::WithinLines(m_FootPos->Position());
        if (HasBall()) Ball()->SetNetworkPosition(Lerp(getTargetPositionForDribble(), foot, share));
    };
    const Action kick{this, [=, this] { ProcessShoot(type, windUp); }};
    Tweens::Value(0, 1, windUp, {this, drawIn})
        .SetId(TimerId("shoot"))
        .OnComplete({this, [=, this] { setDelay(kFramesAtFoot * Time::Delta(), kick, TimerId("shoot")); }});
}

void NetworkPlayer::ProcessShoot(ShotType type, float shootProcessTime) {
    if (!HasBall()) return OnShootComplete();
    Ball()->SetNetworkPosition(NetworkBall::WithinLines(m_FootPos->Position()));
    RPC_ReleaseBall(false);
    Ball()->RPC_Shoot(CharacterRules::KickForce(*m_PlayerData, type, Self()->Forward()), type == ShotType::NormalShot);
    onShootPerformed.Raise(type == ShotType::PowerShot);

    const float followThrough = m_Animator->StateLength() - shootProcessTime;
    if (followThrough <= 0) return OnShootComplete();
    setDelay(followThrough, {this, &NetworkPlayer::OnShootComplete}, TimerId("shoot"));
}

void NetworkPlayer::OnShootComplete() {
    ChangePlayerState(IDLE);
    CheckForJoystickInput();
}

void NetworkPlayer::ForceStopShoot() {
    Tweens::Kill(TimerId("shoot"));
    ReleaseBall(false);
    SetFootCollision(true, false);
    OnShootComplete();
}

}  // namespace strivix

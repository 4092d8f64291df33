#pragma once

#include "avatar/net_avatar_config.h"
#include "engine/tween/tween.h"
#include "platform/network/network_behaviour.h"
#include "players/game_play_events.h"

namespace strivix {

namespace platform {
class NetworkAnimator;
class NetworkBody;
}  // namespace platform

class AI_Level_Structure;
class GoalKeeperPowerup;
class IControllerManager;
class NetworkBall;
class NetworkGameController;
class ShieldPowerup;
class TriggerBroadcast;
class VariableJoystick;
class VFXController;
struct PlayerData;

/// One person's character in an online match. It is *local* on that person's machine, which steers it, and *remote* on
/// the other, which follows its body and animator. Whatever both must see (a capture, a stun, a reset) is a remote
/// call. It shares its states, events and CharacterRules with PlayerBase. Each section below has a file in `player/`.
class NetworkPlayer final : public platform::NetworkBehaviour {
public:
    static constexpr int TICKS_BETWEEN_CAPTURES = 11;

    // Requests, which the match controller answers on both peers.
    GameplayEvent activateGoalkeeperPowerup, activateShieldPowerup;

    // News, as PlayerBase gives it, raised on the peers where its cause runs.
    CharacterStateEvent onPlayerStateChanged;
    GameplayEventBoolean onDashStarted, onDashEnded, onShootPerformed, onStunStarted;
    GameplayEvent onRecovery, onStunEnded, onPowerBoosterStared, onPowerBoosterEnded;
    GameplayEvent onShieldActivated, onShieldDeactivated, onGoalkeeperActivated, onGoalkeeperDeactivated;
    GameplayEvent onResetVFX;

    // Their order is part of the protocol: see Constants::PVP_NET_VERSION.
    platform::RemoteCall<> RPC_ActivateGoalKeeperPowerup{this, {this, &NetworkPlayer::OnGoalkeeperRequested}};
    platform::RemoteCall<PlayerState> RPC_ChangePlayerState{
        this, {this, &NetworkPlayer::ChangePlayerState}, platform::CallFrom::Anyone, platform::CallOn::Authority};
    platform::RemoteCall<bool> RPC_EndGame{this, {this, &NetworkPlayer::EndGame}};
    platform::RemoteCall<> RPC_ResetGame{this, {this, &NetworkPlayer::ResetGame}};
    platform::RemoteCall<> RPC_StunWithBallFetchDash{this, {this, &NetworkPlayer::OnHitByDash}};
    platform::RemoteCall<> RPC_ActivateShieldPowerup{this, {this, &NetworkPlayer::OnShieldRequested}};
    platform::RemoteCall<netAvatarConfig> RPC_SetAvatar{this, {this, &NetworkPlayer::OnAvatarReceived}};
    platform::RemoteCall<> RPC_InitGameOverNetwork{this, {this, &NetworkPlayer::BeginGame}};
    platform::RemoteCall<> RPC_AcquireBall{this, {this, &NetworkPlayer::OnBallClaimed}, platform::CallFrom::Authority};
    platform::RemoteCall<bool> RPC_ReleaseBall{this, {this, &NetworkPlayer::OnReleaseBallCalled}};
    /// Its peer's clock has run out, and whatever that peer counts has been sent before this.
    platform::RemoteCall<> RPC_TimeOver{this, {this, &NetworkPlayer::OnTimeOver}, platform::CallFrom::Authority};

    Shared<PlayerData> m_PlayerData;

    // ---- Life and state

    bool IsLocal() const { return HasAuthority(); }
    bool IsRemote() const { return !IsLocal(); }
    /// Whose character it is.
    platform::PlayerNumber Player() const;
    /// From a kick-off until a reset or the end.
    bool IsPlaying() const { return net_GameState.Get() != 0; }
    PlayerState State() const { return net_PlayerState.Get(); }
    void ChangePlayerState(PlayerState state);

    bool HasBall() const;
    bool IsIn(std::same_as<PlayerState> auto... states) const { return ((State() == states) || ...); }
    bool IsIdle() const { return !HasBall() && IsIn(PlayerState::IDLE); }
    bool IsRunning() const { return !HasBall() && IsIn(PlayerState::RUNNING); }
    bool IsDribbling() const { return HasBall() && IsIn(PlayerState::DRIBBLING); }
    bool IsIdleWithBall() const { return HasBall() && IsIn(PlayerState::IDLE_WITH_BALL); }
    bool IsShooting() const { return IsIn(PlayerState::SHOOTING); }
    bool IsStunned() const { return IsIn(PlayerState::STUN); }
    bool IsPerformingDash() const { return IsIn(PlayerState::DASH); }
    bool IsTackling() const { return IsIn(PlayerState::TACKLE); }
    bool IsRestingAfterBoost() const {
        return IsIn(PlayerState::POWER_BOOSTER_REST_WITH_BALL, PlayerState::POWER_BOOSTER_REST_WITHOUT_BALL);
    }

    /// Keeps the local character's outfit, until the match controller has it sent.
    void QueryRPC_SetAvatar(const netAvatarConfig& config);
    void ConsumePendingRPC(bool clear);
    std::string GetDebugTag() const;
    // The end of a match. A networked character plays no celebration: these only say so.
    void StartLoseState();
    void StartWinCelebration(int motionEndSample, const std::string& celebrateTrigger);

    // ---- Movement

    Vec3 Position() const { return Self()->Position(); }
    Vec3 getCurrentVelocity() const;
    float getNetworkVelocityMagnitude() const { return net_VelocityMagnitude.Get(); }
    void ResetPlayerTransform(Ref<Object> resetReference);

    // ---- Dash, tackle and stun. A dash knocks the ball on and floors its holder; a tackle only closes the distance.

    void PerformDash(bool isPerformingTackle, bool forceSuccessfulDash);
    void Stun(bool forceRelease, Action onStunComplete, bool isDash, bool showStunAnimation);
    /// A moment in which it may run, but cannot take the ball back.
    void StunLostBall();
    void SetFootCollision(bool _enabled, bool delayed);

    // ---- The ball

    /// Only ever on its own peer.
    bool CanCaptureTheBall() const;
    /// Nothing unless it has the ball.
    void ReleaseBall(bool forceRelease);
    Vec3 getTargetPositionForDribble() const;
    void Shoot(ShotType type);

    // ---- Boost, powerups and stats

    void ApplyBoost(bool status, bool completed);
    void ActivatePowerup(PowerupType powerupType);
    void ActivateShield();
    void ActivateGoalkeeper(IControllerManager* controllerManager, Ref<AI_Level_Structure> opponentStructure);
    bool IsShieldActivated() const;
    /// Raises the tuning by the avatar's stats, once: the outfit counts as much online as offline.
    void ApplyStats();

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnDisable() override { StopListening(); }
    void Spawned() override;
    void Despawned() override { StopListening(); }
    void OnNetworkTick() override;
    void Render() override;

    void SubscribeEvents();
    void StopListening();
    void OnGamePlayUIButtonClick(ButtonType type);
    void BeginGame();
    void EndGame(bool winState);
    void OnTimeOver();
    void OnAvatarReceived(netAvatarConfig config);
    /// Empty before the ball is spawned, and after its peer has left.
    Ref<NetworkBall> Ball() const;
    PlayerState IdleState() const { return HasBall() ? PlayerState::IDLE_WITH_BALL : PlayerState::IDLE; }
    /// An id that no other character's timers have.
    std::string TimerId(std::string_view suffix) const;

    bool IsJoystickHeld() const;
    void CheckForJoystickInput();
    void Joystick_onJoystickAction(bool isPressed);
    void UpdateCharacterSpeed();
    void SlowDown();
    void Halt();
    void MoveCharacterPhysics(float speed);
    void FixBoundedPositions();
    void SetupArrow();
    void UpdateArrowFromJoy();
    void UpdateArrow(Vec3 dir);
    void ResetGame();
    void ForceStopPlayerAndReleaseBall();
    void StopActions(bool forceRelease);

    Vec3 AimDash(bool isTackle, bool forceSuccess);
    void EndDash(bool isTackle);
    void StopDash();
    void ForceStopTackle();
    void DashCollider_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);
    void OnHitByDash();
    void Stagger(PlayerState state, float seconds, Action onComplete);
    void ControlDelayedFootCollisionEnable();

    void OnBallClaimed();
    void AcquireBallForDribble();
    void OnReleaseBallCalled(bool forceRelease);
    void ProcessShoot(ShotType type, float shootProcessTime);
    void OnShootComplete();
    void ForceStopShoot();

    void ApplyBoostRest();
    void ForceStopBoostRest();
    void ForceStopBoost();
    void OnBoostActiveChanged();
    void ProvidePowerups();
    void OnGoalkeeperRequested();
    void OnShieldRequested();
    void ActivateGoalkeeperPowerup();
    void ActivateShieldPowerup();
    void OnNetBoostStart();
    void OnNetBoostEnd();

    platform::Networked<int> net_GameState{this, "net_GameState"};
    platform::Networked<bool> net_BoostActive{this, "net_BoostActive", {this, &NetworkPlayer::OnBoostActiveChanged}};
    platform::Networked<PlayerState> net_PlayerState{this, "net_PlayerState"};
    platform::Networked<float> net_VelocityMagnitude{this, "net_VelocityMagnitude"};

    Ref<Object> m_FootPos;
    Ref<TriggerBroadcast> m_DashCollider;
    float m_ShootEventSample = 0, m_PowerShootEventSample = 0, m_DashTotalSamples = 0;  ///< Frames of the clips.
    std::string arrowPath;                                                              ///< In the scene.
    Vec3 boundMin{-6.7f, 0, -6.4f}, boundMax{14.7f, 0, 6.4f};
    float physicsRotationCallibration = 1;
    float ballDribbleOffset = 0.35f;  ///< Ahead of the foot.
    float ballDribbleOffsetY = 0.2f;  ///< Above the body.
    bool useShieldPowerup = true, useGoalkeeperPowerup = true;

    Ref<NetworkGameController> _ngc;
    Ref<RigidBody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<platform::NetworkBody> m_NetworkRigidbody3D;
    Ref<platform::NetworkAnimator> m_NetworkAnimator;
    Ref<VFXController> vFXController;
    Ref<ShieldPowerup> shieldPowerup;
    Ref<GoalKeeperPowerup> goalKeeperPowerup;
    Ref<VariableJoystick> variableJoystick;  ///< Like the arrow, only the local character has it.
    Ref<Object> arrow;

    Vec3 direction{};  ///< Where the body turns to face.
    float m_Speed = 0;
    float m_BoostMultiplier = 1;
    float m_TempVelocity = 0;  ///< The animator's "Move" during a rest.
    int TicksLastCapture = 0;
    float delayFootCollisionEnable = 0;  ///< Seconds until the foot is back.
    Tween dashTween;
    bool isForceStoppingTackle = false;
    bool hasStats = false;
    std::optional<netAvatarConfig> pendingAvatarConfig;
    std::string cachedAvatarConfig;  ///< The JSON of what a remote character wears.
};

}  // namespace strivix

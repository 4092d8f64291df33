#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "legacy/ai/earlier_user_character.h"
#include "players/game_play_events.h"

namespace strivix {

struct PlayerData;
class TriggerBroadcast;
class VariableJoystick;
class VFXController;

/// The earlier user's character. The joystick drives a small state machine; the character moves either by its
/// transform every frame or by its body every physics step, carries the ball while dribbling, and dashes, shoots, is
/// stunned, boosts and poses at the end of a match. Every change of its state is raised on the bus.
///
/// Its pending tweens and delays have fixed ids, so that a reset can end them: "Dash", "playerShoot" and
/// "stunPlayer".
class PlayerControllerV2 final : public EarlierUserCharacter, public ContactListener {
public:
    Shared<PlayerData> playerData;
    Ref<Animator> animator;
    Ref<Object> footPos;          ///< The ball's anchor and the point that a shot lets it go from.
    float shootEventSample = 25;  ///< At 30 a second.
    float shootTotalSamples = 60;
    float dashTotalSamples = 53;
    Ref<TriggerBroadcast> dashCollider;  ///< In front of the character, on only during a dash.
    GameplayEvent onPlayerCollidedWithBall;
    GameplayEvent onBallCollidedWhileDash;
    bool usePurePhysics = false;
    float physicsRotationCallibration = 1;
    std::string shootTweenId = "playerShoot";

    // ---- The state
    bool HasBall() const { return mPlayerHasBall; }
    bool IsDribbling() const { return mPlayerHasBall && mPlayerState == PlayerState::DRIBBLING; }
    bool IsIdleWithBall() const { return mPlayerHasBall && mPlayerState == PlayerState::IDLE_WITH_BALL; }
    bool IsRunning() const { return !mPlayerHasBall && mPlayerState == PlayerState::RUNNING; }
    bool IsIdle() const { return !mPlayerHasBall && mPlayerState == PlayerState::IDLE; }
    bool IsShooting() const { return mPlayerState == PlayerState::SHOOTING; }
    bool IsStunned() const { return mPlayerState == PlayerState::STUN; }
    bool IsPerformingDash() const { return mPlayerState == PlayerState::DASH; }
    bool IsRestingAfterBoost() const { return mPlayerState == PlayerState::POWER_BOOSTER_REST; }
    Vec3 getCurrentVelocity() const;

    PlayerState State() const { return mPlayerState; }
    float Speed() const { return mSpeed; }
    Vec3 Direction() const { return direction; }
    float BoostMultiplier() const { return mBoostMultiplier; }
    bool HasGameStarted() const { return hasGameStarted; }
    Ref<Object> Ball() const { return ball; }
    Ref<VariableJoystick> Joystick() const { return variableJoystick; }

    // ---- The state machine and the match (player_controller_v2.cpp)
    void ChangePlayerState(PlayerState state, Action onChange = {});
    void Joystick_onJoystickAction(bool isPressed);
    void CheckForJoystickInput();
    void ForceJoystickRelease() { Joystick_onJoystickAction(false); }
    void AcquireBallForDribble(Ref<Object> target);
    void ReleaseBall(bool forceRelease);
    void BeginGame();
    void EndGame(bool winState);
    void ResetGame();
    void ForceStopPlayerAndReleaseBall();
    void ResetPlayer(Ref<Object> resetReference);
    void MoveCharacterTranslate(float speed);
    void MoveCharacterPhysics(float speed);
    void MoveCharacterAnimation(float velocity);
    void OnGamePlayUIButtonClick(ButtonType type);
    void SetNavmeshInfluenceArea(float radius);
    void SetBlockerForAI(bool enable);
    void SetInterpolation(bool status);

    // ---- The actions (player_controller_v2_actions.cpp)
    void PerformDash(IControllerManager* controllerManager = nullptr);
    void StopDash();
    void ForceStopDash();
    /// The ball is let go at the foot without a kick: the ball decides what it does next.
    void Shoot(ShotType type, Action onComplete = {});
    void ForceStopShoot(bool changeToTdleState);
    void Stun(bool forceRelease, Action onStunComplete, bool isDash, IControllerManager* controllerManager) override;
    void ApplyBoost(bool status, bool completed);
    void ApplyBoostRest();
    void StartLoseState();
    void StartWinCelebration(int motionEndSample, std::string celebrateTrigger);
    void EnablePowerup();

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnContactEnter(const Contact& contact) override;

    void DashCollider_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);
    bool JoystickHeld() const;
    void Decelerate(float step);
    void SetFootCollider(bool enabled);
    void SetDashCollider(bool enabled);
    void EndShot(Action onComplete);
    void StopForPose();

    Ref<VariableJoystick> variableJoystick;
    Ref<RigidBody> m_RigidBody;
    float mSpeed = 0;
    Vec3 direction{};
    bool mPlayerHasBall = false;
    PlayerState mPlayerState = PlayerState::IDLE;
    Ref<Object> ball;
    bool hasGameStarted = false;
    float mBoostMultiplier = 1;
    Ref<VFXController> vFXController;
    float mVelTemp = 0;
};

}  // namespace strivix

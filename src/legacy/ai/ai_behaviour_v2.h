#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "match/data/ai_data.h"
#include "players/game_play_events.h"

namespace strivix {

class BallControllerV2;
class TriggerBroadcast;

/// The computer's character of the second generation. It plans with its navigation agent and moves its own body;
/// when play starts it runs for the ball, and everything else is asked of it, as by the behaviour-tree nodes.
/// Every change of its state is told on GamePlayEvents::OnPlayerStateChange.
class AIBehaviourV2 final : public Component, public ContactListener {
public:
    Shared<AIData> aiData;
    Ref<Object> footPos;          ///< Where the ball is held. Its collider is off during a stun.
    float shootEventSample = 25;  ///< At 60 a second.
    float physicsRotationCallibration = 1;
    Ref<TriggerBroadcast> alertTrigger;  ///< When unset, the first on its object or below.

    GameplayEvent onAICollidedWithBall;
    GameplayEvent onReachedDestination;
    GameplayEvent onPlayerReachedInVicinity;

    /// Ignored without a complete path to the target.
    void SetTarget(Ref<Object> target, Action onReachedCallback = {});
    /// Unless it is running for the ball already.
    void FollowBall(Ref<Object> ballTarget, Action onReachedBall = {});
    void ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance);
    /// `type` makes no difference: the ball is let go at the foot.
    void Shoot(ShotType type, Action onComplete = {});
    void ReleaseBall(bool forceRelease);
    /// `target` is not read.
    void AcquireBallForDribble(Ref<Object> target, bool shouldDribble, Ref<Object> followTargetAfterAcquire);
    void Stun();
    void ChangeAIState(PlayerState state, Action onChange = {});
    void ChangeAlertState(AlertState state) { m_AI_Alert_State = state; }
    void UpdateSpeedValues(bool withBall);
    /// Only a complete path will do.
    bool CalculatePath(Vec3 point) const;

    bool IsRunning() const { return !mAIHasBall && mPlayerState == PlayerState::RUNNING; }
    bool IsDribbling() const { return mAIHasBall && mPlayerState == PlayerState::DRIBBLING; }
    bool IsIdle() const { return !mAIHasBall && mPlayerState == PlayerState::IDLE; }
    /// With the ball and IDLE: holding it still is IDLE_WITH_BALL, which this does not count.
    bool IsIdleWithBall() const { return mAIHasBall && mPlayerState == PlayerState::IDLE; }
    bool IsShooting() const { return mPlayerState == PlayerState::SHOOTING; }
    bool IsStunned() const { return mPlayerState == PlayerState::STUN; }
    bool HasBall() const { return mAIHasBall; }
    bool IsAIAlertAndMovingAway() const { return m_AI_Alert_State == AlertState::ALERT_MOVING_AWAY; }
    bool HasStartedGame() const { return hasGameStarted; }

    PlayerState State() const { return mPlayerState; }
    AlertState GetAlertState() const { return m_AI_Alert_State; }
    Ref<Object> CurrentTarget() const { return currentTarget; }
    bool IsOnItsWay() const { return motionRoutine.IsRunning(); }
    float Speed() const { return mSpeed; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void InitAI();
    void Begin();
    void EndGame(bool winState) {}
    void ResetGame();
    void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other);

    Routine DelayedStart(float seconds);
    Routine processMotion(Ref<Object> t, Action onReachedCallback);
    void StopMotion();
    void SetFootCollider(bool enabled);

    Ref<RigidBody> m_RigidBody;
    Ref<Animator> animator;
    Ref<NavAgent> aiAgent;
    Ref<BallControllerV2> ball;
    std::vector<Ref<Object>> anchors;

    float mSpeed = 0;
    Vec3 direction{};
    bool mAIHasBall = false;
    [[maybe_unused]] int m_AI_State = 0;  ///< Nothing reads it.
    AlertState m_AI_Alert_State = AlertState::NONE;
    PlayerState mPlayerState = PlayerState::IDLE;
    bool hasGameStarted = false;
    Ref<Object> currentTarget;
    Routine motionRoutine;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "match/data/ai_data.h"
#include "players/game_play_events.h"

namespace strivix {

class BallControllerV2;
class TriggerBroadcast;

/// What the computer's characters of the two earlier generations share: a body moved by its own physics step, an
/// agent that only plans for it, the ball at its foot, and the state that their directors ask after. Each generation
/// starts, resets and changes its state in its own way.
class EarlierOpponent : public Component, public ContactListener {
public:
    Shared<AIData> aiData;
    Ref<Object> footPos;          ///< Where the ball is held and shot from. Its collider is off during a stun or dash.
    float shootEventSample = 25;  ///< At 60 a second.
    float physicsRotationCallibration = 1;
    /// The earlier generation sweeps its sphere from 0.1 to the detection radius every 0.3 s; the second, when it is
    /// unset, takes the first on its object or below.
    Ref<TriggerBroadcast> alertTrigger;

    GameplayEvent onAICollidedWithBall;
    GameplayEvent onReachedDestination;
    GameplayEvent onPlayerReachedInVicinity;

    virtual void ChangeAIState(PlayerState state, Action onChange = {}) = 0;
    void ChangeAlertState(AlertState state) { m_AI_Alert_State = state; }
    void UpdateSpeedValues(bool withBall);
    void ReleaseBall(bool forceRelease);

    bool IsRunning() const { return !mAIHasBall && mPlayerState == PlayerState::RUNNING; }
    bool IsDribbling() const { return mAIHasBall && mPlayerState == PlayerState::DRIBBLING; }
    bool IsIdle() const { return !mAIHasBall && mPlayerState == PlayerState::IDLE; }
    /// With the ball and IDLE: holding it still is IDLE_WITH_BALL, which this does not count.
    bool IsIdleWithBall() const { return mAIHasBall && mPlayerState == PlayerState::IDLE; }
    bool IsShooting() const { return mPlayerState == PlayerState::SHOOTING; }
    bool IsStunned() const { return mPlayerState == PlayerState::STUN; }
    bool HasBall() const { return mAIHasBall; }
    bool HasStartedGame() const { return hasGameStarted; }
    bool IsAIAlertAndMovingAway() const { return m_AI_Alert_State == AlertState::ALERT_MOVING_AWAY; }

    PlayerState State() const { return mPlayerState; }
    AlertState GetAlertState() const { return m_AI_Alert_State; }
    float Speed() const { return mSpeed; }
    Vec3 Direction() const { return direction; }
    Ref<Object> CurrentTarget() const { return currentTarget; }
    bool IsOnItsWay() const { return motionRoutine.IsRunning(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    virtual void Begin() = 0;
    void EndGame(bool /*winState*/) {}
    virtual void ResetGame() = 0;
    virtual void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) = 0;

    /// The ball is at its foot: it dribbles, or holds it still.
    void TakeBall(bool shouldDribble);
    /// Stops the agent and begins to wind up; false, with an error, without the ball.
    bool StartShot();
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
    AlertState m_AI_Alert_State = AlertState::NONE;
    PlayerState mPlayerState = PlayerState::IDLE;
    bool hasGameStarted = false;
    Ref<Object> currentTarget;
    Routine motionRoutine;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "legacy/ai/earlier_opponent.h"

namespace strivix {

/// The computer's character of the second generation. It plans with its navigation agent and moves its own body;
/// when play starts it runs for the ball, and everything else is asked of it, as by the behaviour-tree nodes.
/// Every change of its state is told on GamePlayEvents::OnPlayerStateChange.
class AIBehaviourV2 final : public EarlierOpponent {
public:
    /// Ignored without a complete path to the target.
    void SetTarget(Ref<Object> target, Action onReachedCallback = {});
    /// Unless it is running for the ball already.
    void FollowBall(Ref<Object> ballTarget, Action onReachedBall = {});
    void ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance);
    /// `type` makes no difference: the ball is let go at the foot.
    void Shoot(ShotType type, Action onComplete = {});
    /// `target` is not read.
    void AcquireBallForDribble(Ref<Object> target, bool shouldDribble, Ref<Object> followTargetAfterAcquire);
    void Stun();
    void ChangeAIState(PlayerState state, Action onChange = {}) override;
    /// Only a complete path will do.
    bool CalculatePath(Vec3 point) const;

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void InitAI();
    void Begin() override;
    void ResetGame() override;
    void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) override;

    Routine DelayedStart(float seconds);
    Routine processMotion(Ref<Object> t, Action onReachedCallback);
    [[maybe_unused]] int m_AI_State = 0;  ///< Nothing reads it.
};

}  // namespace strivix

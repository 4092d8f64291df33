#pragma once

#include <optional>

#include "app/common.h"
#include "engine/tween/tween.h"
#include "legacy/ai/earlier_opponent.h"

namespace engine {
struct NavPath;
}  // namespace engine

namespace strivix {

class EarlierUserCharacter;
class TriggerBroadcast;
class VFXController;

/// The computer's character of the earlier generation. It plans with its navigation agent and moves its own body
/// every physics step, and takes no decisions: when play starts it waits its response time and runs for the ball,
/// and a director does the rest with the operations below and hears back through the four events.
///
/// Its pending timers have fixed ids, so that a reset can end them: "ai_shoot", "stunAI", "aiBooster", "aiDash" and
/// "aiDashRotate".
class AIBehaviour final : public EarlierOpponent {
public:
    using Targets = std::vector<Ref<Object>>;

    float shootTotalSamples = 60;
    float dashTotalSamples = 53;  ///< At 30 a second.
    Ref<TriggerBroadcast> dashCollider;
    GameplayEvent onAIWithoutBallForLongTime;

    std::string boosterTweenId = "aiBooster";
    std::string dashTweenId = "aiDash";
    std::string dashRotationTweenId = "aiDashRotate";

    // ---- Motion (ai_behaviour.cpp)

    /// Runs to a target and follows it while it moves. A target that cannot be planned to changes nothing.
    void SetTarget(Ref<Object> target, Action onReachedCallback = {});
    /// Runs through the targets in turn; the callback runs at the last.
    void SetTarget(const Targets& targets, Action onReachedCallback = {});
    /// Runs to a random anchor nearer than `maxDistance`, then back to its target. `points` replace the anchors for
    /// good.
    void ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance, std::optional<Targets> points = {});
    /// The match behaviour at once: it runs for the ball, and watches how long it goes without it.
    void BeginImmediate();
    void ResetAI(Ref<Object> resetReference);
    void SetInterpolation(bool status);
    void ChangeAIState(PlayerState state, Action onChange = {}) override;
    float distanceFromBall() const;
    /// Without the earlier user's character in the scene, infinity.
    float distanceFromPlayer();
    /// The length of a path, each stretch counted by the cost of the area that it crosses. Infinity for less than two
    /// corners.
    float CalculatePathCost(const NavPath& path) const;
    /// The bit that a one-bit mask has set; -1 for any other mask.
    static int IndexFromMask(int mask);
    /// Draws the agent's path with a line.
    void OnDrawGizmosSelected1();

    // ---- Actions (ai_behaviour_actions.cpp)

    void AcquireBallForDribble(bool shouldDribble, Ref<Object> followTargetAfterAcquire);
    /// Keeps a running boost and the alert state.
    void AcquireBallForDribble(bool shouldDribble, const Targets& followTargetsAfterAcquire);
    /// Winds up, then lets the ball go at the foot without a kick; `onComplete` runs when the shot's animation is
    /// over. `type` makes no difference.
    void Shoot(ShotType type, Action onComplete = {}, bool shouldAlignToTarget = false,
               std::optional<Vec3> direction = {});
    void ForceStopShoot();
    void PerformDash();
    void EndDashForcefully();
    void Stun(bool isDash = false);
    void ForceEndStun();
    void ApplyBoost(bool status);
    void MovePlayerToInnerGoalPost(Ref<Object> innerPost);
    void ResumeAIFollowingBallAfterShoot(Ref<Object> ballTarget, Ref<Object> goalTarget);

    // ---- Queries

    bool IsPerformingDash() const { return mPlayerState == PlayerState::DASH; }
    bool IsMovingToInnerPost() const { return m_AI_Alert_State == AlertState::MOVE_TO_INNER_GOAL; }
    bool IsBoosterApplied() const { return m_AI_Alert_State == AlertState::BOOST; }

    const Targets& Anchors() const { return anchors; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void Begin() override;
    void ResetGame() override;
    void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other) override;

    bool CalculatePath(Vec3 point) const;
    Vec3 AgentHeightPoint(Ref<Object> target) const;
    /// The point stays as it is when the target no longer can be planned to.
    bool Replan(Ref<Object> waypoint, float& d);
    Routine processMotion(Ref<Object> t, Action onReachedCallback);
    Routine processMotion(Targets targets, Action onReachedCallback);
    void Arrive(Action onReachedCallback, bool endsBoost);
    Routine checkForAIWithoutBall();
    void SetDashCollider(bool enabled);
    void Release();
    void EndShot(Action onComplete);
    void SweepAlert(float radius);
    Ref<EarlierUserCharacter> FindPlayer();

    Ref<EarlierUserCharacter> player;
    Ref<VFXController> vFXController;
    float mBoostMultiplier = 1;

    Routine withoutBallCheckRoutine;
    Tween alertSweep;
};

}  // namespace strivix

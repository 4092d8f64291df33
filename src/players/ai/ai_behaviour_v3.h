#pragma once

#include "match/data/ai_data.h"
#include "match/pitch/point_fill.h"
#include "players/player_base.h"

namespace strivix {

class PlayerControllerV3;

/// A character that the computer steers. It runs where it is sent and watches for a few situations; what to do on
/// arriving is up to the match's AIDirector. Each section below has a file of its own.
///
/// Its navigation agent only plans. The agent is off during every action that moves the body by itself.
class AIBehaviourV3 : public PlayerBase {
public:
    using Nodes = std::vector<Ref<Object>>;

    GameplayEvent onReachedDestination;
    GameplayEvent onPlayerReachedInVicinity;
    GameplayEvent onAIWithoutBallForLongTime;

    /// Shared by all computer characters.
    static inline bool isPassEnabled = true;

    bool isDefensive = false;  ///< In a one-against-one it holds the defence line while the user is far away.
    bool isAlly = false;       ///< It plays as another character's teammate.

    // ---- Life

    /// Throws if it was given a plain character's tuning.
    Shared<AIData> aiData() const;
    void AssignData(Shared<PlayerData> data) override;
    void SetLevelAiStructure(Ref<AI_Level_Structure> structure, Ref<Object> defGoal);
    void SetPlayer(Ref<PlayerControllerV3> user) { player = user; }
    void InitCharacter(bool forceChangeState = true, bool enableAllPowerups = true) override;
    /// It starts after its response time.
    void BeginGame() override;
    void ResetAndBeginGame() override;
    void BeginImmediate(bool ignoreDefensive = false);
    void ResetGame() override;
    /// Ends its run and all that it watches for, as when it changes roles.
    virtual void StopRoutines();
    void DisableAlertTrigger(bool disable);
    /// A character that leads a team is no teammate.
    void VerifyControl();
    bool IsAIWinning() override;

    void ChangeAlertState(AlertState state) { m_AI_Alert_State = state; }
    bool IsAIAlertAndMovingAway() const { return m_AI_Alert_State == AlertState::ALERT_MOVING_AWAY; }
    bool IsMovingToInnerPost() const { return m_AI_Alert_State == AlertState::MOVE_TO_INNER_GOAL; }
    bool IsBoosterApplied() const { return m_AI_Alert_State == AlertState::BOOST; }

    // ---- Motion

    /// Runs to an object, wherever it moves; a teammate to a point `randomOffst` from it. Without a target or a path
    /// it returns false and changes nothing.
    bool SetTarget(Ref<Object> target, Action onReachedCallback = {}, float randomOffst = 0);
    bool IsOnItsWay() const { return motionRoutine.IsRunning(); }
    /// Dodges to an anchor within `maxDistance`, then goes on to `endTarget` or its former target.
    /// Any `points` replace its anchors for good.
    void ForceMovePlayerAwayFromObject(Ref<Object> t, float maxDistance, Nodes points = {}, Ref<Object> endTarget = {});
    void MovePlayerToInnerGoalPost(Ref<Object> innerPost);
    void ResumeAIFollowingBallAfterShoot(Ref<Object> ballTarget, Ref<Object> goalTarget);
    void EnableAiAgentExplicitly();
    void UpdateSpeedValues(bool withBall);

    float distanceFromBall();
    float distanceFromPlayer();
    PointFill::NodeType getCurrentTargetType() const;
    /// Whether the hindrance stands between it and the target, within so many degrees of the straight line.
    bool IsObjectInLineWithTarget(Ref<Object> hinderanceObject, Ref<Object> target, float deviationAngle) const;
    /// Notes the general node nearest to a point, but for those within 1 of it, if it beats every earlier result.
    void CalculateClosestPoint(Vec3 heading, Vec3 playerPosition);

    // ---- Tactics

    void ActivateAttackMode();
    void ActivateDefenceMode();
    void EnableAIForWithoutBallCheck();
    void StopWithoutBallCheckRoutine() { Forget(withoutBallCheckRoutine); }
    /// Runs beside the ball's carrier to cut off the way to a goal, then goes for the ball.
    void ActivateParallelAttack(Ref<PlayerBase> carrier, Ref<Object> goalPost);
    void StopParallelAttack() { Forget(parallelAttackProcess); }
    bool isParallelAttackActive() const { return parallelAttackProcess.IsRunning(); }
    float getParallelAttackElapsedTime() const;
    /// Beside where the carrier will be in a second, on the side of the goal.
    static Vec3 getBestPredictedPositionOfPlayer(Ref<PlayerBase> carrier, Ref<Object> goalPost);
    /// Makes it faster and less patient without the ball, once, or restores it.
    void EnhanceAI(float percentage, bool enable);

    // ---- Actions

    bool canPerformDash() const;
    void PerformDash(IControllerManager* controllerManager, bool isPerformingTackle = false,
                     bool forceSuccessfulDash = false) override;
    void ForceStopDash() override;
    void PerformTackle(IControllerManager* controllerManager) override;
    void PerformBlock(bool isPower) override;
    void ForseStopBlock() override;
    void Stun(bool forceRelease, Action onStunComplete = {}, bool isDash = false,
              IControllerManager* controllerManager = nullptr, bool showStunAnimation = true) override;
    void ForceEndStun();

    bool IsBoosterTimeRecovered() const;
    void ApplyBoost(bool status, bool completed = false) override;
    void ForceStopBoost() override;

    bool canPerformAnyPowerup() const;
    bool canAIPerformTeleport();
    void ActivatePowerup(PowerupType powerupType, bool isAttacking = true) override;
    void OnPowerupActivated(PowerupType powerupType) override;
    void OnPowerupDeactivated(PowerupType powerupType) override;

    // ---- The ball

    using PlayerBase::AcquireBallForDribble;
    using PlayerBase::Shoot;
    /// Takes the ball and heads for the follow target, or for a node to the user's side if it is to dodge.
    void AcquireBallForDribble(Ref<Object> target, bool shouldDribble, Ref<Object> followTargetAfterAcquire,
                               bool shouldDodge);
    /// Takes the ball, and dodges to one of the nodes first.
    void AcquireBallForDribble(Ref<Object> target, float dodgeDistance, Ref<Object> moveAwayFromTarget, Nodes nodes,
                               Ref<Object> followTargetAfterAcquire);
    void ReleaseBall(bool forceRelease = false) override;
    /// It turns to `aim` during the wind-up.
    void Shoot(ShotType type, Action onComplete, bool shouldAlignToTarget, std::optional<Vec3> aim);
    void PerformPass(Ref<PlayerBase> toPlayer, Callback<bool> callback = {}, bool playerPass = false) override;
    void ResetPass();
    /// A node to the user's left or right.
    Ref<Object> DodgeNode();

    void Describe(Description& description) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void OnDashComplete() override;
    void OnTackleEnded() override;
    void OnBlockEnded() override;
    void OnStunEnded() override;
    void PowerBoostSequenceComplete() override;
    void PrepareForPass() override;
    void OnPassCompleted() override;
    void OnShootPreProcess(float shootProcessTime) override;
    void OnShootComplete() override;

    virtual void OnReachedDestination() {}
    virtual void AIBehaviour_OnAlertTriggerEnter(Ref<Collider> source, Ref<Collider> other);
    virtual void OnBallDetectedInVicinity() {}

    /// The character that the user controls now.
    Ref<PlayerControllerV3> User();
    bool ChaseBall();
    /// Whether no action holds it.
    bool IsFreeToRun() const;
    /// Whether the collider is on a child of this object, as a character's foot and the ball's beacon are.
    static bool IsPartOf(Ref<Collider> collider, Ref<Object> whole);
    static void Forget(Routine& routine);

    Ref<NavAgent> aiAgent;
    Ref<AI_Level_Structure> currentLevelStructure;  ///< Its own side's.
    Routine motionRoutine;

private:
    static constexpr char resetPassTween[] = "resetPass";

    void Begin();
    void GrowAlertTrigger();
    void WatchTheUser();
    void AskForOrdersIfIdle();

    bool CalculatePath(Vec3 target);
    void CorrectTargetBounds(Vec3& targetPosition) const;
    Vec3 GroundPoint(Ref<Object> target, Vec3 offset) const;
    Routine processMotion(Ref<Object> t, Action onReachedCallback, Vec3 offset);
    void StopMotion(std::string_view action);
    void Steer();
    void Brake();

    Routine checkForAIWithoutBall();
    Routine checkForBallAcquire();
    Routine checkForPlayerAttackWithBall();
    Routine checkForPlayerPositionForGoal();
    bool MayDefendWithPowerup();
    void DefendWithPowerup();
    void TeleportTheUser();
    Routine processParallelAttack(Ref<PlayerBase> carrier, Ref<Object> goalPost);

    bool MayLunge() const;
    void ResumeChase();
    void ReturnToAttack();
    void EndBoost();
    void CancelBoost();
    std::string boosterTweenId() const { return TimerId("booster"); }

    void PrepareToKick(std::string_view action);
    void RecoverFromKick(bool afterPass = false);

    Shared<AIData> tuning;               ///< Until the match assigns another.
    Ref<TriggerBroadcast> alertTrigger;  ///< The sphere within which it notices others.
    Ref<SphereCollider> alertSphere;     ///< The alert trigger's shape, which grows again and again.
    Tween alertGrowth;
    float passThreshold = 4;  ///< Seconds.

    Ref<PlayerControllerV3> player;
    Ref<Object> currentDefendingGoal;
    Ref<Object> currentTarget;
    Nodes anchors;
    Ref<Object> closestPoint;
    float closestDistance = std::numeric_limits<float>::max();
    AlertState m_AI_Alert_State = AlertState::NONE;
    std::optional<Vec3> m_Direction;  ///< Of the shot that it is winding up.
    Shared<AIData> originalAIData;    ///< Held only while it is enhanced.
    Vec3 m_TargetPoint{};
    float idleSeconds = 0;

    // When each last happened, in game time.
    float m_boosterStartTime = 0;
    float timeSinceLastDash = 0;
    float timeSinceLastPowerupUse = 0;
    float parallelAttackTimeElapsed = 0;

    Routine withoutBallCheckRoutine;
    Routine checkWhileDefenseIfBallIsAquired;
    Routine playerTrackerForGoal;
    Routine parallelAttackProcess;
};

}  // namespace strivix

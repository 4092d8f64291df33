#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "engine/tween/tween.h"
#include "players/game_play_events.h"
#include "players/player_current_state.h"

namespace strivix {

class AI_Level_Structure;
class AllyBehaviour;
class BallControllerV2;
class GoalKeeperPowerup;
class IControllerManager;
class Powerup;
class ShieldPowerup;
class TeleportPowerup;
class TriggerBroadcast;
struct CelebrationAnimationData;
struct Level;
struct PlayerData;
struct StrivixGame;

/// A character of an offline match: its body, its state and the actions that it can take. It decides nothing. The
/// match controller arbitrates its contacts and calls its actions, and a subclass steers it.
///
/// An action that the present state forbids does nothing. Each section below has a file in `character/`.
class PlayerBase : public Component, public ContactListener {
public:
    static constexpr float kFramesPerSecond = 30;  ///< Of the clips.
    static constexpr float kGroundHeight = 0.5f;

    // The animator's parameters.
    static constexpr std::string_view moveState = "Move", hasBallState = "HasBall", idleState = "TriggerIdle",
                                      dashState = "Dash", failedDashState = "FailDash", shootState = "Shoot",
                                      powerShootState = "PowerShoot", passState = "Pass", stunState = "Stun",
                                      dashStunState = "DashStun", stunEndState = "StunEnded", looseState = "Loose",
                                      normalBlockState = "BlockNormal", powerBlockState = "BlockPower";

    // Requests, which the match controller answers.
    GameplayEvent onCollidedWithBall;
    GameplayEvent onBallCollidedWhileDash;
    GameplayEvent activateTeleportPowerup, activateShieldPowerup, activateGoalkeeperPowerup;

    // News, for controls, sound, effects and missions.
    CharacterStateEvent onPlayerStateChanged;         ///< Even when the state stays the same.
    GameplayEventBoolean onDashStarted, onDashEnded;  ///< True for a tackle.
    GameplayEventBoolean onShootPerformed;            ///< True for a power shot.
    GameplayEventBoolean onStunStarted;               ///< A stun by a dash begins.
    GameplayEvent onRecovery;                         ///< Any other stun begins.
    GameplayEvent onStunEnded;
    GameplayEvent onPowerBoosterStared, onPowerBoosterEnded;
    GameplayEvent onTeleportActivated, onTeleportDeactivated;
    GameplayEvent onShieldActivated, onShieldDeactivated;
    GameplayEvent onGoalkeeperActivated, onGoalkeeperDeactivated;
    GameplayEvent onResetVFX;

    Shared<PlayerData> m_PlayerData;
    Shared<Level> currentLevel;
    PlayerState mPlayerState = PlayerState::IDLE;  ///< Writing it directly tells nobody.
    bool hasGameStarted = false;                   ///< From kick-off until a reset or the end.
    bool m_isPlayer = true;                        ///< Goes out with every shot and pass.
    bool useTeleportPowerup = true, useShieldPowerup = true, useGoalkeeperPowerup = true;
    PowerupType lastAppliedPowerup = PowerupType::TELEPORT;  ///< The last one asked for once play allowed it.

    // ---- Life and state

    virtual void InitCharacter(bool forceChangeState = true, bool enableAllPowerups = true);
    /// An empty record keeps the old one.
    virtual void AssignData(Shared<PlayerData> data);
    void SetCurrentGame(Shared<StrivixGame> game, Shared<Level> level);
    virtual void BeginGame() { hasGameStarted = true; }
    virtual void ResetAndBeginGame() { BeginGame(); }
    virtual void EndGame(bool winState);
    virtual void ResetGame();
    /// Back to idle from anything, a celebration included. `filterAllies` takes the teammates along, here and below.
    void ResetPlayerState(bool filterAllies = true);
    virtual void ChangePlayerState(PlayerState state, Action onChange = {}, bool throwRPC = true);
    void ChangePlayerStateExplicitly(PlayerState state) { ChangePlayerState(state); }
    void SetPointerAlpha(float alpha) {}

    /// It claims the ball, and the ball is at its foot.
    bool HasBall() const;
    bool IsIn(std::same_as<PlayerState> auto... states) const { return ((mPlayerState == states) || ...); }
    bool IsIdle() const { return !mPlayerHasBall && IsIn(PlayerState::IDLE); }
    bool IsRunning() const { return !mPlayerHasBall && IsIn(PlayerState::RUNNING); }
    bool IsDribbling() const { return mPlayerHasBall && IsIn(PlayerState::DRIBBLING); }
    bool IsIdleWithBall() const { return mPlayerHasBall && IsIn(PlayerState::IDLE_WITH_BALL); }
    bool IsShooting() const { return IsIn(PlayerState::SHOOTING); }
    bool IsPassing() const { return IsIn(PlayerState::PASS); }
    bool IsStunned() const { return IsIn(PlayerState::STUN); }
    bool IsBlocked() const { return IsIn(PlayerState::BLOCK); }
    bool IsTackling() const { return IsIn(PlayerState::TACKLE); }
    bool IsPerformingDash() const { return IsIn(PlayerState::DASH); }
    bool IsPerformingPowerup() const { return IsIn(PlayerState::POWERUP); }
    bool IsRestingAfterBoostWithBall() const { return IsIn(PlayerState::POWER_BOOSTER_REST_WITH_BALL); }
    bool IsRestingAfterBoostWithoutBall() const { return IsIn(PlayerState::POWER_BOOSTER_REST_WITHOUT_BALL); }
    bool IsRestingAfterBoost() const { return IsRestingAfterBoostWithBall() || IsRestingAfterBoostWithoutBall(); }
    bool IsBoosting() const { return m_BoostMultiplier > 1; }

    const std::string& Name() const { return Self()->Name(); }
    Vec3 Position() const { return Self()->Position(); }
    Ref<Object> FootPos() const { return m_FootPos; }
    Ref<TriggerBroadcast> DashCollider() const { return m_DashCollider; }
    std::string GetDebugTag() const;
    PlayerCurrentState getCurrentState() const;

    // ---- Movement

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    Vec3 getCurrentVelocity() const;
    void MoveCharacterPhysics(float speed);
    /// Pulls it back onto the pitch.
    void FixBoundedPoistions();
    static bool isPointInBound(Vec3 point);
    /// Ends what it is doing, and slides it to a stop.
    virtual void ForceStopPlayerAndReleaseBall();
    virtual void ResetPlayer(Ref<Object> resetReference, float xOffset = 0);
    /// 0 is off.
    void SetInterpolation(int status);

    // ---- Dash and tackle. A dash knocks the ball on with its front trigger; a tackle wins it with the foot.

    virtual void PerformDash(IControllerManager* controllerManager, bool isPerformingTackle = false,
                             bool forceSuccessfulDash = false);
    virtual void PerformTackle(IControllerManager* controllerManager);
    /// At once, without the end's hook and event.
    virtual void StopDash();
    /// These stop the move now, and end the state when its clip does.
    virtual void ForceStopDash();
    virtual void ForceStopTackle();
    virtual void EndTackleForcefully() { ForceStopTackle(); }

    // ---- The ball. A shot or a pass starts a clip, whose event lets the ball go.

    virtual void AcquireBallForDribble(Ref<Object> target);
    virtual void ReleaseBall(bool forceRelease = false);
    /// Forgets the ball and tells nobody.
    virtual void ReleaseBallAsFix();
    /// Mends a claim on a ball that is no longer at the foot.
    void CheckForState();
    virtual void Shoot(ShotType type, Action onComplete = {}, bool shootAssist = false);
    void TriggerShoot();
    virtual void ForceStopShoot(bool changeToTdleState);
    /// `callback` hears whether the ball left.
    virtual void PerformPass(Ref<PlayerBase> toPlayer, Callback<bool> callback = {}, bool playerPass = false);
    void TriggerPass();
    virtual void ForceStopPass();
    virtual void ListenForPass(Ref<PlayerBase> fromPlayer, bool wasIdleCheck = false) {}

    // ---- Stun, block and boost

    /// Never refused. `onStunComplete` runs only if the stun ends by itself.
    virtual void Stun(bool forceRelease, Action onStunComplete = {}, bool isDash = false,
                      IControllerManager* controllerManager = nullptr, bool showStunAnimation = true);
    void ForceStopStun();
    virtual void PerformBlock(bool isPower);
    virtual void ForseStopBlock();
    /// A boost that ends `completed` has run out, and a rest follows.
    virtual void ApplyBoost(bool status, bool completed = false);
    virtual void ForceStopBoost();
    virtual void ForceStopBoostRest();

    // ---- Powerups

    void SetAllPowerups(bool status);
    /// Asks the match controller, which answers with one of the next three.
    virtual void ActivatePowerup(PowerupType powerupType, bool isAttacking = true);
    virtual void Teleport(Ref<PlayerBase> opponent, bool isAttacking);
    virtual void ActivateShield();
    virtual void ActivateGoalkeeper(IControllerManager* controllerManager, Ref<AI_Level_Structure> opponentStructure);
    /// A goalkeeper that nobody asked for, and that no shot knocks out.
    virtual void EnableAndActivatePowerup(PowerupType powerupType, IControllerManager* controllerManager,
                                          float powerupTime, Ref<Object> holder,
                                          Ref<AI_Level_Structure> levelStructure);
    virtual void OnPowerupActivated(PowerupType powerupType);
    virtual void OnPowerupDeactivated(PowerupType powerupType);
    bool IsShieldActivated() const;
    bool IsAttackerInTeleportPowerup() const { return IsPerformingPowerup() && isAttackingForTeleport; }

    // ---- Celebrations

    virtual void StartWinCelebration(int motionEndSample, std::string celebrateTrigger, bool filterAllies = true);
    virtual void StartRandomWinCelebration(Shared<CelebrationAnimationData> celebrationData, bool filterAllies = true);
    virtual void StartLoseState(bool filterAllies = true);
    virtual bool IsAIWinning();
    virtual bool IsPlayerWinning();

    // ---- Teammates. Each "nearest" is the first of equals, and empty when there is none.

    using Allies = std::vector<Ref<AllyBehaviour>>;

    void RegisterAlly(Ref<AllyBehaviour> ally);
    void UnRegisterAlly(Ref<AllyBehaviour> ally);
    void ClearAllies() { allies.clear(); }
    Allies& GetAllAllies() { return allies; }
    void SetAlliesLevelStructure(Ref<AI_Level_Structure> levelStructure, Ref<Object> goal);
    Ref<AllyBehaviour> getNearestAlly() const;
    Ref<AllyBehaviour> getNearestAllyToGoal(Ref<Object> goal) const;
    Ref<AllyBehaviour> getNearestAllyFromBall(Ref<Object> ballObject) const;
    /// Only one that is nearer than this character.
    Ref<AllyBehaviour> getNearestAllyFromBall(Ref<Object> ballObject, bool filterVeryNearPosition) const;
    bool shouldSwitchToNearestAlly(Ref<Object> ballObject, Ref<AllyBehaviour>& nearestAlly) const;
    Ref<AllyBehaviour> getBestAllyPositionForPass(Ref<PlayerBase> opponent, bool forceFind) const;
    bool isPassPossible(Ref<PlayerBase> opponent, const Allies& opponentAllies, Ref<Object> ballObject) const;
    /// The node where a teammate should stand.
    Ref<Object> getBestPointForAlly(Ref<AI_Level_Structure> structure, Ref<AllyBehaviour> ally, bool isDefensive,
                                    bool xFilter);
    Ref<Object> getCurrentNode(const std::vector<Ref<Object>>& allyNodes, float radius = 0) const;

    void Describe(Description& description) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    // Where a subclass steers, and takes over again after an action.
    virtual void UpdateCharacterSpeed() {}
    virtual void OnDashComplete() { FixBoundedPoistions(); }
    virtual void OnTackleEnded() { FixBoundedPoistions(); }
    virtual void OnShootPreProcess(float shootProcessTime) {}
    virtual void OnShootComplete() { shot = {}; }
    virtual void PrepareForPass() {}
    virtual void OnPassCompleted();
    virtual void OnStunEnded() {}
    virtual void OnBlockEnded() {}
    virtual void PowerBoostSequenceComplete() {}

    /// The match's ball, which it looks for if it knows none.
    Ref<BallControllerV2> Ball();
    /// Eases `direction` round.
    Tween TurnTowards(Vec3 heading, float seconds);
    /// Eases `m_Speed` towards 0, for a step of this many seconds.
    void SlowDown(float step);
    /// What the animator's "Move" should be now. Once for each physics step.
    float MoveParameter();
    void SetFootEnabled(bool enabled);
    static PlayerState IdleState(bool withBall) { return withBall ? PlayerState::IDLE_WITH_BALL : PlayerState::IDLE; }
    float m_DashTotalDuration() const { return m_DashTotalSamples / kFramesPerSecond; }

    /// An id that no other character's timers have.
    std::string TimerId(std::string_view suffix) const;
    std::string shootTweenId() const { return TimerId("shoot"); }
    std::string passTweenId() const { return TimerId("pass"); }
    std::string dashTweenId() const { return TimerId("dash"); }
    std::string stunTweenId() const { return TimerId("stun"); }
    std::string blockTweener() const { return TimerId("block"); }
    std::string boostRestTweenId() const { return TimerId("boostRest"); }
    std::string forceReleasePlayerStopTween() const { return TimerId("forceStopPlayerRelease"); }

    Ref<Animator> m_Animator;
    Ref<RigidBody> m_Rigidbody;
    Ref<Object> m_FootPos;  ///< The ball is its only child, while it is held.
    Ref<BallControllerV2> ball;
    Ref<TeleportPowerup> teleportPowerup;
    Ref<ShieldPowerup> shieldPowerup;
    Ref<GoalKeeperPowerup> goalKeeperPowerup;
    Shared<StrivixGame> currentGame;
    Allies allies;

    Vec3 direction{};  ///< Where the body turns to face.
    float m_Speed = 0;
    float m_BoostMultiplier = 1;
    float m_TempVelocity = 0;  ///< The animator's "Move" during a rest.
    float physicsRotationCallibration = 1;
    bool mPlayerHasBall = false;

private:
    struct ShotInPlay {
        ShotType type = ShotType::NormalShot;
        bool assisted = false;
        Action onComplete;
    };

    struct PassInPlay {
        Ref<PlayerBase> receiver;
        Callback<bool> callback;
        bool canceled = false;  ///< Its clip's event is still to come, and must do nothing.
    };

    Allies OtherAllies() const;
    void SlideToAStop();
    static Vec3 WithinBoards(Vec3 ballPosition);

    Vec3 AimDash(bool isTackle, bool forceSuccess);
    bool ActedSinceDash() const;
    void EndDash(bool isTackle);
    void CutDashShort(bool isTackle, float clipSeconds);
    void SetDashing(bool dashing);
    void DashCollider_OnTrigger_Enter(Ref<Collider> source, Ref<Collider> other);

    void OnCollidedWithBall(Ref<Collider> source, Ref<Collider> other);
    void DropClaimOnBall();
    bool NoticesBall(Ref<Collider> other);
    bool IsPowerfulFreeBall() const;
    bool CanShoot() const;
    Vec3 ShotForce();
    void ProcessShoot();
    void ReleasePass();
    void PlaceBallAtFoot(float lift);
    void StopKicking();

    void EndStun();
    void ApplyBoostRest();

    std::vector<Ref<Powerup>> Powerups() const;
    void ListenToPowerups();
    void DisableListeningToPowerups();
    Routine PrepareTeleport(Ref<PlayerBase> opponent, bool isAttacking);
    void StopForTeleport();
    void DropBallAhead();
    void EndTeleport();
    void AbandonTeleport();

    void BeginCelebrating(std::string_view trigger);
    void Celebrate(int motionEndSample, std::string_view trigger);
    int Lead();
    Allies DismissAllies();

    Ref<TriggerBroadcast> m_DashCollider;
    Ref<TriggerBroadcast> _footPosTriggerBroadcast;
    // Frames of the clips.
    float m_ShootEventSample = 0, m_PowerShootEventSample = 0, m_DashTotalSamples = 0;

    ShotInPlay shot;
    PassInPlay pass;
    Tween dashTween;
    bool isForceStoppingDash = false, isForceStoppingTackle = false;
    Routine _teleportExecution;
    Ref<PlayerBase> opponentForTeleport;
    bool isAttackingForTeleport = false;
};

}  // namespace strivix

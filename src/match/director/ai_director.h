#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class AI_Level_Structure;
class AIBehaviourV3;
class AllyBehaviour;
class GameController;
class PlayerControllerV3;
struct AIData;

/// Tells the leader of the computer's side, "the AI", what to do next. It has no plan: each decision reads the
/// positions of the moment. Each section below has a file of its own.
class AIDirector final : public Tracked {
public:
    explicit AIDirector(GameController& match) : match(match) {}

    int totalAIShootsWithoutGoal = 0;  ///< A goal of the AI's and half time clear it.
    float minDistanceToGoal = 12;      ///< It does not shoot from farther away.

    // ---- The AI's events

    void Ai_onReachedDestination();
    void Ai_onPlayerReachedInVicinity();
    void Ai_onAIWithoutBallForLongTime();

    // ---- With the ball

    void ProcessAIBallAcquire();
    /// A while after winning the ball it passes, or sprints.
    void CheckIfAICanApplyBoostAfterAcquiringBall();
    void ProcessAIDecisionWhenReachedDestinationWithBall();
    /// Without a target it picks one. Returns whether a pass was started.
    bool ProcessAIPass(Ref<AllyBehaviour> target, bool forcePass = false);
    void ProcessAITargetPostPlayerReachedInVicinityWithoutPass();

    // ---- Shooting

    /// Shoots, or first goes somewhere better. Returns whether it found anything to do.
    bool processAIShoot();
    /// Whether the next shot is aimed to score.
    bool EvaluateSuccessGoalDecision();
    /// Whether misses make the AI more accurate. Remote configuration can deny that to online bots.
    bool TestAB_ShouldApplyNewAI();

    // ---- Without the ball

    void ProcessAIDecisionWhenAIReachedDestinationWithoutBall();

    // ---- Surroundings

    /// True when a wall, the user or a teammate of the user's is in this character's way to the goal.
    bool EvaluateLineOfSight(Ref<AIBehaviourV3> evaluateTf) const;
    /// Whether a dash at the user would knock the ball towards the AI's own goal.
    bool isAIDashIsInlineWithGoal() const;
    /// Never, in a level where any touch wins the ball.
    bool IsAINearToWalls() const;
    bool IsAllyNearToWall(Ref<AllyBehaviour> _ally) const;
    /// The AI's paths go round the user for a few seconds.
    void ForceAIMoveAwayFromPlayer();
    /// The AI's paths go round the nodes near the user until it has got away. The caller starts it.
    Routine DodgePlayer();

private:
    static constexpr int kMaxLevel = 50;
    static constexpr float kLineOfSightAngle = 30;  ///< Degrees off the straight line within which one is in the way.

    struct ShotPlan {
        bool shouldMoveToInnerLocation = false;  ///< In place of shooting now.
        ShotType targetShotType = ShotType::NormalShot;
        Ref<Object> aim;
    };

    Ref<AIBehaviourV3> AI() const;
    Ref<PlayerControllerV3> User() const;
    const AIData& Tuning() const;
    AI_Level_Structure& Map() const;
    Ref<Object> TargetGoal() const;
    Ref<Object> OwnGoal() const;
    bool IsFirstLevel() const;
    bool PlaysAlone() const;
    int Decide(const std::vector<int>& options) const;
    void DecideAfresh();
    void EscapeWithBall();

    void TakeBallTowards(Ref<Object> target, bool dodge = false);
    void TakeBallUnopposed();
    bool PlayWithTeam();
    bool PlayAlone();
    bool PlayFromPowerShootNode();
    bool AdvanceFromGeneralNode();
    bool MoveTo(Ref<Object> node);
    Ref<Object> PowerShootNode() const;
    Ref<Object> GoalAreaNode() const;
    bool IsInGoalArea() const;
    Ref<AllyBehaviour> AllyNearestGoal() const;
    bool IsAhead(Ref<AllyBehaviour> ally) const;
    float DistanceToGoal(Ref<AIBehaviourV3> character) const;

    ShotPlan CalculateShootParametersForAI();
    void RestAfterShot();
    float ScoringChance(bool countsMisses) const;

    bool ShouldDashAtUser() const;
    bool ShouldTackleUser() const;
    void TryDash();
    void TryTackle();
    bool HasOpeningWithin(float range) const;
    bool ShouldHoldDefenceLine() const;
    void RunAlongside();

    bool IsNearWall(Ref<AIBehaviourV3> character) const;

    GameController& match;
    std::optional<bool> shouldApplyNewAI;
};

}  // namespace strivix

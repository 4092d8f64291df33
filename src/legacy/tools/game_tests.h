#pragma once

#include "app/common.h"

namespace strivix {

class AIBehaviourV3;
class BallControllerV2;
class GameController;
class PlayerBase;
class PlayerControllerV3;

/// A developer's checks of the single-player match: each drives the real match objects from a routine to reproduce a
/// fault, and watches what happens. It writes straight to the log, whatever the logger's channels. When it starts it
/// runs `check`, the ally-movement check unless a developer named another; it writes the pass and fail counts when it
/// is disabled.
class GameTests final : public Component {
public:
    std::string check = "checkForProcessMovementIssue";

    Routine checkForProcessMovementIssue();
    Routine checkForDashFall();
    Routine checkForShootBallPlayerAcquireCondition();
    Routine checkForPlayerWrongPowerDashDirection();
    Routine TestForParallelAndPredictiveAttack();
    Routine CheckForGoalkeeperPowerupNotActivatingOnGameStart();
    Routine checkForTeleportIssue();
    Routine checkForPowerDashFallByPlayer();
    Routine checkForPowerDashFallByAI();
    Routine checkForPlayerUnderGround();
    Routine checkForTeleportIssue2();
    Routine checkForTeleportIssue3();

    /// Starts a check by its name; false for a name that is none.
    bool RunCheck(std::string_view name);
    static bool IsCheck(std::string_view name);
    /// Every match of this run gets the checks, which start with `firstCheck`.
    static void AttachToMatches(std::string firstCheck);
    /// The checks for the match that is running, starting with `firstCheck`. None without a match.
    static Ref<GameTests> AddToMatch(std::string firstCheck);

    int SuccessCount() const { return successTestCase; }
    int FailCount() const { return failTestCase; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// Subscribes the start latch; the routine then waits for `gameStarted`.
    void Latch();
    void OnStartGame() { gameStarted = true; }
    void OnUnderGroundTeleportEnded();
    void OnMoverTeleportEnded();

    Ref<PlayerControllerV3> player;
    Ref<AIBehaviourV3> ai;
    Ref<BallControllerV2> ball;
    Ref<GameController> gameController;
    int successTestCase = 0;
    int failTestCase = 0;

    bool gameStarted = false;
    bool isPlayer = true;
    bool teleportExecuted = false;
    Ref<PlayerBase> mPlayer;  ///< The side that teleports in this cycle.
    Ref<PlayerBase> oPlayer;  ///< The side whose holding the ball sets the teleport off.
};

}  // namespace strivix

// A developer's checks of the single-player match, each a routine that drives the match and watches it.

#include "legacy/tools/game_tests.h"

#include <map>

#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_controller_v2.h"
#include "match/data/ai_data.h"
#include "match/data/player_data.h"
#include "match/game_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_play_events.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PowerupType;

namespace {

constexpr float kSettle = 0.5f;
constexpr float kJudgeEvery = 0.1f;
// The limit for Angle, in degrees: half a turn is about 3.14 radians, which could never exceed 15.
constexpr float kWrongDirection = 15;
constexpr float kCloseAttack = 1;
// Measured along the x axis alone, so a player far to the side of the goal still counts as in
// range.
constexpr float kTeleportRange = 5;
constexpr float kUnderground = 0.2f;
constexpr float kBoostedEscape = 4;
// A fixed offset in world space that does not turn with the character: beside an opponent at (2,
// 0, 5) the player lands at (2, 0, 6), whichever way the opponent faces.
constexpr Vec3 kBehind{0, 0, 1};

void Say(std::string_view line) {
    LogInfo("{}", line);
}

void Complain(std::string_view line) {
    LogError("{}", line);
}

/// The powerup button, reached as a touch would: the powerup is made its current one, and then it is fired.
void SwitchPowerup(PowerupType powerup) {
    if (const Ref<GamePlayUIButtons> buttons = Scenes::Find<GamePlayUIButtons>()) buttons->SwitchPowerup(powerup);
}

void ClickPowerup() {
    if (const Ref<GamePlayUIButtons> buttons = Scenes::Find<GamePlayUIButtons>()) buttons->OnPowerUpClick();
}

void Dash(PlayerBase& character) {
    character.PerformDash(nullptr, false, false);
}

using Check = Routine (GameTests::*)();

// The names that the check field and RunCheck accept. The transparent std::less<> lets a
// string_view be looked up without first building a std::string. A new check needs an entry here
// to be startable by name.
const std::map<std::string, Check, std::less<>>& Checks() {
    static const std::map<std::string, Check, std::less<>> checks{
        {"checkForProcessMovementIssue", &GameTests::checkForProcessMovementIssue},
        {"checkForDashFall", &GameTests::checkForDashFall},
        {"checkForShootBallPlayerAcquireCondition", &GameTests::checkForShootBallPlayerAcquireCondition},
        {"checkForPlayerWrongPowerDashDirection", &GameTests::checkForPlayerWrongPowerDashDirection},
        {"TestForParallelAndPredictiveAttack", &GameTests::TestForParallelAndPredictiveAttack},
        {"CheckForGoalkeeperPowerupNotActivatingOnGameStart",
         &GameTests::CheckForGoalkeeperPowerupNotActivatingOnGameStart},
        {"checkForTeleportIssue", &GameTests::checkForTeleportIssue},
        {"checkForPowerDashFallByPlayer", &GameTests::checkForPowerDashFallByPlayer},
        {"checkForPowerDashFallByAI", &GameTests::checkForPowerDashFallByAI},
        {"checkForPlayerUnderGround", &GameTests::checkForPlayerUnderGround},
        {"checkForTeleportIssue2", &GameTests::checkForTeleportIssue2},
        {"checkForTeleportIssue3", &GameTests::checkForTeleportIssue3},
    };
    return checks;
}

}  // namespace

ENGINE_COMPONENT(GameTests);

void GameTests::Describe(Description& description) {
    ENGINE_FIELDS(description, check);
}

// ---- Life

void GameTests::OnCreate() {
    // The characters are looked up once, when the component is created. RunCheck starts nothing
    // unless the player, the opponent and the controller were found, which is why the routines use
    // them without testing for null.
    player = GeneralUtilities::getActivePlayer();
    ai = GeneralUtilities::getActiveOpponent();
    ball = Scenes::Find<BallControllerV2>();
    gameController = Scenes::Find<GameController>();
}

void GameTests::OnStart() {
    // The name is read at start and not in OnCreate, because AddToMatch can set it only after
    // Instantiate has returned the component.
    if (!RunCheck(check)) LogWarning("There is no match check \"{}\"", check);
}

void GameTests::OnDisable() {
    // Only TestForParallelAndPredictiveAttack raises these counts. For the other checks the result
    // is read from the log or seen in the match.
    Say(Format("<color=yellow> Success Cases: {0}, Failed Cases {1}</color>", successTestCase, failTestCase));
}

bool GameTests::IsCheck(std::string_view name) {
    return Checks().contains(name);
}

// False means only that the name is unknown. A known check that cannot run for want of a match
// logs its own warning and still returns true, so OnStart does not also report a missing check.
// Checks share the start flag, the counters and the teleport roles, so two running at once would
// disturb each other.
bool GameTests::RunCheck(std::string_view name) {
    const auto found = Checks().find(name);
    if (found == Checks().end()) return false;
    if (!player || !ai || !gameController) {
        LogWarning("The match checks need a match with a user's character and an opponent");
        return true;
    }
    StartRoutine((this->*found->second)());
    return true;
}

// Returns an empty reference when there is no match. Otherwise the new object hangs under the
// parent of the match's object, beside it.
Ref<GameTests> GameTests::AddToMatch(std::string firstCheck) {
    const Ref<GameController> match = GameController::instance;
    if (!match) return {};
    const Ref<GameTests> tests = Instantiate("developer/game_tests", match->Self()->Parent())->Get<GameTests>();
    tests->check = std::move(firstCheck);
    return tests;
}

void GameTests::AttachToMatches(std::string firstCheck) {
    Scenes::OnLoaded().Add(kNoOwner, [firstCheck](const std::string&, LoadMode) {
        // Runs after each scene load, so it skips scenes without a match, and a match whose tester
        // is already there, even if the search must reach beyond the default to find it.
        if (!GameController::instance || Scenes::Find<GameTests>(Search::All)) return;
        AddToMatch(firstCheck);
    });
}

// Must run before a routine waits on gameStarted, or a flag left from an earlier start would end
// the wait at once. Removing the handler before adding it keeps a single subscription however
// often checks are started.
void GameTests::Latch() {
    gameStarted = false;
    GamePlayEvents::startGame.Remove(this, &GameTests::OnStartGame);
    GamePlayEvents::startGame.Add(this, &GameTests::OnStartGame);
}

// ---- The checks

Routine GameTests::checkForProcessMovementIssue() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    co_await EndOfFrame();
    while (true) {
        // Each pass gives the allies one extra ProcessMovement at the end of the frame. The wait
        // also hands control back, without which this endless loop would freeze the game.
        co_await EndOfFrame();
        for (const Ref<AllyBehaviour>& ally : GameController::instance->allAllies) {
            if (ally) ally->ProcessMovement();
        }
    }
}

Routine GameTests::checkForDashFall() {
    while (!ai->HasBall()) co_await NextFrame();
    // The move and the dash happen in the same frame, so the dash starts right next to the
    // opponent who holds the ball.
    player->Self()->SetPosition(ai->Self()->Position() + kBehind);
    Dash(*player);
}

Routine GameTests::checkForShootBallPlayerAcquireCondition() {
    while (!ai->IsShooting()) co_await NextFrame();
    // Two frame ends pass after the shot is first seen, so the contact raised below falls just
    // after the shot began and not in the same frame.
    co_await EndOfFrame();
    co_await EndOfFrame();
    player->Self()->SetPosition(ai->Self()->Position() + kBehind);
    // What the match does when the user's character touches the ball.
    player->onCollidedWithBall.Raise();
    XDebug::Break();
}

Routine GameTests::checkForPlayerWrongPowerDashDirection() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    while (!ai->HasBall()) co_await NextFrame();
    Say("AI Captured Ball");
    co_await Seconds(kSettle);
    Say("Player performing Dash");
    Dash(*player);
    // Runs until the routine is stopped: a dash in progress is judged every 0.1 seconds, and when
    // none is running a new one is requested. Both branches wait, so a dash that does not start is
    // simply tried again on the next frame.
    while (true) {
        if (player->IsPerformingDash()) {
            const Vec3 toAI = Normalized(ai->Self()->Position() - player->Self()->Position());
            // An opponent one step aside and two ahead is about 27 degrees off and counts as
            // wrong; one aside and four ahead is about 14 and counts as correct. Height
            // differences widen the angle too, since the vector is not flattened.
            if (Angle(player->Self()->Forward(), toAI) > kWrongDirection) {
                Complain("Wrong direction reported!");
            } else {
                Complain("Correct direction reported!");
            }
            co_await Seconds(kJudgeEvery);
        } else {
            Dash(*player);
            co_await EndOfFrame();
        }
    }
}

Routine GameTests::TestForParallelAndPredictiveAttack() {
    successTestCase = failTestCase = 0;
    Latch();
    while (!gameStarted) co_await NextFrame();
    while (true) {
        while (!player->HasBall()) co_await EndOfFrame();
        while (player->HasBall() && ai->distanceFromPlayer() < kCloseAttack) co_await EndOfFrame();
        // The wait above ends when the opponent is at least 1 away or when the player loses the
        // ball, so either can lead to a verdict. This pause also spaces the verdicts: while the
        // conditions hold, the same attack is counted again on each round.
        co_await Seconds(kJudgeEvery);
        const float elapsed = ai->getParallelAttackElapsedTime();
        const float limit = ai->aiData()->parallelAttackTime;
        // With a limit of 2, an active attack at 0.5 passes and an inactive one at 0.5 fails,
        // while 2.5 passes whether or not the attack is still active.
        if ((ai->isParallelAttackActive() && elapsed < limit) || elapsed > limit) {
            Say("<color=green>Test case passed</color>");
            ++successTestCase;
        } else {
            Complain("<color=red>Test case failed</color>");
            ++failTestCase;
        }
    }
}

Routine GameTests::CheckForGoalkeeperPowerupNotActivatingOnGameStart() {
    successTestCase = failTestCase = 0;
    Latch();
    // Chosen before the start, so that only the click remains once the match begins. Without
    // buttons in the scene this does nothing.
    SwitchPowerup(GOALKEEPER);
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    ClickPowerup();
}

Routine GameTests::checkForTeleportIssue() {
    successTestCase = failTestCase = 0;
    Latch();
    while (!gameStarted) co_await NextFrame();
    // The goal is fetched again on each poll, and a missing goal counts as out of range, so the
    // wait goes on. With the goal at x = 50, any x from 45 to 55 will do.
    const auto inRange = [this] {
        const Ref<Object> goal = gameController->getAIGoal();
        return goal && std::abs(player->Self()->Position().x - goal->Position().x) <= kTeleportRange;
    };
    while (!inRange()) co_await NextFrame();
    Say("Player in range");
    while (!player->HasBall()) co_await NextFrame();
    // The switch must come first, because the click fires whichever powerup is current.
    SwitchPowerup(TELEPORT);
    ClickPowerup();
}

Routine GameTests::checkForPowerDashFallByPlayer() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    while (!ai->HasBall()) co_await NextFrame();
    Say("AI Captured Ball");
    co_await Seconds(kSettle);
    // Puts the player one dash range in front of the opponent. With the opponent at the origin
    // facing +z and a range of 4, the player stands at (0, 0, 4).
    player->Self()->SetPosition(ai->Self()->Position() + ai->Self()->Forward() * player->m_PlayerData->dashRange);
    // Uses the position just set, so it must follow the move; the player then looks straight at
    // the opponent.
    player->Self()->SetRotation(LookRotation(ai->Self()->Position() - player->Self()->Position()));
    co_await EndOfFrame();
    Dash(*player);
}

Routine GameTests::checkForPowerDashFallByAI() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    while (!player->HasBall()) co_await NextFrame();
    Say("Player Captured Ball");
    co_await Seconds(kSettle);
    const Ref<Object> body = ai->Self();
    body->SetPosition(body->Position() + body->Forward() * player->m_PlayerData->dashRange);
    body->SetRotation(LookRotation(body->Position() - player->Self()->Position()));
    co_await EndOfFrame();
    Dash(*ai);
}

Routine GameTests::checkForPlayerUnderGround() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    while (!player->HasBall()) co_await NextFrame();
    Say("Player Captured Ball");
    co_await EndOfFrame();
    player->ApplyBoost(true, false);
    while (ai->distanceFromPlayer() < kBoostedEscape) co_await NextFrame();
    // Held back until the opponent is at least 4 away, so the teleport does not begin at close
    // quarters.
    player->ActivatePowerup(TELEPORT, false);
    // One run at a time: the handler goes when it fires, and starts the next run.
    player->onTeleportDeactivated.Remove(this, &GameTests::OnUnderGroundTeleportEnded);
    player->onTeleportDeactivated.Add(this, &GameTests::OnUnderGroundTeleportEnded);
}

void GameTests::OnUnderGroundTeleportEnded() {
    if (player) player->onTeleportDeactivated.Remove(this, &GameTests::OnUnderGroundTeleportEnded);
    // The new run begins with Latch, which clears gameStarted, so it waits for the start signal
    // again before it acts.
    StartRoutine(checkForPlayerUnderGround());
}

void GameTests::OnMoverTeleportEnded() {
    teleportExecuted = true;
    // Relies on mPlayer still being the character that teleported; checkForTeleportIssue2 changes
    // it only after it has seen teleportExecuted.
    if (mPlayer) mPlayer->onTeleportDeactivated.Remove(this, &GameTests::OnMoverTeleportEnded);
}

Routine GameTests::checkForTeleportIssue2() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    co_await EndOfFrame();
    isPlayer = true;
    while (true) {
        // The roles alternate by round: first the user's character teleports while the opponent
        // has the ball, then the reverse. Both arms are converted to the base reference because
        // the conditional needs one common type.
        mPlayer = isPlayer ? Ref<PlayerBase>(player) : Ref<PlayerBase>(ai);
        oPlayer = isPlayer ? Ref<PlayerBase>(ai) : Ref<PlayerBase>(player);
        while (!oPlayer->HasBall()) co_await NextFrame();
        Say("other player Captured Ball");
        mPlayer->ActivatePowerup(TELEPORT, true);
        // Cleared before the handler is added, so the end of this teleport cannot be wiped out by
        // the reset.
        teleportExecuted = false;
        mPlayer->onTeleportDeactivated.Add(this, &GameTests::OnMoverTeleportEnded);
        while (!teleportExecuted) co_await NextFrame();
        Say("Teleport executed ");
        isPlayer = !isPlayer;
        // Always the user's character, whoever teleported.
        if (player->Self()->Position().y < kUnderground) {
            Complain("Underground condition detected");
            XDebug::Break();
        }
        co_await EndOfFrame();
    }
}

Routine GameTests::checkForTeleportIssue3() {
    Latch();
    while (!gameStarted) co_await NextFrame();
    Say("Game Started");
    co_await EndOfFrame();
    isPlayer = true;
    while (true) {
        while (!player->HasBall()) co_await NextFrame();
        Say("other player Captured Ball");
        player->ActivatePowerup(TELEPORT, false);
        // The shield follows 0.1 seconds after the teleport without waiting for it to end, so the
        // two powerups can overlap.
        co_await Seconds(kJudgeEvery);
        SwitchPowerup(SHIELD);
        ClickPowerup();
        // Leaves at least a frame before the next round, which starts at once if the player still
        // has the ball.
        co_await EndOfFrame();
    }
}

}  // namespace strivix

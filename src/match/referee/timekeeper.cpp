/*
 * Stops and restarts play around the match clock. The clock's events and bought time all stop play
 * through ResetGame, which pauses the timer. With a fade asked for, a chain of delayed callbacks
 * follows: Fade, OnScreenCovered, OnScreenUncovered, Resume and at last BeginGame. Without one,
 * play stays stopped until a later reset that fades. MayPlay guards the first step of the chain
 * and the last, as the match can end during the waits.
 */
#include "match/referee/timekeeper.h"

#include "app/localisation/translate.h"
#include "app/localisation_keys.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/render/mesh_renderer.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/change_of_ends.h"
#include "match/referee/goal_judge.h"
#include "match/referee/kick_off_spots.h"
#include "match/referee/match_opening.h"
#include "match/referee/match_result.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/hud/ui_hud_view.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

/// Seconds.
struct Pauses {
    float beforeFade;
    float afterFade;
};

// The two delays add up to 2.5 seconds in a match and to 2 in a drill, besides the fade itself. A
// drill spends most of its wait before the fade, a match after it.
constexpr Pauses kMatchPauses{0.5f, 2};
constexpr Pauses kDrillPauses{1.75f, 0.25f};
constexpr float kSecondsCovered = 0.5f;

Pauses CurrentPauses() {
    return TutorialManager::IsPending() ? kDrillPauses : kMatchPauses;
}

}  // namespace

void Timekeeper::ListenToEvents() {
    GamePlayEvents::halfTimeReached.Add(this, &Timekeeper::OnHalfTimeReached);
    GamePlayEvents::lastFewSec.Add(this, &Timekeeper::OnLastFewSecondsLeft);
    GamePlayEvents::timeOver.Add(this, &Timekeeper::OnTimeOver);
}

void Timekeeper::DisableEvents() {
    GamePlayEvents::halfTimeReached.RemoveAll(this);
    GamePlayEvents::lastFewSec.RemoveAll(this);
    GamePlayEvents::timeOver.RemoveAll(this);
}

// ---- The clock

void Timekeeper::OnHalfTimeReached() {
    game.Play().ResetShotCount();
    // No fade is asked for, so this only stops the clock and passes the switch on to the contest.
    // BeginGame is reached only through a reset that fades, so the second half waits for one.
    ResetGame(false, true);
    game.SetGoals(false);
    SwapSides();
}

/// The teammates learn of it at the next reset.
void Timekeeper::SwapSides() {
    // The structures are assigned outright, not exchanged, so a second call would leave both
    // fields as they are. The opponent is handed the player's goal after the assignment, and so
    // gets the one for the new half.
    game.currentAILevelStructure = game.LevelStructureForAI_2;
    game.currentPlayerLevelStructure = game.LevelStructureForAI_1;
    game.ai->SetLevelAiStructure(game.currentAILevelStructure, game.currentPlayerLevelStructure->Goal);
    SwapBoardColors(*game.LevelStructureForAI_1, *game.LevelStructureForAI_2);
    if (game.AI_GoalLine && game.Player_GoalLine) ChangeEnds(*game.AI_GoalLine, *game.Player_GoalLine);
}

void Timekeeper::OnLastFewSecondsLeft() {
    TipsView::ShowTip(Translate(LocalisationKeys::LAST_TEN_SECONDS_LEFT));
}

void Timekeeper::OnTimeOver() {
    // In attack mode equal goals are no draw, so the match ends there. Elsewhere 2:2 against a bot
    // leads to extra time and returns before EndGame, while 2:1, or 2:2 in PvP, ends the match.
    const bool isDraw =
        !game.currentLevel->IsAttackMode() && game.currentGame->playerGoals == game.currentGame->aiGoals;
    ResetGame(false, false);
    if (isDraw && !game.isPVPGame()) {
        XDebug::Log("[OnTimeOver] Draw Match, starting ExtraTime mode", Mask::Game);
        game.SetGoals(false);
        GamePlayEvents::onExtraTimeStart.Raise();
        game.isExtraTimeStarted = true;
        return;
    }
    if (isDraw) XDebug::Log("[OnTimeOver] Draw Match, finishing due is Playing PvP", Mask::Game);
    game.EndGame(true, false);
}

void Timekeeper::AddExtraTimeByUser(int extraSeconds) {
    // The seconds are only stored here. BeginGame starts the clock with them once the players are
    // back in place, so the HUD shows the time before it runs.
    _extraTimeByUser = extraSeconds;
    game.isExtraTimeStarted = false;
    // MayPlay refuses while the result counts as ended, so without this the next fading reset
    // would never be scheduled.
    game.result->Reopen();
    GamePlayEvents::onExtraTimeStart.Raise();
    GamePlayEvents::onExtraTimeByUser.Raise();
    ResetGame(false, true);
    game.SetGoals(false);
    game.gamePlayUIController->getHUDView()->ShowTimeLeft(extraSeconds);
    game.AnnounceBalance();
}

// ---- Kick-offs

bool Timekeeper::MayPlay() const {
    if (game.result->IsDisconnectingPvP()) {
        XDebug::Log("[BeginGame] Disconnected from PvP, not starting the game", Mask::Game);
        return false;
    }
    return !game.result->HasEnded();
}

void Timekeeper::KickOff() {
    if (!MayPlay()) return;
    // The keeper has stood there since before the narrative, which lasts as long as the reader likes.
    if (game.currentLevel->levelMode == LevelMode::ShootWithGK) game.opening->PostGoalkeeper();
    // The first kick-off starts the timer with the full time of the rules. Later ones go through
    // BeginGame, which resumes the paused timer instead.
    game.gameTimer->StartGameTimer(static_cast<float>(game.GetGamePlayRules()->totalGameTime));
    LetPlayRun();
}

void Timekeeper::BeginGame() {
    // The exchange empties the field as it reads it, so the bought seconds are granted at one
    // kick-off only and the next one merely resumes the clock.
    if (_extraTimeByUser) StartBoughtTime(*std::exchange(_extraTimeByUser, std::nullopt));
    game.gameTimer->ResumeGameTimer();
    LetPlayRun();
}

void Timekeeper::StartBoughtTime(int seconds) {
    // Only the time is new; the goals are carried over. With 30 seconds bought at 1:2, the
    // scoreboard restarts at 30 seconds and still 1:2.
    const StrivixGame score{static_cast<float>(seconds), game.currentGame->playerGoals, game.currentGame->aiGoals};
    game.gameTimer->StartGameTimer(score.gameTime, true);
    game.SetScoreboard(score);
    game.gamePlayUIController->getHUDView()->OnPlayerGoal(score.playerGoals, score.aiGoals);
}

void Timekeeper::LetPlayRun() {
    GamePlayEvents::startGame.Raise();
    if (TutorialManager::IsPending()) {
        game.tutorialController->ToggleGoalsColliders();
    } else {
        game.SetGoals(true);
    }
}

// ---- Resets

void Timekeeper::ResetGame(bool isFadeReset, bool shouldPerfromSwitch) {
    // The switch flag matters to the contest alone; the rest of the reset is the same with or
    // without it.
    game.Play().OnPlayReset(shouldPerfromSwitch);
    GamePlayEvents::resetGame.Raise();
    game.gameTimer->PauseGameTimer();
    if (!isFadeReset || !MayPlay()) return;
    XDebug::Log("[Game Controller]: Waiting for 0.5 secons to start fading ", Mask::Game);
    GeneralUtilities::setDelay(CurrentPauses().beforeFade, {this, &Timekeeper::Fade});
}

void Timekeeper::Fade() {
    XDebug::Log("[Game Controller]: Performing fadeinout", Mask::Game);
    AlertView::ShowFadeInOut(kSecondsCovered, {this, &Timekeeper::OnScreenCovered},
                             {this, &Timekeeper::OnScreenUncovered});
}

void Timekeeper::OnScreenCovered() {
    // Characters are moved while the screen is covered, so the jump isn't seen. Who scored last
    // decides the spots.
    KickOffSpots(game, game.goals->DidAIMakeLastGoal()).ResetTransforms();
    game.player->FixArrowReset();
    // Against a bot, boost starts from nothing after each fade and stays stopped until Resume, so
    // that none is gained while waiting. PvP and drills keep what they had.
    if (!game.isPVPGame() && game.currentLevel->levelMode != LevelMode::Tutorial) {
        game.player->stamina = 0;
        game.player->StopStaminaRecovery();
        game.GamePlayUIControl()->StopBoostRecovery();
    }
    XDebug::Log("[Game Controller]: Reset Transform complete", Mask::Game);
}

void Timekeeper::OnScreenUncovered() {
    game.player->ResetPlayerState();
    game.ai->ResetPlayerState();
    GeneralUtilities::setDelay(CurrentPauses().afterFade, {this, &Timekeeper::Resume});
    if (game.currentLevel->levelMode != LevelMode::ShootWithGK) return;
    XDebug::LogError("Reactivating the goal keeper powerup again", Mask::Game);
    game.opening->PostGoalkeeper();
}

void Timekeeper::Resume() {
    // The match may have ended since the fade was scheduled. Play then stays stopped and the timer
    // paused.
    if (!MayPlay()) return;
    BeginGame();
    if (!game.isPVPGame()) game.GamePlayUIControl()->StartBoostRecovery();
}

}  // namespace strivix

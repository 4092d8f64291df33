/*
 * Ends a match once and carries its result to analytics, listeners, animations, the result screen
 * and the save. EndGame stops play and hands over to EndChallenge for the shooting modes, EndDrill
 * for the tutorial or EndContest for a match against an opponent. A forced win or loss and a lost
 * connection only prepare the score or a flag and then take the same way. Outside the tutorial,
 * wins lead to UpdatePlayerDataAfterWin and losses to ShowLoss, and both go through CareerProgress
 * for a career level. hasEnded blocks a second ending until Reopen clears it.
 */
#include "match/referee/match_result.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/records/levels_data.h"
#include "app/records/reward_data.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/rolls.h"
#include "app/utilities/x_debug.h"
#include "match/game_controller.h"
#include "match/referee/career_progress.h"
#include "match/referee/match_analytics.h"
#include "match/referee/timekeeper.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/game_play_ui_controller.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"
#include "pvp/pvp_backend.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using Constants::PVP_MATCHCODE_DRAW;
using Constants::PVP_MATCHCODE_LOSS;
using Constants::PVP_MATCHCODE_WIN;

constexpr int kBotMatchModeId = 1;
constexpr float kSecondsBetweenDrills = 1.75f;

void Note(std::string_view line) {
    XDebug::Log(line, Mask::Game);
}

}  // namespace

void MatchResult::EndGame(bool shouldKillTweens, bool isCurrentTutorialCompleted) {
    if (!CanEnd()) return;
    hasEnded = true;
    // Closed early, so that no goal changes the score while the result is being worked out.
    game.SetGoals(false);
    if (shouldKillTweens) {
        Note("[EndGame]: Killing all tweens");
        Tweens::KillAll();
        game.gamePlayUIController->isPopupVisible = false;
    }
    Tweens::Kill("allyBallCheckRoutine");
    game.gameTimer->PauseGameTimer();

    if (game.currentLevel->IsAttackMode()) return EndChallenge();
    if (game.currentLevel->levelMode == LevelMode::Tutorial) {
        EndDrill(isCurrentTutorialCompleted);
    } else {
        EndContest();
    }
    game.isGameOver = true;
    // Cleared only after EndContest, which asks several times whether this is a PvP match.
    GameController::SetIsPvpBotMode(false);
}

bool MatchResult::CanEnd() const {
    // False before a game exists and after the first ending, so a later call neither ends the
    // match twice nor, through Rig, rewrites its score.
    return !hasEnded && game.currentGame;
}

void MatchResult::Reopen() {
    hasEnded = false;
    game.isGameOver = false;
}

void MatchResult::Announce(bool isWin) {
    MatchAnalytics(game).SendGameEndAnalytics(isWin);
    GamePlayEvents::endGame.Raise(isWin);
}

/// Either may be absent.
void MatchResult::Celebrate(Ref<PlayerBase> winner, Ref<PlayerBase> loser) {
    if (winner) winner->StartWinCelebration(1, "normalWin");
    if (loser) loser->StartLoseState();
}

// ---- Forced endings

void MatchResult::ForceWin() {
    // A score of 1-0 wins a contest, and 1 goal reaches a target of 0 in the shooting modes.
    if (Rig(1, 0, 0)) EndGame(true, false);
}

void MatchResult::ForceLose(std::string info) {
    // A score of 0-1 loses a contest, and 0 goals fall short of a target of 1 in the shooting
    // modes.
    if (!Rig(0, 1, 1)) return;
    Note("[Game Controller]: Force lose called with info: " + info);
    _exitReason = std::move(info);
    EndGame(true, false);
}

void MatchResult::ForceDraw() {
    // The timekeeper decides what an even score leads to, just as when the time runs out.
    if (Rig(0, 0, 0)) game.timekeeper->OnTimeOver();
}

/// Sets the score and the shooting modes' target, so that every mode comes to the same result.
bool MatchResult::Rig(int playerGoals, int aiGoals, int target) {
    if (!CanEnd()) return false;
    game.currentGame->playerGoals = playerGoals;
    game.currentGame->aiGoals = aiGoals;
    game.currentLevel->playerStartGoalCountForAttack = target;
    return true;
}

void MatchResult::WatchConnection() {
    if (isDisconnectingPvP || game.controllerManager->getInternetConnectionProvider()->HasInternetConnection()) return;
    isDisconnectingPvP = true;
    game.gameTimer->PauseGameTimer();
    game.SetGoals(false);
    Announce(false);
    for (const Ref<PlayerBase>& character : std::array<Ref<PlayerBase>, 2>{game.ai, game.player}) {
        character->hasGameStarted = false;
        character->StartLoseState();
    }
    // The match ends only when the popup is answered. EndContest then takes the flag for a loss,
    // even at 2-0, and Lose does not announce it again.
    AlertView::ShowPopupWithOneOption(Translate("season.no.connection"), Translate("season.no.connection.info"),
                                      {this, [this] { EndGame(true, false); }});
}

// ---- Drills of the tutorial

void MatchResult::ListenToTutorial() {
    if (!game.tutorialController) return;
    game.tutorialController->OnCurrentTutorialCompleted.Add(this, &MatchResult::OnCurrentTutorialCompleted);
    game.tutorialController->OnCurrentTutorialLost.Add(this, &MatchResult::OnCurrentTutorialLost);
}

void MatchResult::OnCurrentTutorialCompleted() {
    // A completion that arrives while the next drill is waiting to load, with no tutorial pending,
    // means that the series was cut short. The drill before has already ended, so EndGame would
    // return without doing anything; the series is closed directly.
    const bool isSkippedBetweenDrills = nextDrill.IsRunning() && !TutorialManager::IsPending();
    isSkippedBetweenDrills ? EndSeries() : EndGame(true, true);
}

void MatchResult::OnCurrentTutorialLost(bool isDebugLose) {
    Celebrate(game.ai, game.player);
    // An ordinary failure restarts the same drill in place; the debug one ends it and loads the
    // scene again.
    if (isDebugLose) {
        EndGame(true, false);
    } else {
        game.ResetGame(true, false);
    }
}

void MatchResult::EndDrill(bool isCompleted) {
    TutorialManager& tutorial = *TutorialManager::instance;
    // Moved on before IsTutorialPending is asked below, so that the answer takes the finished
    // drill into account. A drill not completed keeps its number and is loaded again.
    if (isCompleted) tutorial.SetCurrentTutorial(tutorial.CurrentTutorial() + 1);
    GamePlayEvents::endGame.Raise(true);
    if (isCompleted) {
        Celebrate(game.player, game.ai);
    } else {
        Celebrate(game.ai, game.player);
    }

    if (!isCompleted || tutorial.IsTutorialPending()) {
        nextDrill = game.StartRoutine(LoadNextTutorial());
    } else {
        EndSeries();
    }
}

void MatchResult::EndSeries() {
    // Without this, a waiting LoadNextTutorial would load the drill scene over the closing
    // narrative.
    nextDrill.Stop();
    GameController::loadedlevel = 0;
    game.tutorialController->ShowPostCompleteTutorialNarrative();
}

Routine MatchResult::LoadNextTutorial() {
    co_await Seconds(kSecondsBetweenDrills);
    game.controllerManager->getSceneController()->LoadScene(Constants::SCENE_INTERACTIVE_TUTORIAL);
}

// ---- The shooting modes

void MatchResult::EndChallenge() {
    const Level& level = *game.currentLevel;
    if (game.currentGame->playerGoals >= level.playerStartGoalCountForAttack) {
        Announce(true);
        Celebrate(game.player, nullptr);
        return UpdatePlayerDataAfterWin(false);
    }
    // The report goes out now, but the endGame event, the result screen and the animation wait
    // until the narrative, if there is one, has closed. That is why Announce is not used here.
    MatchAnalytics(game).SendGameEndAnalytics(false);
    if (level.postGameLostNarratives->narrativeId == GamePlayNarative::kNone) return ProceedWithSpecialLevelLostFlow();
    game.gamePlayUIController->EnableNarrative(level.postGameLostNarratives,
                                               {this, &MatchResult::ProceedWithSpecialLevelLostFlow}, true);
}

void MatchResult::ProceedWithSpecialLevelLostFlow() {
    GamePlayEvents::endGame.Raise(false);
    ShowLoss();
    Celebrate(nullptr, game.player);
}

// ---- Matches against an opponent

void MatchResult::EndContest() {
    const StrivixGame& score = *game.currentGame;
    if (game.isPVPGame()) {
        // Sent before the result is decided, so it covers wins, losses, draws and lost connections
        // alike.
        game.controllerManager->getAnalyticsDataController()->LogPVP_OnEndGame(kBotMatchModeId, score.playerGoals,
                                                                               score.aiGoals, _exitReason);
    }
    if (isDisconnectingPvP || score.aiGoals > score.playerGoals) return Lose();
    if (score.playerGoals > score.aiGoals) return Win();
    if (game.isPVPGame()) return Draw();
    Note("[EndGame]: Draw Match (Local)");
}

void MatchResult::Win() {
    Note("[EndGame]: Player Won");
    if (game.isPVPGame()) PVPBackend::QueryWinMMR();
    Announce(true);
    Note("[EndGame]: Starting Win animation (Player Win, AI Lose)");
    Celebrate(game.player, game.ai);
    Note("[EndGame]: Processing player win");
    ProcessPlayerWin(false);
}

void MatchResult::Lose() {
    Note("[EndGame]: AI Won");
    if (game.isPVPGame()) PVPBackend::QueryLoseMMR();
    if (!isDisconnectingPvP) Announce(false);  // That was done when the network went.
    ShowLoss();
    Note("[EndGame]: Starting Win animation (Player Lose, AI Win)");
    Celebrate(game.ai, game.player);
}

/// Analytics count it as lost, and the listeners as won.
void MatchResult::Draw() {
    Note("[EndGame] Draw Match, finishing due is Playing PvP");
    MatchAnalytics(game).SendGameEndAnalytics(false);
    GamePlayEvents::endGame.Raise(true);
    game.player->StartLoseState();
    game.ai->StartLoseState();
    PVPBackend::QueryDrawMMR();
    game.gamePlayUIController->OnEndGame(PVP_MATCHCODE_DRAW, {}, {}, false, false, false);
}

// ---- What a result does to the save

void MatchResult::ShowLoss() {
    // canShowSkipLevel also counts the loss in the save, so this must run once per lost match.
    game.gamePlayUIController->OnEndGame(PVP_MATCHCODE_LOSS, {}, {}, false, canShowSkipLevel(),
                                         game.currentLevel->shouldDoubleRewardsWithAds);
}

/// Counts the loss, too. An event's stages are numbered like the career's levels, but are none of them.
bool MatchResult::canShowSkipLevel() {
    // These matches return before RecordLoss, so their losses do not add to the streak either.
    if (game.isPVPGame() || GameController::_eventdata || !game.currentLevel->shouldSkipLevelWithAds) return false;
    return CareerProgress(Save()).RecordLoss(game.currentLevel->levelNo);
}

void MatchResult::ProcessPlayerWin(bool levelSkipped) {
    Note("[Game Controller]: Processing player win. incrementing next level");
    Note("[Game Controller]: Updating player data after win");
    UpdatePlayerDataAfterWin(levelSkipped);
}

void MatchResult::UpdatePlayerDataAfterWin(bool levelSkipped) {
    if (game.isPVPGame()) {
        Note("[Game Controller]: PVP Game, returning from UpdatePlayerAfterWin...");
        // Returns before the save is touched: a PvP win changes neither the career nor the stored
        // data here.
        return game.gamePlayUIController->OnEndGame(PVP_MATCHCODE_WIN, {}, {}, false, false, true);
    }
    if (GameController::_eventdata) {
        game.gamePlayUIController->OnEndGame(PVP_MATCHCODE_WIN, EventRewards(), {}, false, false,
                                             game.currentLevel->shouldDoubleRewardsWithAds);
    } else if (levelSkipped) {
        CareerProgress(Save()).RecordSkip(game.currentLevel->levelNo);
        game.controllerManager->getSceneController()->LoadScene(Constants::SCENE_MENU, {},
                                                                Constants::RELOAD_MENU_FROM_GAME_SCENE);
    } else {
        PayCareerWin();
    }
    // Comes after the career has changed, so that the stored data includes the new progress.
    Provider().SetPlayerData();
}

void MatchResult::PayCareerWin() {
    const Level& level = *game.currentLevel;
    // RecordWin changes the save as it answers, so it must be called once per win. With
    // currentLevel at 5 in a longer career, winning level 5 moves the career to 6 and pays;
    // winning it again returns false and the prize list is empty, as it also is when the level has
    // no entry.
    const bool isFirstWin = CareerProgress(Save()).RecordWin(level.levelNo);
    const Shared<LevelDetails> prize = isFirstWin ? Provider().GetLevelsData()->Find(level.levelNo) : nullptr;
    const bool hasNarrative = level.postGameWinNarratives->narrativeId != GamePlayNarative::kNone;
    game.gamePlayUIController->OnEndGame(PVP_MATCHCODE_WIN, prize ? prize->reward : RewardList(),
                                         hasNarrative ? level.postGameWinNarratives : nullptr, isFirstWin, false,
                                         level.shouldDoubleRewardsWithAds);
}

RewardList MatchResult::EventRewards() const {
    const GameController::GameEventData& request = *GameController::_eventdata;
    const Shared<SpecialEvents> event = Provider().getSpecialEvents(request.eventDataKey);
    // Stage ids count from 1 and the list from 0, so id 3 reads entry 2; an id of 0 has no stage.
    const EventLevelInfo& stage = event->difficulty.at(request.difficulty).levelInfo.at(request.eventLevelId - 1);
    // The event is found by its plain key, but the progress by the key from WithSelectedTeam, so
    // the two must not be swapped.
    const auto progress = Save().GetSpecialEventsPlayerDifficultyDetails(
        GameController::WithSelectedTeam(request.eventDataKey), request.difficulty);
    // Once the progress is completed, a further win pays from the replay table. A missing table
    // pays nothing.
    const auto table = Provider().getRewardData(progress->isCompleted ? stage.replay_rewardID : stage.rewardID);
    if (!table) return {};
    return GeneralUtilities::GetRewards(table->CollectableRewards, event->startTimeJornada, event->endTimeJornada);
}

IPlayfabDataProvider& MatchResult::Provider() const {
    return *game.controllerManager->getPlayfabDataProvider();
}

StrivixPlayerData& MatchResult::Save() const {
    // A reference into the cached data, not a copy, so what CareerProgress changes is there for
    // SetPlayerData to store.
    return *Provider().GetPlayerDataFromCache()->gameData;
}

}  // namespace strivix

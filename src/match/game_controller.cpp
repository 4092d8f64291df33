/*
 * Builds a match when its scene starts, holds the state that the match's parts share, and passes
 * calls on to those parts. The request for a match lies in static members, which outlive the scene
 * and have to be cleared before the next one. Creation loads the level, fetches the references,
 * prepares the characters and rules and connects the audio; if the level or the references fail,
 * it leaves for another scene. Enabling subscribes the parts to their events, and starting runs
 * the opening. The parts hold a reference back to the controller and read the current characters,
 * level and score through it, so replacing one of these here reaches them at once.
 */
#include "match/game_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/ui/currency_counter.h"
#include "app/ui/screen_hold.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/hazards/cot_behaviour.h"
#include "match/hazards/mini_event_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/collision_broadcast.h"
#include "match/referee/developer_keys.h"
#include "match/referee/goal_judge.h"
#include "match/referee/match_opening.h"
#include "match/referee/match_result.h"
#include "match/referee/timekeeper.h"
#include "match/setup/level_loader.h"
#include "match/setup/line_up.h"
#include "match/setup/match_settings.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/camera/camera_shake.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/team_indicators.h"
#include "players/ai/ally_behaviour.h"
#include "players/celebration_animation_data.h"
#include "players/game_timer.h"
#include "players/player_controller_v3.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kRunningTimeScale = 0.5f;  // At or below it the game counts as paused.

}  // namespace

ENGINE_COMPONENT(GameController);

// The parts receive a controller that is still under construction. Their constructors may keep the
// reference, but the level and the characters are not there until OnCreate.
GameController::GameController()
    : opening(std::make_unique<MatchOpening>(*this)),
      goals(std::make_unique<GoalJudge>(*this)),
      timekeeper(std::make_unique<Timekeeper>(*this)),
      result(std::make_unique<MatchResult>(*this)),
      play(std::make_unique<MatchPlay>(*this)) {}

// Defined here, where the parts' types are complete, as unique_ptr needs that to delete them.
GameController::~GameController() = default;

void GameController::Describe(Description& description) {
    ENGINE_FIELDS(description, LevelStructureForAI_1, LevelStructureForAI_2, ground, BallStartTransform,
                  _celebrationData, AI_GoalLine, Player_GoalLine, fenceCollider, fadePanel, fadePanelArea,
                  teamIndicators, miniEventController, cOTBehaviour, gamePlayUIController, tutorialController,
                  tutorialCameraShake, tutorialData, tutorialPlayerData, tackleTutorialGeneralAINodes,
                  switchTutorialGeneralAINodes);
}

// ---- The request

void GameController::SetIsPvpBotMode(bool value) {
    XDebug::Log(Format("Setting PVP Bot Mode to: <color=yellow>{0}</color>", value), Mask::PvP);
    botMode = value;
}

void GameController::CleanStatics() {
    // Static members survive a change of scene, so without this the next match would start from
    // the old request and a pointer to a controller that is gone.
    loadedlevel = -1;
    SetIsPvpBotMode(false);
    instance = nullptr;
    botLevel = 0;
    _eventdata = nullptr;
}

void GameController::ResetBotMode() {
    // Unlike CleanStatics this leaves the loaded level, the instance and the event data alone, and
    // the bot level goes to 1, not 0.
    botLevel = 1;
    SetIsPvpBotMode(false);
}

std::string GameController::WithSelectedTeam(const std::string& key) {
    // Team 2 turns the key "Goal" into "Goal2". Team 0 leaves it as it is.
    return teamSelected > 0 ? key + std::to_string(teamSelected) : key;
}

// ---- Life

void GameController::OnCreate() {
    instance = this;
    // Opaque from the start, so that the pitch is not seen while it is being put together.
    if (fadePanel) fadePanel->SetAlpha(1);
    if (!InitializeLevel()) GiveUp();
}

bool GameController::InitializeLevel() {
    LineUp lineUp(*this);
    // The references are fetched only once the scene has loaded. The steps below use them
    // unchecked, so nothing may move above this line that needs a character or a level.
    if (!LevelLoader(*this).LoadLevelScene() || !lineUp.FetchReferences()) return false;
    PrepareEnvironment(*this);
    lineUp.PrepareCharacters();
    SetGameRules(*this);
    UpdateGameSettings(*this);
    FixUpCollisions();
    lineUp.TakePositions();
    // From goal to goal, so both level structures must have been found by now.
    fieldLength = glm::distance(LevelStructureForAI_1->Goal->Position(), LevelStructureForAI_2->Goal->Position());
    result->ListenToTutorial();
    audioController = New<GamePlayAudioController>();
    // Last, because it is handed the characters and the ball that the earlier steps provide.
    audioController->Init(controllerManager->getAudioController(), player, ai, ball, gamePlayUIController);
    return true;
}

/// A match that cannot be built must not strand the player behind the loading cover. While the tutorial is pending
/// its drill wins over whatever was asked for, and only the tutorial's own scene can play it.
void GameController::GiveUp() {
    // Also keeps OnPause from pausing a match that was never built, since PausesOnLeaving asks
    // whether the controller is enabled.
    SetEnabled(false);
    // Without the manager there is no scene controller to leave through.
    if (!controllerManager) return;
    const bool isDrillElsewhere = TutorialManager::IsPending() && !tutorialController;
    // The callback captures the scene controller and the flag but not this object, so it does not
    // depend on the controller still being there when it runs.
    CallAfter(0, [scenes = controllerManager->getSceneController(), isDrillElsewhere] {
        // Cleared before either scene is loaded, so that neither finds the failed request.
        CleanStatics();
        if (isDrillElsewhere) return scenes->LoadScene(Constants::SCENE_INTERACTIVE_TUTORIAL);
        scenes->LoadScene(Constants::SCENE_MENU, {}, Constants::RELOAD_MENU_FROM_GAME_SCENE);
    });
}

void GameController::OnEnable() {
    // Unsubscribing first keeps a second enabling from registering the handlers twice, which would
    // handle every event double.
    DisableEvents();
    play->ListenToEvents();
    goals->ListenToEvents();
    timekeeper->ListenToEvents();
}

void GameController::DisableEvents() {
    // These must remain the same parts that OnEnable subscribes.
    play->DisableEvents();
    goals->DisableEvents();
    timekeeper->DisableEvents();
}

void GameController::OnStart() {
    StartRoutine(opening->Open());
}

void GameController::OnUpdate() {
    SetUpEditorOrPCInputs(*this);
    // There is no score to settle before SetScoreboard has run, so the connection is not watched
    // until then.
    if (botMode && currentGame) result->WatchConnection();
}

/// Leaving the game pauses the match once the screen is the player's: opened beneath a cover, the pause could be
/// neither seen nor reached, and it would stop the time that the cover's lifting waits for.
void GameController::OnPause(bool paused) {
    // Tested twice: now, to see whether a pause is wanted at all, and again in PauseOnLeaving, as
    // the wait for a free screen can be long.
    if (paused && PausesOnLeaving()) ScreenHold::WhenFree({this, [this] { PauseOnLeaving(); }});
}

bool GameController::PausesOnLeaving() const {
    // A match already paused has a low time scale and so is not paused a second time.
    if (!IsEnabled() || Time::Scale() <= kRunningTimeScale || gameTimer->TimesUp() || HasEnded()) return false;
    return currentLevel->levelNo != 0 && !TutorialManager::IsPending();
}

/// Paused meanwhile, ended or gone to the tutorial, the match needs no pause any more.
void GameController::PauseOnLeaving() {
    if (PausesOnLeaving()) PauseGame();
}

void GameController::OnDisable() {
    // Missing when the level could not be built, as OnCreate then disables the controller before
    // any audio exists.
    if (audioController) audioController->DeAssignListeners();
}

// Its parts' handlers go with them.
void GameController::OnDestroy() {
    XDebug::Log("DESTROY GAME CONTROLLER EVENTS", Mask::Game);
    specificAvatarData = nullptr;
}

// ---- What its parts share

Shared<GamePlayRulesData> GameController::GetGamePlayRules() const {
    // Rules set for this match win over those of the level. Readers should come through here, or
    // they would miss the replacement.
    return newRules ? newRules : currentLevel->gamePlayRulesData;
}

Ref<GamePlayUIButtons> GameController::GamePlayUIControl() const {
    return gamePlayUIController->getGameplayUIButtonsController();
}

void GameController::SetScoreboard(const StrivixGame& scoreboard) {
    // A copy of its own, which both characters then share with the controller: a goal counted in
    // it is seen by all three, while later changes to the caller's scoreboard are not.
    currentGame = New<StrivixGame>(scoreboard);
    ai->SetCurrentGame(currentGame, currentLevel);
    player->SetCurrentGame(currentGame, currentLevel);
}

void GameController::AnnounceBalance() const {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    CurrencyCounter::onCurrencyUpdate.Raise(provider->GetCoins(), provider->GetTokens());
}

void GameController::UpdateReferences() {
    // The AI's director asks for these two at each use and keeps no copy, so it follows the new
    // characters at once.
    player = GeneralUtilities::getActivePlayer();
    ai = GeneralUtilities::getActiveOpponent();
}

void GameController::FixUpCollisions() {
    LineUp(*this).FixUpCollisions();
}

void GameController::OnShoot(ShotType type) {
    // The empty second argument means that no callback follows, unlike the AI's shot, which hands
    // over its rest.
    player->Shoot(type, {}, currentLevel->playerTeamAssistedShootEnabled);
}

bool GameController::shouldCheckLastGoalStatistics() const {
    // False before the scoreboard is set and at 0:0, true from the first goal of either side.
    return currentGame && (currentGame->playerGoals > 0 || currentGame->aiGoals > 0);
}

Ref<Object> GameController::getAIGoal() const {
    // The goal that the AI attacks, not the one it defends: AIDirector::TargetGoal reads the same
    // structure.
    return currentAILevelStructure->Goal;
}

// Not reversed: the user's character carries an ally's component, and so counts as one of the computer's team.
Ref<Object> GameController::getTargetGoal(Ref<PlayerBase> character) {
    return (isCharacterIsInAITeam(character) ? currentPlayerLevelStructure : currentAILevelStructure)->Goal;
}

void GameController::SetWinLoseAnimations(Ref<PlayerBase> winner, Ref<PlayerBase> loser) {
    winner->StartRandomWinCelebration(_celebrationData);
    loser->StartLoseState();
}

void GameController::PauseGame() {
    // Only announces the pause. Stopping the match is left to whoever listens to the event.
    GamePlayEvents::pauseGame.Raise();
}

// ---- What its parts do

void GameController::SetGoals(bool enabled) {
    // From here on the controller only forwards, so that callers need not know which part does the
    // work.
    goals->SetGoals(enabled);
}
bool GameController::areGoalsActive() const {
    return goals->areGoalsActive();
}
void GameController::FadeOut(float delay) {
    opening->FadeOut(delay);
}
void GameController::ResetGame(bool isFadeReset, bool shouldPerfromSwitch) {
    timekeeper->ResetGame(isFadeReset, shouldPerfromSwitch);
}
void GameController::AddExtraTimeByUser(int extraSeconds) {
    timekeeper->AddExtraTimeByUser(extraSeconds);
}
void GameController::EndGame(bool shouldKillTweens, bool isCurrentTutorialCompleted) {
    result->EndGame(shouldKillTweens, isCurrentTutorialCompleted);
}
void GameController::ProcessPlayerWin(bool levelSkipped) {
    result->ProcessPlayerWin(levelSkipped);
}
bool GameController::HasEnded() const {
    return result->HasEnded();
}
void GameController::ForceWin() {
    result->ForceWin();
}
void GameController::ForceLose(std::string info) {
    result->ForceLose(std::move(info));
}
void GameController::ForceDraw() {
    result->ForceDraw();
}
bool GameController::CanPlayerPerformPowerup(PowerupType powerupType) {
    return play->CanPlayerPerformPowerup(powerupType);
}

}  // namespace strivix

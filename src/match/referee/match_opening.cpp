/*
 * Takes a built match to its first kick-off. Open waits for the scenes, opens the screen and
 * applies the level's mode to the score, the buttons and the characters. The rest hangs on
 * onPanelActivated: OnScreenShown leads to the narrative, if there is one, and then to
 * StartCountDown, which hands over to the timekeeper's KickOff. A pending tutorial skips the
 * countdown.
 */
#include "match/referee/match_opening.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/delays.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/hazards/mini_event_controller.h"
#include "match/referee/timekeeper.h"
#include "match/setup/line_up.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/hud/ui_hud_view.h"
#include "match_ui/indicators/object_follower.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"
#include "pvp/pvp_utils.h"

namespace strivix {
namespace {

// Seconds.
constexpr float kWaitBeforeScreen = 1;
constexpr float kWaitBeforeUncovering = 0.1f;
constexpr float kCoverFade = 0.5f;
constexpr float kCoverGrowth = 0.6f;

constexpr float kCoverFinalScale = 5;

}  // namespace

Routine MatchOpening::Open() {
    while (Scenes::IsLoading()) co_await NextFrame();
    // Counted before the screen opens, so a match left halfway has used its contracts too.
    ConsumeContracts();
    co_await Seconds(kWaitBeforeScreen);

    OpenScreen();
    UpdateGameObjective();
    if (TutorialManager::IsPending() || game.currentLevel->levelNo == 0) ClearScreenForBeginner();
    LineUp(game).ShareNodeMaps();
    game.Play().ListenToPlayerAllies();
    game.originalPlayer = game.player->Self();
    game.originalAI = game.ai->Self();
}

void MatchOpening::ConsumeContracts() const {
    const LevelType type = game.currentLevel->levelType;
    // An event match counts for the stars in every type but ONE_VS_ONE; elsewhere only
    // THREE_VS_THREE counts, and not on level 0. So a TWO_VS_ONE uses contracts in an event but
    // not in the career.
    const bool starsPlay = GameController::_eventdata
                               ? type != LevelType::ONE_VS_ONE
                               : type == LevelType::THREE_VS_THREE && GameController::loadedlevel != 0;
    // An absent setting reads as 1, so contracts are used unless something has turned that off.
    if (starsPlay && Preferences::GetInt(Constants::TOOL_CONTRACT_CONSUMPTION, 1) == 1) {
        game.controllerManager->getClubManagerController()->UpdateConsumptionCountForSelectedStars();
    }
}

void MatchOpening::OpenScreen() {
    GamePlayUIController& screen = *game.gamePlayUIController;
    screen.InitializeView(Scenes::Find<ViewResource>()->GAME_BUTTONS_PANEL, game.controllerManager);
    screen.onPanelActivated.Add(this, &MatchOpening::OnScreenShown);
    game.GamePlayUIControl()->SetGameplayLevelType(game.currentLevel);
    if (!game.isPVPGame()) return;
    screen.SetNetworkPlayerNames(PVPUtils::GetNetworkPlayerDisplayInfo(1), PVPUtils::GetNetworkPlayerDisplayInfo(2));
}

void MatchOpening::ClearScreenForBeginner() {
    if (Scenes::IsLoaded(Constants::SCENE_INTERACTIVE_TUTORIAL_LOADING)) {
        Scenes::Unload(Constants::SCENE_INTERACTIVE_TUTORIAL_LOADING);
    }
    game.gamePlayUIController->DisablePauseButton();
    game.gamePlayUIController->DisableCurrencyInfo();
}

void MatchOpening::UpdateGameObjective() {
    const Level& level = *game.currentLevel;
    // The two goal fields serve as a head start here: a PlayerAttack level with
    // aiStartGoalCountForAttack at 2 opens at 0-2. In the shooting modes
    // playerStartGoalCountForAttack is instead the target to reach.
    game.SetScoreboard({
        .gameTime = static_cast<float>(game.GetGamePlayRules()->totalGameTime),
        .playerGoals = level.levelMode == LevelMode::PlayerDefense ? level.playerStartGoalCountForAttack : 0,
        .aiGoals = level.levelMode == LevelMode::PlayerAttack ? level.aiStartGoalCountForAttack : 0,
    });
    switch (level.levelMode) {
        case LevelMode::PlayerAttack:
        case LevelMode::PlayerDefense: ShowHeadStart(); break;
        case LevelMode::NormalShootOnly: game.GamePlayUIControl()->DisablePowershootMechanism(); break;
        case LevelMode::ShootWithGK: PostGoalkeeper(); break;
        case LevelMode::Tutorial: ApplyTutorialLogic(); break;
        case LevelMode::NoPowerup:
            game.player->SetAllPowerups(false);
            game.ai->SetAllPowerups(false);
            break;
        default: break;
    }
    if (level.IsAttackMode()) SendOpponentOff();
    game.GamePlayUIControl()->SetPowerupsButtonVisibility(level.shouldUsePowerupsInLevel);
    if (game.miniEventController && !level.shouldUseMiniEventsInLevel) game.miniEventController->SetEnabled(false);
}

void MatchOpening::ShowHeadStart() {
    const StrivixGame& score = *game.currentGame;
    // The display is called directly instead of through the goal events, so listeners such as the
    // goal judge do not take the head start for a goal. SetScore takes the computer's count first.
    game.gamePlayUIController->getHUDView()->OnPlayerGoal(score.playerGoals, score.aiGoals);
    game.gamePlayUIController->getHUDView()->OnAIGoal(score.aiGoals, score.playerGoals);
    game.gamePlayUIController->SetScore(score.aiGoals, score.playerGoals);
}

void MatchOpening::PostGoalkeeper() {
    game.player->EnableAndActivatePowerup(PowerupType::GOALKEEPER, game.controllerManager,
                                          static_cast<float>(game.GetGamePlayRules()->totalGameTime), game.Self(),
                                          game.currentPlayerLevelStructure);
}

void MatchOpening::ApplyTutorialLogic() {
    using enum TutorialMode;
    const TutorialMode drill = game.currentLevel->tutorialMode;
    game.GamePlayUIControl()->SetTutorialButtonVisibility(drill);
    if (drill == Dribble || drill == Sprint) {
        // These drills have no ball on the pitch, so the player must be allowed to play without
        // one.
        game.player->allowPlayingWithoutBall = true;
        game.ball->Self()->SetActive(false);
    }
    if (drill == Dribble || drill == Pass || drill == Shoot) SendOpponentOff();
    if (drill == Shoot || drill == SwitchPlayers) {
        game.tutorialController->midTutorialNarrative = game.currentLevel->postGameWinNarratives;
    }
}

void MatchOpening::SendOpponentOff() {
    game.ai->Self()->SetActive(false);
    DisableAIShadow();
}

void MatchOpening::DisableAIShadow() {
    // The shadow is an object of its own that follows the character, so it has to be switched off
    // separately. The search stops at the first match.
    for (const Ref<ObjectFollower>& shadow : Scenes::FindAll<ObjectFollower>()) {
        if (shadow->FollowedObject() == game.ai->Self()) return shadow->Self()->SetActive(false);
    }
}

void MatchOpening::OnScreenShown() {
    // Unsubscribed at once, so that a later activation of the panel cannot start a second
    // countdown.
    game.gamePlayUIController->onPanelActivated.RemoveAll(this);
    AlertView::ShowFadeOut();
    if (game.currentLevel->naratives->narrations.empty()) {
        StartCountDown();
    } else {
        InitializeNarativePopup();
    }
}

void MatchOpening::InitializeNarativePopup() {
    game.gamePlayUIController->EnableNarrative(game.currentLevel->naratives, {this, &MatchOpening::StartCountDown},
                                               true);
}

void MatchOpening::StartCountDown() {
    // A drill starts at once, without the countdown and without lifting the cover here.
    if (TutorialManager::IsPending()) return game.timekeeper->KickOff();
    FadeOut(kWaitBeforeUncovering);
    game.gamePlayUIController->StartCountdownTimer(Constants::COUNTDOWN_OFFLINE);
    // The delay equals the time given to the countdown on the screen, so play starts as it runs
    // out.
    GeneralUtilities::setDelay(Constants::COUNTDOWN_OFFLINE, {game.timekeeper.get(), &Timekeeper::KickOff});
}

void MatchOpening::FadeOut(float delay) {
    // Unscaled time lets the cover lift even while the game's time is slowed or stopped. With a
    // delay of 0.1 the fade ends at 0.6 s and the growth at 0.7 s, when the area is switched off
    // and no longer lies over the screen.
    if (game.fadePanel) Tweens::Fade(game.fadePanel, 0, kCoverFade).SetDelay(delay).SetUnscaled();
    if (const Ref<Object> area = game.fadePanelArea) {
        Tweens::Scale(area, kCoverFinalScale, kCoverGrowth)
            .SetDelay(delay)
            .SetUnscaled()
            .OnComplete({area, [area] { area->SetActive(false); }});
    }
}

}  // namespace strivix

/*
 * Runs the screen of a match: the names, the countdown, the popups for goals and periods, the
 * pause panel, the narratives and the token store. InitializeView comes first, since it hands over
 * the controller hub that pausing, narratives and the store work with. While enabled, the panel
 * listens to the match's events; the handlers for goals and half time store the score or the clock
 * before they request a popup.
 */
#include "match_ui/game_play_ui_controller.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/countdown.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "match/data/game_play_button_data.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_hud_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/hud/ui_hud_view.h"
#include "match_ui/pause/pause_view.h"
#include "match_ui/popups/assign_value.h"
#include "match_ui/popups/ui_info_popup_view.h"
#include "match_ui/rewards/offers.h"
#include "players/game_play_events.h"
#include "pvp/match/network_game_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
// A digit drops from three times its size to its normal one in 0.35 seconds, well within the
// second it is shown for.
constexpr float kDigitStartScale = 3;
constexpr float kDigitLandSeconds = 0.35f;

// Without a TutorialManager nothing is pending.
bool IsTutorialPending() {
    return TutorialManager::instance && TutorialManager::instance->IsTutorialPending();
}

}  // namespace

ENGINE_COMPONENT(GamePlayUIController);

void GamePlayUIController::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, gamePlayButtonData, gamePlayRulesData, gamePlayPopupData, isPvpGame, uiButtonsController,
                  hudView, pausePanel, countDownParent, countDownText, youText, rivalText, tutorialHUD, _menuPanel,
                  _currencyCounter);
}

// Each subscription needs its counterpart in OnDisable, or enabling the panel again would add a
// second handler for the same event.
void GamePlayUIController::OnEnable() {
    GamePlayEvents::halfTimeReached.Add(this, &GamePlayUIController::OnHalfTimeReached);
    GamePlayEvents::onExtraTimeStart.Add(this, &GamePlayUIController::OnExtraTime);
    GamePlayEvents::onPlayerGoal.Add(this, &GamePlayUIController::OnPlayerGoal);
    GamePlayEvents::onAIGoal.Add(this, &GamePlayUIController::OnAIGoal);
    GamePlayEvents::pauseGame.Add(this, &GamePlayUIController::OnGamePause);
}

void GamePlayUIController::OnDisable() {
    GamePlayEvents::halfTimeReached.RemoveAll(this);
    GamePlayEvents::onExtraTimeStart.RemoveAll(this);
    GamePlayEvents::onPlayerGoal.RemoveAll(this);
    GamePlayEvents::onAIGoal.RemoveAll(this);
    GamePlayEvents::pauseGame.RemoveAll(this);
}

void GamePlayUIController::InitializeView(Ref<CanvasGroup> panel, IControllerManager* hub,
                                          Ref<PlayfabLoginController>) {
    initializeView(panel, hub, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
    ActivateView();
    // A pending tutorial without a HUD of its own falls through to the normal one.
    if (IsTutorialPending() && tutorialHUD) {
        hudView->Self()->SetActive(false);
        // The bars are set up while the tutorial's HUD is still to be switched on. The early
        // return leaves the two name labels alone, as the HUD view has just been hidden.
        tutorialHUD->Get<TutorialHUDController>()->InitializeProgressBars();
        tutorialHUD->SetActive(true);
        return;
    }
    // Placeholders, which SetNetworkPlayerNames replaces. Names set before this point would be
    // overwritten here.
    youText->SetText(Translate("You"));
    rivalText->SetText(Translate("Rival"));
}

void GamePlayUIController::SetNetworkPlayerNames(std::string playerDisplayInfo, std::string rivalDisplayInfo) {
    networkPlayerDisplayInfo = std::move(playerDisplayInfo);
    networkRivalPDisplayInfo = std::move(rivalDisplayInfo);
    // Shown from the fields, because the parameters have been moved from.
    ShowPlayerName(youText, networkPlayerDisplayInfo);
    ShowPlayerName(rivalText, networkRivalPDisplayInfo);
}

// An earlier countdown is not stopped, and two at once would write to the same label, so let one
// finish before starting another.
void GamePlayUIController::StartCountdownTimer(int start) {
    StartRoutine(CountDown(start));
}

// A start of 3 shows 3, 2 and 1 for a second each and hides the panel after the third second. With
// zero or less the loop is skipped and the panel is hidden again at once.
Routine GamePlayUIController::CountDown(int start) {
    countDownParent->Self()->SetActive(true);
    for (int number = start; number > 0; --number) {
        countDownText->SetText(ToText(number));
        // The scale and the alpha are put back for each number, since the tweens of the number
        // before have left both at 1.
        countDownText->Self()->SetLocalScale(Vec3(kDigitStartScale));
        Tweens::Scale(countDownText->Self(), 1, kDigitLandSeconds).SetEase(Ease::OutBack);
        countDownParent->SetAlpha(0);
        Tweens::Fade(countDownParent, 1, kFadeSeconds);
        co_await Seconds(1);
    }
    countDownParent->Self()->SetActive(false);
}

// Takes the computer's goals first, then the user's.
void GamePlayUIController::SetScore(int aiGoal, int playerGoal) {
    aiGoals = aiGoal;
    playerGoals = playerGoal;
}

void GamePlayUIController::DisablePauseButton() {
    uiButtonsController->DisablePauseButton();
}

void GamePlayUIController::DisableCurrencyInfo() {
    if (_currencyCounter) _currencyCounter->SetActive(false);
}

// Clears away the buttons, the HUD, the currency counter and any open popup, so that none of them
// shows during the result.
void GamePlayUIController::SetUpForResultAnimation() {
    uiButtonsController->Self()->SetActive(false);
    hudView->Self()->SetActive(false);
    DisableCurrencyInfo();
    if (currentPopup) currentPopup->SetActive(false);
}

// The caller can rely on going on: onComplete runs at once if there is no narrative or it is not
// due, and otherwise is passed on to ShowNarrative inside `resume`.
void GamePlayUIController::EnableNarrative(Shared<GamePlayNarative> narrative, Action onComplete, bool force) {
    XDebug::Log("Display game narrative :" + ToText(force), Mask::Game);
    // A forced narrative is no step of the menus' guidance, so its id must not count as one seen.
    if (!narrative || !(force || shouldDisplayNarrative(controllerManager, narrative->narrativeId)))
        return onComplete();
    const Ref<CanvasGroup> screen = Self()->Get<CanvasGroup>();
    // Brings the screen back before onComplete, so that whatever follows starts with it visible.
    // The lambda holds copies, as it outlives this call.
    const auto resume = [screen, onComplete] {
        screen->SetAlpha(1);
        onComplete();
    };
    // Only the alpha changes; the object stays active while the narrative is up.
    screen->SetAlpha(0);
    ShowNarrative(controllerManager, narrative, {this, resume});
}

void GamePlayUIController::OnPlayerGoal(int player, int ai) {
    // The event brings the user's goals first, so the two are swapped: at 2-1 to the user,
    // SetScore gets 1 and 2.
    SetScore(ai, player);
    // The score is stored in any case, but the popup needs a TutorialManager with nothing pending.
    // The computer's goal has no such condition.
    if (TutorialManager::instance && !IsTutorialPending())
        RequestPopup(Constants::GAMEPLAY_EVENT_PLAYER_GOAL_SCORED_ID);
}

void GamePlayUIController::OnAIGoal(int ai, int player) {
    SetScore(ai, player);
    RequestPopup(Constants::GAMEPLAY_EVENT_AIGOAL_SCORED_ID);
}

void GamePlayUIController::OnHalfTimeReached() {
    XDebug::Log("[UI Controller]: Displaying Gameplay popup", Mask::Game);
    // The clock is set to half of the whole time, so a total of 180 gives 90. It is stored before
    // the popup is requested.
    timer = Countdown::MinutesSeconds(gamePlayRulesData->totalGameTime / 2);
    RequestPopup(Constants::GAMEPLAY_EVENT_SECOND_HALF_ID);
}

void GamePlayUIController::OnExtraTime() {
    RequestPopup(Constants::GAMEPLAY_EVENT_EXTRA_TIME_ID);
}

// A PvP match against a bot is run by the local GameController, so it counts as offline here
// although isPvpGame is set. Without a GameController, isPvpGame alone decides.
bool GamePlayUIController::IsNetworked() const {
    return isPvpGame && !(GameController::instance && GameController::isPvpBotMode());
}

void GamePlayUIController::OnGamePause() {
    // Before the match opens its screen (a second after the scene loads) there is nothing to pause yet.
    if (!controllerManager || !pausePanel || (currentPopup && currentPopup->Get<AssignValue>())) return;
    // Once a match has ended its result is on the way, behind a goal's banner perhaps, and nothing may cover it.
    if (IsNetworked()) {
        // Looked up at each pause. If there is none, the panel stays closed.
        const Ref<NetworkGameController> online = Scenes::Find<NetworkGameController>();
        if (!online || online->HasEnded()) return;
        pausePanel->InitializeNetworkPause(controllerManager, online);
    } else {
        if (GameController::instance && GameController::instance->HasEnded()) return;
        pausePanel->Initialize(controllerManager, GameController::instance);
    }
}

void GamePlayUIController::ShowStore() {
    // Made the last of its siblings, so that they do not cover it.
    _menuPanel->SetAsLastSibling();
    _menuPanel->SetActive(true);
    controllerManager->getAnalyticsDataController()->LogButtonClicked("Dashboard", "Store");
    // If the store does not open, its callback cannot be relied on to close the menu panel, so
    // that is done here.
    if (!OpenTokenStore(controllerManager, {this, &GamePlayUIController::CloseStore})) CloseStore();
}

void GamePlayUIController::CloseStore() {
    _menuPanel->SetActive(false);
}

// Only makes the offer; ShowStore is handed over as the callback that opens the store.
void GamePlayUIController::ShowInsufficientTokenPopup() {
    OfferTokenStore(Self(), "do.not.have.sufficient.token",
                    controllerManager->getAddressableController()->getImageData("GameGems_Warning"),
                    {this, &GamePlayUIController::ShowStore});
}

}  // namespace strivix

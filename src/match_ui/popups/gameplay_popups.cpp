/*
 * Shows the match's popups one at a time and carries out what the player chooses after a loss. A
 * request waits while `isPopupVisible` is set; showing then creates the popup, fills it as a
 * result or an info popup, fades it in and, if its details say so, schedules its closing. When the
 * fade out ends, the popup is removed and the match is reset, unless another request is waiting.
 * Granting extra time removes the popup without that reset.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "match/game_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/popups/assign_value.h"
#include "match_ui/popups/ui_info_popup_view.h"
#include "match_ui/result/event_stage.h"
#include "match_ui/result/result_animator_controller.h"
#include "pvp/match/network_game_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr char kCloseDelayId[] = "popupDisplay";
constexpr float kQueuePollSeconds = 0.1f;
constexpr size_t kStarsInATeam = 2;

}  // namespace

// ---- Showing and closing

void GamePlayUIController::RequestPopup(int popupId) {
    // Only the id is kept while waiting. Scores, timer and texts are read when the popup is shown,
    // not when it was asked for.
    WhenNoPopupIsVisible({this, [this, popupId] { ShowGameplayPopup(popupId); }});
}

void GamePlayUIController::WhenNoPopupIsVisible(Action request) {
    // With nothing on screen the request runs within this call, without a routine.
    if (!isPopupVisible) return request();
    StartRoutine(waitForPopupClose(std::move(request)));
}

Routine GamePlayUIController::waitForPopupClose(Action request) {
    // OnPopupClosed reads this count to learn that another request is due, and then leaves the
    // match alone.
    ++waitingForPopupClose;
    while (isPopupVisible) {
        XDebug::Log("Waiting for popup to close...", Mask::UI);
        co_await Seconds(kQueuePollSeconds);
    }
    // Lowered before the request runs, so that the count holds only those still waiting. If the
    // request shows a popup, the others find the flag set again and keep waiting.
    --waitingForPopupClose;
    request();
}

void GamePlayUIController::ShowGameplayPopup(int popupId, const std::string& customizedText, bool) {
    RemovePopup();  // One whose closing was killed with the match's tweens.
    const PopupDetails& details = gamePlayPopupData->popupList.at(popupId);
    // A customized text replaces the description. Both are keys for Translate, not finished text.
    const std::string text = Translate(customizedText.empty() ? details.description : customizedText);
    currentPopup =
        Instantiate(details.OverridePopupPrefab ? details.OverridePopupPrefab : gamePlayPopupData->popupPrefab, Self());
    // The prefab decides the filling, not the id: one with an AssignValue is a result popup, and
    // any other must have a UiInfoPopupView.
    if (currentPopup->Get<AssignValue>()) {
        FillResultPopup(popupId, text);
    } else {
        FillInfoPopup(popupId, details, text);
    }
    // `displayTime` is the length of the fade, not the time on screen.
    Tweens::Fade(currentPopup->Get<CanvasGroup>(), 1, details.displayTime)
        .SetEase(details.displayEase)
        .SetDelay(details.delay);
    isPopupVisible = true;

    XDebug::Log(Format("[UI Controller]: Checking for autoclose popup : {0}", details.isAutoClosed), Mask::Game);
    if (!details.isAutoClosed) return;
    XDebug::Log(Format("[UI Controller]: Waiting for {0} to close the popup", details.timeToCloseInSec), Mask::Game);
    // Counted from now, not from the end of the fade: a delay of 0.5 and 2 seconds to close start
    // the closing after 2.5. The details are captured as a copy, and the action is tied to this
    // popup rather than to the controller.
    GeneralUtilities::setDelay(details.delay + static_cast<float>(details.timeToCloseInSec),
                               {currentPopup, [this, details] { ClosePopup(details.displayTime, details.hideEase); }},
                               kCloseDelayId);
}

void GamePlayUIController::FillInfoPopup(int popupId, const PopupDetails& details, const std::string& text) {
    // Stays empty unless a goal was scored, and then holds the scorer's total only.
    std::string score;
    if (popupId == Constants::GAMEPLAY_EVENT_PLAYER_GOAL_SCORED_ID) score = ToText(playerGoals);
    if (popupId == Constants::GAMEPLAY_EVENT_AIGOAL_SCORED_ID) score = ToText(aiGoals);

    const Ref<UiInfoPopupView> view = currentPopup->Get<UiInfoPopupView>();
    if (!details.OverridePopupPrefab) return view->SetIcon_DescriptionText(details.icon, score, timer);
    // A popup with its own prefab goes behind the controller's other children.
    currentPopup->SetAsFirstSibling();
    view->SetDescriptionText(text, score, timer);
    // Defaults first. The next call skips an empty display info, so "You" and "Rival" remain where
    // no name is known.
    view->SetNetworkNames(Translate("You"), Translate("Rival"));
    view->SetNetworkNames(networkPlayerDisplayInfo, networkRivalPDisplayInfo);
}

void GamePlayUIController::FillResultPopup(int popupId, const std::string& text) {
    // Left empty for anything but a loss outside PvP, which hides replay, quit and extra time.
    AssignValue::Choices choices;
    if (popupId == Constants::GAMEPLAY_YOU_LOSE_STATE && !isPvpGame) {
        choices = {{this, &GamePlayUIController::Replay},
                   {this, &GamePlayUIController::Quit},
                   {this, &GamePlayUIController::GrantExtraTime},
                   {this, &GamePlayUIController::ShowInsufficientTokenPopup}};
    }
    const Ref<AssignValue> content = currentPopup->Get<AssignValue>();
    content->SetNetworkNames(youText->Text(), rivalText->Text());
    content->SetScore(playerGoals, aiGoals, Translate("tap.to.continue"), text, std::move(choices));

    // Comes after SetScore, which hides the ticket container.
    if (const auto event = EventStage::Running(controllerManager)) {
        content->SetSEDeatils(Translate("event.ticket"), Format("{0}/{1}", event->TicketsLeft(), event->MaxTickets()));
        // Every result except a win marks the event's stage as played.
        if (popupId != Constants::GAMEPLAY_YOU_WIN_STATE) event->MarkPlayed();
    }
}

void GamePlayUIController::ClosePopup(float seconds, Ease ease) {
    XDebug::Log("[UI Controller]: Closing the popup...", Mask::Game);
    // Until this fade ends the popup still counts as visible, so waiting requests hold on.
    Tweens::Fade(currentPopup->Get<CanvasGroup>(), 0, seconds)
        .SetEase(ease)
        .OnComplete({this, &GamePlayUIController::OnPopupClosed});
}

void GamePlayUIController::OnPopupClosed() {
    XDebug::Log("[UI Controller]: Popup closed", Mask::Game);
    RemovePopup();
    // The waiting request follows shortly, and the reset is left to the closing of the last popup.
    if (waitingForPopupClose > 0) return;
    if (!IsNetworked()) return GameController::instance->ResetGame(true, true);
    if (const auto match = Scenes::Find<NetworkGameController>()) match->ResetGame(true, true);
}

void GamePlayUIController::RemovePopup() {
    // The member is emptied before the destruction, so a repeated call does nothing.
    if (currentPopup) std::exchange(currentPopup, {})->Destroy();
    isPopupVisible = false;
}

// ---- The ways on from a loss

void GamePlayUIController::Replay() {
    const auto event = EventStage::Running(controllerManager);
    if (event) event->LogEventAnalytics("EventRetry");
    const bool isDuel = GameController::instance->currentLevel->levelType == LevelType::ONE_VS_ONE;
    const Action leave{this, [this] { ReturnToMenu(Constants::RELOAD_MENU_FROM_GAME_SCENE); }};

    // Checked before the tickets, and not for a duel. With one star selected in a team match the
    // player is sent to the menu, even with tickets left.
    if (!isDuel && controllerManager->getCurrentPlayerData()->selectedStars.size() < kStarsInATeam) {
        AlertView::ShowPopupWithOneOption(Translate("no.player.present.gameplay.retry.header"),
                                          Translate("no.player.present.gameplay.retry"), leave);
    } else if (!event || event->TicketsLeft() > 0) {
        // Without an event no ticket is needed; within one, at least one must be left.
        controllerManager->getSceneController()->LoadScene(Constants::SCENE_GAME);
    } else if (isDuel) {
        AlertView::ShowPopupWithOneOption(Translate("no.ticket.header"), Translate("no.ticket.desc"), leave);
    } else {
        ShowNoTicketLevel();
    }
}

void GamePlayUIController::ShowNoTicketLevel() {
    // Placed beside the controller and not kept as `currentPopup`, so RemovePopup does not reach
    // it. Its OK action destroys it.
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self()->Parent());
    const auto leave = [this, popup] {
        ReturnToMenu(Constants::RELOAD_MENU_FROM_GAME_SCENE);
        popup->Destroy();
    };
    popup->Show(Translate("no.ticket.header"), Translate("no.ticket.desc"), {}, Translate("OK"),
                controllerManager->getAddressableController()->getImageData("SE_TicketIcon"), {}, {this, leave});
}

void GamePlayUIController::Quit() {
    // Where a result animator exists, it gets the leaving as its callback. Otherwise the player
    // leaves at once.
    if (!ResultAnimatorController::Instance) return LeaveLostMatch();
    ResultAnimatorController::Instance->Init(false, {this, &GamePlayUIController::LeaveLostMatch});
}

void GamePlayUIController::LeaveLostMatch() {
    if (const auto event = EventStage::Running(controllerManager)) event->LogEventAnalytics("EventQuit");
    ReturnToMenu(IsTutorialMatch() ? Constants::LOAD_MENU_FROM_TUTORIAL_MATCH : Constants::RELOAD_MENU_FROM_GAME_SCENE);
}

void GamePlayUIController::GrantExtraTime(int seconds) {
    // Removed directly, not through ClosePopup: OnPopupClosed would reset the match that is about
    // to go on.
    RemovePopup();
    GameController::instance->AddExtraTimeByUser(seconds);
}

}  // namespace strivix

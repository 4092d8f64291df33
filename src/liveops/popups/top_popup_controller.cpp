/*
 * Opens the banners at the top of the screen and decides by a few flags whether a request may open
 * one at all. A request that passes its checks sets its flag and goes to Open, which instantiates
 * the template and hands the banner a callback for its end. That callback destroys the banner,
 * clears the flag and, for menu banners, empties the list the banner spoke of. Refused requests
 * are dropped, not queued. The match events cut a mission banner short and hold back in-game ones
 * until the next kick-off.
 */
#include "liveops/popups/top_popup_controller.h"

#include "engine/scene/description.h"
#include "liveops/popups/top_popup_base.h"
#include "players/game_play_events.h"

namespace strivix {

ENGINE_COMPONENT(TopPopupController);

void TopPopupController::Describe(Description& description) {
    ENGINE_FIELDS(description, singleContractTerminationPopupTemplate, multipleContractTerminationPopupTemplate,
                  singleMissionCompletedPopupTemplate, multipleMissionCompletedPopupTemplate,
                  inGameMissionCompletedPopupTemplate);
}

void TopPopupController::OnEnable() {
    GamePlayEvents::endGame.Add(this, &TopPopupController::OnMatchEnded);
    GamePlayEvents::startGame.Add(this, &TopPopupController::OnKickOff);
}

void TopPopupController::OnDisable() {
    GamePlayEvents::endGame.Remove(this, &TopPopupController::OnMatchEnded);
    GamePlayEvents::startGame.Remove(this, &TopPopupController::OnKickOff);
}

void TopPopupController::OnMatchEnded(bool) {
    matchEnded = true;
    // A contract banner can open over a mission's, and currentPopup is then the contract's. The
    // second test keeps the final whistle from sending that one away.
    if (popupBeingShown && !contractBeingShown) HideCurrentPopUp();
}

void TopPopupController::ShowSingleContractTerminationPopUp(Action onPopupButtonClicked) {
    ShowContractPopUp(singleContractTerminationPopupTemplate, std::move(onPopupButtonClicked));
}

void TopPopupController::ShowMultipleContractTerminationPopUp(Action onPopupButtonClicked) {
    ShowContractPopUp(multipleContractTerminationPopupTemplate, std::move(onPopupButtonClicked));
}

void TopPopupController::ShowSingleMissionCompletedPopUp(Action onPopupButtonClicked) {
    ShowMissionPopUp(singleMissionCompletedPopupTemplate, std::move(onPopupButtonClicked));
}

void TopPopupController::ShowMultipleMissionCompletedPopUp(Action onPopupButtonClicked) {
    ShowMissionPopUp(multipleMissionCompletedPopupTemplate, std::move(onPopupButtonClicked));
}

void TopPopupController::ShowInGameMissionCompletedPopUp() {
    // popupNotShow is not asked here, as it holds back the menu's banners. The callback below
    // leaves the completed missions in their list, so a menu banner can still tell of them.
    if (popupBeingShown || matchEnded) return;
    popupBeingShown = true;
    Open(inGameMissionCompletedPopupTemplate, {}, {this, [this] { popupBeingShown = false; }});
}

void TopPopupController::HideCurrentPopUp() {
    if (!currentPopup) return;
    popupBeingShown = false;
    // This callback replaces the one from Open, so onGone does not run: the lists keep their
    // entries and contractBeingShown stays as it is. That is why popupBeingShown has to be reset
    // by hand above.
    currentPopup->Hide({currentPopup, [popup = currentPopup] { popup->Self()->Destroy(); }});
}

void TopPopupController::ShowContractPopUp(const Template& source, Action onPopupButtonClicked) {
    // A mission banner on screen does not stop a contract banner, whereas ShowMissionPopUp gives
    // way to both kinds.
    if (popupNotShow) return;
    contractBeingShown = true;
    const auto onGone = [this] {
        ClearRemovedStars();
        contractBeingShown = false;
    };
    Open(source, std::move(onPopupButtonClicked), {this, onGone});
}

void TopPopupController::ShowMissionPopUp(const Template& source, Action onPopupButtonClicked) {
    if (contractBeingShown || popupBeingShown || popupNotShow) return;
    popupBeingShown = true;
    const auto onGone = [this] {
        ClearCompletedMissions();
        popupBeingShown = false;
    };
    Open(source, std::move(onPopupButtonClicked), {this, onGone});
}

void TopPopupController::Open(const Template& source, Action onPopupButtonClicked, Action onGone) {
    currentPopup = Instantiate<TopPopupBase>(source, Self());
    // Captures the banner itself, because currentPopup may point to a later one by the time this
    // one has gone.
    const auto end = [popup = currentPopup, onGone] {
        popup->Self()->Destroy();
        onGone();
    };
    // SetData also fills and shows the banner, so the lists and flags must be ready before this
    // call.
    currentPopup->SetData(controllerManager, std::move(onPopupButtonClicked), {currentPopup, end});
}

}  // namespace strivix

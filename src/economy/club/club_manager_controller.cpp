/*
 * Answers the rest of the game about the club screen and ends the contracts of lined-up stars.
 * Loading the menu scene finds the view, and requests to open it or read its selection go through
 * that reference. Contract upkeep works on the cached player data instead, so it needs no view,
 * but that data must already be in the cache.
 */
#include "economy/club/club_manager_controller.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/stars.h"
#include "app/records/strivix_player.h"
#include "app/ui/view_resource.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/x_debug.h"
#include "economy/club/club_manager_view.h"
#include "engine/ui/canvas_group.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// Takes the stars whose contract has run out off the team, and returns them in team order.
std::vector<int> DismissExpiredStars(StrivixPlayerData& save, const Stars& catalogue) {
    std::vector<int> expired;
    // Two passes, because `position` indexes both selectedStars and starSlotLocation, and erasing
    // here would shift the stars still to be read. With stars 7 and 12 lined up and 7 expired,
    // this pass collects 7 and empties location 0; the next leaves just 12.
    for (size_t position = 0; position < save.selectedStars.size(); ++position) {
        const Shared<StarPlayerData> star = catalogue.Find(save.selectedStars[position]);
        // A star that the catalogue no longer holds is passed over here; the club view removes it,
        // with an award, when it next opens.
        if (!star || !save.shouldBeRemovedFromList(star->id, star->consumptionCount)) continue;
        expired.push_back(star->id);
        if (position < save.starSlotLocation.size()) save.starSlotLocation[position] = kNoStar;
    }
    for (const int starId : expired) {
        RemoveFirst(save.selectedStars, starId);
        save.RemoveStarFromConsumptionList(starId);
    }
    return expired;
}

}  // namespace

void ClubManagerController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    controllerManager->getSceneController()->OnSceneLoaded.Add(
        this, &ClubManagerController::ClubManagerController_OnSceneLoaded);
}

void ClubManagerController::ClubManagerController_OnSceneLoaded(const std::string&, const SceneObjects&) {
    // The reference reads as empty once the menu scene is gone, so a return to the menu looks the
    // panel up again.
    if (clubManagerView || controllerManager->getSceneController()->GetCurrentSceneName() != Constants::SCENE_MENU)
        return;
    clubManagerView = controllerManager->getViewResource()->CLUB_MANAGER_UI_PANEL->Self()->Get<ClubManagerView>();
}

int ClubManagerController::SelectedStarSlotID() const {
    return clubManagerView->SelectedStarSlotID();
}

int ClubManagerController::SelectedStarItemID() const {
    return clubManagerView->SelectedStarItemID();
}

void ClubManagerController::ActivateClubManagerView(ClubManagerNextScreen nextScreen) {
    if (!clubManagerView) return XDebug::LogError("Club manager view null!", Mask::Game);
    clubManagerView->InitializeView(controllerManager->getViewResource()->CLUB_MANAGER_UI_PANEL, controllerManager,
                                    nextScreen);
}

void ClubManagerController::UpdateConsumptionCountForSelectedStars() {
    StrivixPlayerData& save = *getCurrentPlayer()->gameData;
    // Counts are updated before the check, so that a star whose contract ends with this update
    // leaves now and not on the next call.
    save.UpdateSelectedStarsConsumptionCount();
    controllerManager->getTopPopupController()->AddRemovedStars(DismissExpiredStars(save, *getStarPlayersData()));
}

Shared<StrivixPlayer> ClubManagerController::getCurrentPlayer() const {
    return controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache();
}

Shared<Stars> ClubManagerController::getStarPlayersData() const {
    return controllerManager->getPlayfabDataProvider()->getStarPlayersData();
}

std::string ClubManagerController::getLocalisedCopy(std::string_view key) const {
    return Translate(key);
}

Ref<AddressableController> ClubManagerController::getAddressableController() const {
    return controllerManager->getAddressableController();
}

}  // namespace strivix

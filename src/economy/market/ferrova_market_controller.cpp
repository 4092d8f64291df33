/*
 * Opens the star market and supplies its screen with data. The view is looked up when the menu
 * scene loads, and ActivateFerrovaMarketView uses that one, whereas OpenAsTheMenuOffers goes
 * through the view resource and may open the club instead. The getters keep no copies but ask the
 * data provider on each call. Initialize has to come first, since it stores the manager that the
 * rest relies on.
 */
#include "economy/market/ferrova_market_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "economy/club/club_manager_view.h"
#include "economy/club/star_helpers.h"
#include "economy/market/ferrova_market_view.h"
#include "engine/ui/canvas_group.h"
#include "liveops/ads/ads.h"
#include "menus/common/navigation.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void FerrovaMarketController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    controllerManager->getSceneController()->OnSceneLoaded.Add(
        this, &FerrovaMarketController::FerrovaMarketController_OnSceneLoaded);
}

void FerrovaMarketController::FerrovaMarketController_OnSceneLoaded(const std::string&, const SceneObjects&) {
    // A view that is still alive is kept. Once its scene has gone the Ref tests as empty, and the
    // next load of the menu finds the new one.
    if (ferrovaMarketView || controllerManager->getSceneController()->GetCurrentSceneName() != Constants::SCENE_MENU)
        return;
    ferrovaMarketView = controllerManager->getViewResource()->FERROVA_MARKET_UI_PANEL->Self()->Get<FerrovaMarketView>();
}

void FerrovaMarketController::ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                                        ClubManagerNextScreen lastScreenForClubManager) {
    if (!ferrovaMarketView) return XDebug::LogError("Ferrova Market view null!", Mask::Game);
    ferrovaMarketView->InitializeView(controllerManager->getViewResource()->FERROVA_MARKET_UI_PANEL, controllerManager,
                                      lastScreenForClubManager);
    // Setting this after InitializeView is early enough: the view reads it on leaving, and Init
    // waits for the end of the frame before it can give up.
    ferrovaMarketView->SetPreSecreen(nextScreen);
}

void FerrovaMarketController::OpenAsTheMenuOffers(ClubManagerNextScreen lastScreenForClubManager,
                                                  const std::string& starId) {
    const Ref<ViewResource> screens = controllerManager->getViewResource();
    // Until the club's guidance is done the club opens in the market's place, and starId is
    // dropped.
    if (!IsMarketOpen(SaveOf(*controllerManager)))
        return OpenScreen<ClubManagerView>(screens->CLUB_MANAGER_UI_PANEL, controllerManager, lastScreenForClubManager);
    OpenScreen<FerrovaMarketView>(screens->FERROVA_MARKET_UI_PANEL, controllerManager, lastScreenForClubManager,
                                  starId);
    // The setting outlasts a visit, so it is reset here: a CLUBMANAGER left by an earlier opening
    // would send the back button to the club instead of the main menu.
    screens->FERROVA_MARKET_UI_PANEL->Self()->Get<FerrovaMarketView>()->SetPreSecreen(FerrovaMarketNextScreen::NONE);
}

std::string FerrovaMarketController::getLocalisedCopy(std::string_view data) const {
    return Translate(data);
}

Shared<Stars> FerrovaMarketController::getStarPlayersData() const {
    return controllerManager->getPlayfabDataProvider()->getStarPlayersData();
}

Shared<StrivixPlayer> FerrovaMarketController::getCurrentPlayer() const {
    return controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache();
}

Shared<ReRollStarConfigurator> FerrovaMarketController::getReRollPlayersData() const {
    return controllerManager->getPlayfabDataProvider()->getReRollStarData();
}

bool FerrovaMarketController::IsAdAvailable() const {
    return Ads::IsRewardedAdAvailable();
}

}  // namespace strivix

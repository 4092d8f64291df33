/*
 * Routes requests for a screen along two roads. The Activate methods bring a screen up themselves,
 * through OpenScreen with a panel from ViewResource, or hand over to the controller that owns it.
 * The Open and Refresh methods, with GetPlaypopup and UpdateAlertInboxButton, ask the current
 * DashboardView instead. That second road needs the menu scene, since GetDashboardView is empty
 * elsewhere and its result is used untested.
 */
#include "app/i_controller_manager.h"
#include "app/ui/view_resource.h"
#include "avatar/avatar_customization_view.h"
#include "economy/club/i_club_manager_controller.h"
#include "economy/market/i_ferrova_market_controller.h"
#include "economy/shop/store_view.h"
#include "liveops/missions/mission_view.h"
#include "menus/common/navigation.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/dashboard_controller.h"
#include "menus/teams/teams_view.h"
#include "pvp/i_pvp_controller.h"
#include "pvp/pvp_search_view.h"

namespace strivix {

// ---- Showing a screen

void DashboardController::ActivateTeamsView() {
    // The template argument names the view type, the first argument its panel; whatever follows
    // the hub is particular to that view.
    OpenScreen<TeamsView>(Screens().TEAMS_UI_PANEL, getControllerManager(), /*shouldShowProfile=*/false);
}

void DashboardController::ActivateAvatarCustomizationView() {
    OpenScreen<AvatarCustomizationView>(Screens().AVATAR_CUST_VIEW, getControllerManager());
}

void DashboardController::ActivateClubManagerView(ClubManagerNextScreen nextScreen) {
    // The club screens have a controller of their own, which receives the wanted screen unchanged.
    getControllerManager()->getClubManagerController()->ActivateClubManagerView(nextScreen);
}

void DashboardController::ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                                    ClubManagerNextScreen lastScreenForClubManager) {
    // Both values pass through: the market screen to show, and the club screen given as the last
    // one.
    getControllerManager()->getFerrovaMarketController()->ActivateFerrovaMarketView(nextScreen,
                                                                                    lastScreenForClubManager);
}

void DashboardController::ActivateStoreView(StoreWindow storeWindow) {
    // Takes the window from the caller, but fixes the rest: an empty action, an empty text and no
    // shop FTUE. A caller who needs one of those has to open StoreView another way.
    OpenScreen<StoreView>(Screens().STORE_VIEW, getControllerManager(), storeWindow, Action(), "",
                          /*executeShopFTUE=*/false);
}

void DashboardController::ActivateMissionUIView() {
    OpenScreen<MissionView>(Screens().MISSION_UI_PANEL, getControllerManager());
}

void DashboardController::ActivatePVPUIView() {
    // Opens the search view directly; ActivatePvPView below goes through the PvP controller, so
    // the two are not interchangeable.
    OpenScreen<PVPSearchView>(Screens().PVP_UI_PANEL, getControllerManager());
}

void DashboardController::ActivatePvPView() {
    getControllerManager()->getIPvpController()->ActivatePvPView(PvpNextScreen::PVP);
}

// ---- Asking the main menu

void DashboardController::OpenSettings() {
    // From here on nothing is kept or checked in this class; the main menu's view does the work.
    GetDashboardView()->OpenSettingUI();
}

void DashboardController::OpenEventPanel(const std::string& eventID, int difficulty) {
    // The direct flag is fixed to true for callers of this method; they choose just the event and
    // its difficulty.
    GetDashboardView()->OpenEventView(eventID, difficulty, /*direct=*/true);
}

void DashboardController::OpenStore(StoreWindow storeWindow) {
    // Unlike ActivateStoreView, this leaves it to the main menu how the store is opened.
    GetDashboardView()->OpenStore(storeWindow);
}

void DashboardController::OpenDailyRewards() {
    GetDashboardView()->OpenDailyRewards();
}

void DashboardController::OpenEvents() {
    GetDashboardView()->OpenEvents();
}

void DashboardController::OpenPopupsView() {
    GetDashboardView()->OpenPopupsView();
}

void DashboardController::OpenFerrovaMarket() {
    GetDashboardView()->OpenFerrovaMarket();
}

void DashboardController::OpenMission() {
    GetDashboardView()->OpenMission();
}

void DashboardController::OpenAvatarCustomization() {
    GetDashboardView()->OpenAvatarCustomization();
}

void DashboardController::OpenClubManagement() {
    GetDashboardView()->OpenClubManagement();
}

void DashboardController::OpenZRKExperienceUI() {
    GetDashboardView()->OpenZRKExperienceUI();
}

Ref<Playpopup> DashboardController::GetPlaypopup() {
    // Fetched from the view at each call and not cached, so the answer follows the current scene.
    return GetDashboardView()->PlaypopupUI();
}

void DashboardController::RefreshWatchAndGainItems() {
    GetDashboardView()->RefreshWatchAndGainItems();
}

void DashboardController::RefreshWatchAndGainBadge() {
    GetDashboardView()->RefreshWatchAndGainBadge();
}

void DashboardController::UpdateAlertInboxButton() {
    GetDashboardView()->UpdateAlertInboxButton();
}

}  // namespace strivix

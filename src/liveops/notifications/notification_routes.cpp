/*
 * Maps the id of a tapped local notification to a label for analytics and, for some ids, a
 * function that opens a screen. FindNotificationRoute tests for event ids above a constant first
 * and then looks in a fixed table. The functions take the controller hub as their argument and
 * keep no state, so a route can be stored and opened later, when the caller is ready.
 */
#include "liveops/notifications/notification_routes.h"

#include <map>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/ui/view_resource.h"
#include "avatar/avatar_customization_view.h"
#include "economy/market/i_ferrova_market_controller.h"
#include "economy/shop/store_view.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/missions/mission_view.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "menus/i_gamemodes_controller.h"

namespace strivix {
namespace {

void OpenMissions(IControllerManager* hub) {
    OpenScreen<MissionView>(hub->getViewResource()->MISSION_UI_PANEL, hub);
}

void OpenLootBoxes(IControllerManager* hub) {
    OpenScreen<StoreView>(hub->getViewResource()->STORE_VIEW, hub, StoreWindow::LOOTBOX);
}

void OpenEvents(IControllerManager* hub) {
    OpenScreen<UiEventView>(hub->getViewResource()->EVENT_PANEL, hub, Action());
}

void OpenMarket(IControllerManager* hub) {
    hub->getFerrovaMarketController()->OpenAsTheMenuOffers(ClubManagerNextScreen::DASHBOARD);
}

void OpenAvatar(IControllerManager* hub) {
    OpenScreen<AvatarCustomizationView>(hub->getViewResource()->AVATAR_CUST_VIEW, hub);
}

// The dashboard controller is initialized before the online mode is opened, with its view and its
// extras switched off, because the player goes straight past the main menu.
void OpenOnline(IControllerManager* hub) {
    hub->getDashboardController()->Initialize(hub, {}, /*newLevelUnlocked=*/false, /*initView=*/false,
                                              /*showCustomizationTutorial=*/false, /*showLevelDetail=*/false);
    hub->GetGamemodesController()->OpenOnlineMode("Notification");
}

// The key is the id under which the request was scheduled, since that is what comes back at
// launch; changing one side alone breaks the route. Entries without a function, such as 11, are
// reported to analytics but lead to the main menu. Gaps such as 18 count as not registered.
const std::map<int, NotificationRoute> kRoutes = {
    {0, {"2 hours reminder"}},
    {1, {"24 hours reminder"}},
    {2, {"72 hours reminder"}},
    {3, {"168 hours reminder"}},
    {11, {"Daily reward reminder"}},
    {12, {"Daily mission about to end", OpenMissions}},
    {13, {"New daily missions availables", OpenMissions}},
    {14, {"Weekly missions about to end", OpenMissions}},
    {15, {"New weekly missions availables", OpenMissions}},
    {16, {"Free lootbox available", OpenLootBoxes}},
    {17, {"Monthly reward available"}},
    {19, {"Special event 24 hours reminder", OpenEvents}},
    {20, {"Special event 48 hours reminder", OpenEvents}},
    {22, {"New reroll available", OpenMarket}},
    {23, {"PVP energy recovered", OpenOnline}},
    {24, {"Season Ending 24 hours reminder", OpenOnline}},
    {25, {"Season Ending 48 hours reminder", OpenOnline}},
    {26, {"Season Ending 72 hours reminder", OpenOnline}},
    {27, {"Mission pending to collect", OpenMissions}},
    {28, {"Items available to unlock", OpenAvatar}},
    {29, {"New watch and gain available"}},
};

}  // namespace

std::optional<NotificationRoute> FindNotificationRoute(int id) {
    // The table is not consulted for ids above the constant, so an entry added there would have no
    // effect. The constant itself still goes to the table.
    if (id > Constants::SE_EVENT_NOTIFICATION_CONSTANT) return NotificationRoute{"Event Notification", OpenEvents};
    const auto found = kRoutes.find(id);
    return found == kRoutes.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace strivix

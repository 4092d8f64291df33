/*
 * Decides what greets the player when the main menu opens: the daily rewards calendar, or else a
 * location reward and perhaps a popup. The tutorials gate both roads, and the last-open date keeps
 * the calendar to one showing a day.
 */
#include "app/i_controller_manager.h"
#include "app/ui/view_resource.h"
#include "app/utilities/server_time.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/dashboard_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void DashboardController::ViewCalender() {
    engine::LogInfo("get player 1st time {}", Provider().GetAppLastOpenTime().ToString());
    // Until this tutorial is done, neither calendar, reward nor popup appears.
    if (!TutorialManager::instance->IsTutorialCompleted(TutorialManager::TutorialIds::AVATAR_EQUIP)) return;

    const DateTime now = ServerTime::GetCurrentTime();
    const Ref<IQVDDailyRewardsController> calendar = controllerManager->getQVDDailyRewardsController();
    // Compares dates, not elapsed hours: an opening at 23:50 and the next at 00:10 count as two
    // days.
    if (Provider().GetAppLastOpenTime().Date() == now.Date() || !calendar->isDailyRewardAvailable()) {
        GiveLocationBasedReward();
        TryShowAnyPopup();
        return;
    }

    // The menu gives up touches and closes before the calendar opens in its place.
    Screens().DASHBOARD_UI_PANEL->SetBlocksTouches(false);
    GetDashboardView()->DeactivateView();
    // The location reward is passed on as a callback here, not given at once as in the branch
    // above.
    calendar->ViewInitailize(/*appOpened=*/true, {this, &DashboardController::GiveLocationBasedReward});
    // Stored only when the calendar is shown. If no reward was available, the old date stays, and
    // a later call on the same day can still open the calendar.
    Provider().SetAppLastOpenTime(now, /*setRemote=*/true);
}

void DashboardController::GiveLocationBasedReward() {
    oneTimeRewards.GiveLocationBasedReward(controllerManager, GetDashboardView());
}

void DashboardController::ProcessPreRegistration() {
    oneTimeRewards.ProcessPreRegistration(controllerManager);
}

void DashboardController::TryShowAnyPopup() {
    if (!TutorialManager::instance->IsTutorialCompleted(TutorialManager::TutorialIds::FIRST_MATCH)) return;
    controllerManager->GetPopupPanelController()->TryShowAnyPopup();
}

}  // namespace strivix

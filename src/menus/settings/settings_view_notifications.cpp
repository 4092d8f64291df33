/*
 * Switches notifications on and off and keeps the scheduled reminders in step. A press sends a
 * request, and its answer either updates the switch and schedules or cancels reminders, or shows
 * an error. A change of language switches off first and then takes the same path back on, so that
 * everything is scheduled anew.
 */
#include "app/i_controller_manager.h"
#include "app/records/find_by.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "economy/shop/shop_data.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "menus/dashboard/notification_badge.h"
#include "menus/settings/button_switch.h"
#include "menus/settings/settings_view.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void SettingsView::SwitchNotifications(bool turnOn) {
    const auto onAnswer = [this, turnOn](bool success) {
        AlertView::HideActivityIndicator();
        // The switch is moved only on success. After a failure it still shows the state from
        // before the press.
        success ? OnNotificationsSwitched(turnOn) : ShowError("there.was.some.error.disabling.notifications");
    };
    AlertView::ShowActivityIndicator();
    if (turnOn) XDebug::Log("Enabling notifications", Mask::Notifications);
    controllerManager->getNotificationsController()->SetNotifications(turnOn, {this, onAnswer});
}

void SettingsView::OnNotificationsSwitched(bool isOn) {
    notificationToggle->Show(isOn);
    if (isOn) {
        controllerManager->getQVDDailyRewardsController()->ProcessNotificationScheduling();
        controllerManager->getMissionController()->ProcessNotificationScheduling();
        // The loot box reminder needs the shop's data, so it is scheduled in a later callback,
        // unlike the two above.
        controllerManager->getPlayfabDataProvider()->GetFilteredShopData({this, &SettingsView::ScheduleFreeLootBox});
    } else {
        controllerManager->getNotificationsController()->CancelAllNotifications();
    }
    controllerManager->getAnalyticsDataController()->LogNotificaton(isOn ? "TurnOn" : "TurnOff");
}

void SettingsView::RenewNotifications() {
    const Ref<INotificationsController> notifications = controllerManager->getNotificationsController();
    // With notifications off there is nothing to renew, and going on would end by switching them
    // on against the player's choice.
    if (!notifications->areNotificationsEnabled()) return;
    // The argument tells whether switching off succeeded. If it did not, nothing is cancelled or
    // switched on here.
    const auto switchOnAgain = [this, notifications](bool wasSwitchedOff) {
        if (!wasSwitchedOff) return;
        notifications->CancelAllNotifications();
        SwitchNotifications(true);
    };
    notifications->SetNotifications(false, {this, switchOnAgain});
}

void SettingsView::ScheduleFreeLootBox(Shared<ShopData> shop) {
    const Shared<LootBox> box = shop ? FindBy(shop->LootBoxes, &LootBox::LootBoxType, LootBoxType::FREE) : nullptr;
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    // Without shop data, a free box or player data there is no time to work out, so no reminder is
    // set.
    if (!box || !save) return;
    const TimeSpan left = NotificationBadge::TimeUntilRegenerated(*box, *save->freeLootBoxDeatils);
    // At zero or less the box is already due and gets no reminder. With 90 minutes left, those 90
    // minutes are passed on.
    if (left.TotalMinutes() > 0) controllerManager->getQVDDailyRewardsController()->LootBoxAvailableNotifications(left);
}

}  // namespace strivix

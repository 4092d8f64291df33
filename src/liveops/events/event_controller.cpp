/*
 * Moves the player between the special event panel and the screens around it, and schedules the
 * reminders for refilled tickets. The navigation methods find the event view through eventView(),
 * and those leading to the club manager or the store open the next screen from a callback given to
 * the event view's deactivation. EventNotifications works apart from the view: it reads each
 * event's ticket use from the cached save and schedules at most one notification per event.
 */
#include "liveops/events/event_controller.h"

#include <algorithm>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "economy/club/i_club_manager_controller.h"
#include "economy/shop/store_view.h"
#include "engine/ui/canvas_group.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "liveops/notifications/reminders.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// Until every spent ticket of the record has come back; zero when none is missing.
TimeSpan UntilFull(const SpecialEvents& event, const SpecialEventsPlayerDifficultyDetails& progress) {
    // Without a recorded time there is nothing to count from, so that case also yields zero.
    if (progress.ticketConsumed < 1 || progress.lastConsumedTime.empty()) return TimeSpan::Zero();
    // Tickets return one after another, counted from the last use. With 3 spent at 20 minutes each
    // and the last used at 12:00, all are back at 13:00; at 12:45 the result is 15 minutes. After
    // 13:00 it turns negative, which the caller's maximum with zero discards.
    const DateTime full = GeneralUtilities::ConvertToDateTime(progress.lastConsumedTime, /*isUTC=*/true)
                              .AddMinutes(double(progress.ticketConsumed) * event.ticket_regen_time);
    return full - ServerTime::GetCurrentTimeUTC();
}

}  // namespace

void EventController::Initialize(IControllerManager* hub) {
    controllerManager = hub;
}

// Looked up on first use and then kept. While the manager or the panel is missing it returns null
// and tries again at the next call, so callers may come before the screens exist.
Ref<UiEventView> EventController::eventView() {
    if (!_eventView) {
        const Ref<ViewResource> screens = controllerManager ? controllerManager->getViewResource() : nullptr;
        if (screens && screens->EVENT_PANEL) _eventView = screens->EVENT_PANEL->Self()->Get<UiEventView>();
    }
    return _eventView;
}

// Without a view nothing opens, and backCallback is dropped without being run.
void EventController::OpenEventPanel(Action backCallback) {
    if (const Ref<UiEventView> view = eventView()) {
        view->InitializeView(controllerManager->getViewResource()->EVENT_PANEL, controllerManager,
                             std::move(backCallback));
    }
}

void EventController::OnBackPressed() {
    if (const Ref<UiEventView> view = eventView()) view->OnBackPressed();
}

void EventController::OpenClubManagerPanel() {
    eventView()->DeactivateView(Action(this, [this] {
        controllerManager->getClubManagerController()->ActivateClubManagerView(ClubManagerNextScreen::EVENT);
        controllerManager->getAnalyticsDataController()->LogEvent("LockerRoomOpen");
    }));
}

void EventController::OpenStorePanel() {
    eventView()->DeactivateView(Action(this, [this] {
        controllerManager->getDashboardController()->ActivateStoreView(StoreWindow::SE_LOOTBOX);
        // Set after ActivateStoreView, so this value stands whatever the activation itself wrote.
        // It marks the event screen as the one to follow the store.
        controllerManager->getViewResource()->STORE_VIEW->Self()->Get<StoreView>()->nextScreen =
            StoreView::NextScreen::EVENTSCREEN;
    }));
}

void EventController::OpenDashboardPanel() {
    controllerManager->getDashboardController()->Initialize(controllerManager, nullptr, /*newLevelUnlocked=*/false,
                                                            /*initView=*/true, /*showCustomizationTutorial=*/false,
                                                            /*showLevelDetail=*/false);
}

// Does nothing before Initialize, or when no template for the tickets-full reminder is found.
void EventController::EventNotifications() {
    if (!controllerManager) return;
    const auto reminder = Reminders::FindTemplate(*controllerManager, kTicketsFullTemplate);
    if (!reminder) return;
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    StrivixPlayerData& save = *provider->GetPlayerDataFromCache()->gameData;
    for (const Shared<SpecialEvents>& event : provider->getSpecialEvents(true)) {
        TimeSpan longest = TimeSpan::Zero();
        // Covers the three difficulties that the content check allows at most. The reminder waits
        // for the slowest, so it comes when tickets are full on all of them.
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            longest = std::max(longest, UntilFull(*event, *save.GetSpecialEventsPlayerDifficultyDetails(
                                                              event->unique_id, difficulty)));
        }
        // Of the two sides only the one that has spent more counts: the first on a tie.
        const auto first = save.GetSpecialEventsPlayerDifficultyDetails(event->unique_id + "1", 0);
        const auto second = save.GetSpecialEventsPlayerDifficultyDetails(event->unique_id + "2", 0);
        longest =
            std::max(longest, UntilFull(*event, second->ticketConsumed > first->ticketConsumed ? *second : *first));
        // Nothing is missing, or everything is already back, so this event needs no reminder.
        if (longest <= TimeSpan::Zero()) continue;

        // The event's name is translated first and then inserted into the translated title and
        // message.
        const std::string name = Translate(event->event_name);
        // The offset separates this reminder from the event's others, which build on the same
        // notification_id.
        controllerManager->getNotificationsController()->ScheduleLocalNotification(
            event->notification_id + kTicketsFullOffset, Translate(reminder->Title, name),
            Translate(reminder->Message, name), ServerTime::GetCurrentTimeUTC() + longest, reminder->Priority);
    }
}

}  // namespace strivix

/*
 * Runs the panel that lists the ladder's steps above a countdown to the next renewal.
 * InitializeView brings the player's record up to date, picks the calendar, builds one item per
 * step and activates the panel; OnActivated then starts the countdown routine. Each time the
 * countdown runs out, RenewItems resets the progress and rebuilds the list, and the routine goes
 * on with the next period.
 */
#include "liveops/calendars/watch_and_gain_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/countdown.h"
#include "app/utilities/server_time.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "liveops/calendars/watch_and_gain_item_view.h"
#include "liveops/claims.h"
#include "liveops/ticking.h"
#include "menus/i_dashboard_controller.h"

namespace strivix {

ENGINE_COMPONENT(WatchAndGainView);

void WatchAndGainView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _backButton, _container, _itemPrefab, _timerText, container);
}

void WatchAndGainView::InitializeView(IControllerManager* controllerManager, Action callback) {
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, container);
    // Stored before ActivateView, since OnActivated calls it.
    _onInitialized = std::move(callback);
    _watchAndGainController = controllerManager->getWatchAndGainController();
    // Has to come before MarkAlertAsShown: resetting an elapsed period raises the alert flag
    // again, so in the opposite order the alert would stay pending although the player has just
    // opened the panel.
    _watchAndGainController->CheckValues();
    _watchAndGainController->MarkAlertAsShown();
    _calendar = _watchAndGainController->GetCurrentCalendar();
    _backButton->SetOnClick({this, &WatchAndGainView::OnBackPressed});
    RefreshItems();
    ActivateView();
}

void WatchAndGainView::RefreshItems() {
    // Clears the old steps first, so that repeated calls replace the list instead of adding to it.
    _container->DestroyChildren();
    _timerText->SetText("");  // Until the countdown writes it, rather than what an earlier one left.
    // With no calendar running, the panel stays open with an empty list.
    if (!_calendar) return;
    for (int i = 0; i < std::ssize(_calendar->multipleRewards); ++i) {
        const Picture icon = CalendarPrize(controllerManager, _calendar->multipleRewards[i]->rewards).Icon();
        Instantiate<WatchAndGainItemView>(_itemPrefab, _container)
            ->Init(controllerManager, _calendar, i, _watchAndGainController->GetRewardStatus(i), icon);
    }
}

void WatchAndGainView::OnActivated() {
    UIBasePanel::OnActivated();
    // A reopened panel would otherwise have two countdowns writing the same label and both
    // renewing the ladder.
    _timerCountDown.Stop();
    _timerCountDown = StartRoutine(TimerCountDown());
    _onInitialized();
}

void WatchAndGainView::OnBackPressed() {
    // Further presses while the panel closes are ignored, so the closing steps run once.
    if (IsClosing()) return;
    LogDashboard();
    DeactivateView();
    controllerManager->getDashboardController()->RefreshWatchAndGainBadge();
}

Routine WatchAndGainView::TimerCountDown() {
    while (true) {
        // Computed afresh in each round, because RenewItems has moved the start date. If the
        // renewal lies 40 seconds back, left is -40 seconds and the wait becomes 1 second, which
        // keeps the loop from spinning without a pause.
        const TimeSpan left = _watchAndGainController->GetNextRenewTime() - ServerTime::GetCurrentTimeUTC();
        // A second at least, whatever length the title data gives a period.
        co_await TickDown(std::max(left, TimeSpan::FromSeconds(1)), {this, &WatchAndGainView::ShowTimeLeft});
        RenewItems();
    }
}

void WatchAndGainView::ShowTimeLeft(TimeSpan left) {
    _timerText->SetText(Translate("dashboard.watchandgain.renewin", Countdown::Full(left)));
}

void WatchAndGainView::RenewItems() {
    // The reset comes before RefreshItems, which reads the claimed count for every status. The
    // calendar is looked up again because another may have started, or the old one ended, while
    // the panel was open.
    _watchAndGainController->ResetPlayerData();
    _calendar = _watchAndGainController->GetCurrentCalendar();
    RefreshItems();
}

}  // namespace strivix

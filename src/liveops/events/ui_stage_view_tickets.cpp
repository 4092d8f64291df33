// The tickets of the stage view: their regeneration, the countdown to the next one, and the two refills.

#include <cmath>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/countdown.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/general_utilities.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "economy/shop/store_view.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads.h"
#include "liveops/events/ui_stage_view.h"
#include "menus/common/navigation.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

// Stops the running countdown first, so that two cannot write the same labels. It then works out
// how many whole periods have passed since `lastConsumedTime` and gives back that many tickets.
// With a period of 30 minutes, 3 tickets consumed and 70 minutes gone, 2 come back, 1 stays
// consumed, the saved time moves on by 60 minutes and the countdown starts at 20 minutes.
void UiStageView::UpdateTicketData() {
    ticketTimerCO.Stop();
    const auto progress = Progress();
    // At least one minute, since the time gone is divided by it below.
    const TimeSpan period = TimeSpan::FromMinutes(std::max(1, eventsData->ticket_regen_time));
    if (progress->ticketConsumed >= 1) {
        const DateTime now = GeneralUtilities::FixDateTime(ServerTime::GetCurrentTimeUTC());
        DateTime last = GeneralUtilities::ConvertToDateTime(progress->lastConsumedTime, /*isUTC=*/true);
        // A clock that went back gives nothing back, and takes nothing either.
        const auto regenerated =
            static_cast<int>(std::max(0.0, std::trunc((now - last).TotalMinutes() / period.TotalMinutes())));
        // This can fall below 0 after a long absence. The branch for what is left is then passed
        // over, and the count is set to 0 further down.
        progress->ticketConsumed -= regenerated;
        if (progress->ticketConsumed > 0) {
            // The saved time moves on by whole periods and not to the present, so the part of a
            // period that has already passed still counts towards the next ticket.
            last = last + TimeSpan::FromMinutes(period.TotalMinutes() * regenerated);
            progress->lastConsumedTime = GeneralUtilities::GetDateTimeString(last);
            SetConsumedTicketCount();
            // The count and the saved time are up to date even when the view is not active; just
            // the countdown is left out then.
            if (Self()->IsActiveInScene()) ticketTimerCO = StartRoutine(TimerCountDown(last + period - now));
            return;
        }
    }
    // Reached with nothing consumed, or when at least as many tickets came back as were missing.
    // No countdown runs from here on, so the refill offers go and the timer's text is cleared.
    progress->ticketConsumed = 0;
    adObject->SetActive(false);
    moreTicketText->SetText(Translate("ticket.full"));
    moreTicketTimerText->SetText("");
    SetConsumedTicketCount();
}

// Shows the tickets left and not those consumed: with 2 of 5 consumed it reads "3/5".
void UiStageView::SetConsumedTicketCount() {
    eventTicketCountText->SetText(
        Format("{0}/{1}", eventsData->maxTicket - Progress()->ticketConsumed, eventsData->maxTicket));
}

// Each turn shows the time left, takes a second off it and works out the price of a full refill
// anew. It counts by its own steps and does not read the clock.
Routine UiStageView::TimerCountDown(TimeSpan wait) {
    moreTicketText->SetText(Translate("more.ticket"));
    adObject->SetActive(true);
    const std::string dayWord = Translate("Days");
    // One day is said in the singular, "1 day", as the calendars' counts of days are: "1 days" is wrong in every
    // language that the game speaks.
    const std::string oneDayWord = Translate("day.one");
    const TimeSpan period = TimeSpan::FromMinutes(eventsData->ticket_regen_time);
    TimeSpan left = wait;
    while (left > TimeSpan::Zero()) {
        moreTicketTimerText->SetText(Countdown::DaysOrClock(left, dayWord, oneDayWord));
        left -= TimeSpan::FromSeconds(1);
        // The time until all tickets are back: a full period for each missing ticket but the next,
        // plus what is left for that one. With a period of 30 minutes, 3 consumed and 10 minutes
        // left, it is 2 * 30 + 10 = 70 minutes.
        const TimeSpan untilFull =
            TimeSpan::FromMinutes(period.TotalMinutes() * (Progress()->ticketConsumed - 1)) + left;
        // Kept in the field because BuyTicketWithTokens charges this value, so the player pays the
        // price that the label showed last.
        _currentRefillEnergyWithTokensValue =
            GeneralUtilities::CalculatePriceByTime(_maxValueRefillEnergyWithTokens, _maxTimeSpan, untilFull);
        tokenText->SetText(Translate("eventStagePanel.refillEnergy.tokens", _currentRefillEnergyWithTokensValue));
        co_await RealSeconds(1);
    }
    // The server's time decides again here, so any drift of the steps above is put right. If
    // tickets are still missing, a new countdown starts.
    UpdateTicketData();
}

// ---- A ticket for a video

void UiStageView::OnAdWatchClick() {
    // Drops what an earlier click left behind, so that one result is not answered twice. The
    // listeners are in place before the video is asked for, and so hear even an answer that comes
    // at once.
    StopListeningToAds();
    Ads::OnAdResult.Add(this, &UiStageView::OnShowAdResult);
    // A video closed before its reward pays nothing, now or with any later video.
    Ads::OnAdDimished.Add(this, &UiStageView::StopListeningToAds);
    Ads::ShowRewarded(Constants::AD_EVENT_ENERGY);
}

void UiStageView::StopListeningToAds() {
    Ads::OnAdResult.RemoveAll(this);
    Ads::OnAdDimished.RemoveAll(this);
}

void UiStageView::OnShowAdResult(bool success) {
    // Comes before the result is handled, so a second result for the same video finds no listener
    // and pays no second ticket.
    StopListeningToAds();
    XDebug::Log(Format("Ad Result success: {0}", success), Mask::Ads);
    success ? OnAdCompleted() : OnAdFailedToLoad();
}

/// Exactly one ticket comes back, and the next one takes a full period.
void UiStageView::OnAdCompleted() {
    XDebug::Log("OnAdCompleted ", Mask::Ads);
    const auto progress = Progress();
    // Puts the last use one period back, so that UpdateTicketData finds one whole period gone and
    // takes 1 off the consumed count. With 3 consumed, 2 remain. The part of the period that had
    // already passed is given up.
    progress->lastConsumedTime = GeneralUtilities::GetDateTimeString(
        ServerTime::GetCurrentTimeUTC() - TimeSpan::FromMinutes(eventsData->ticket_regen_time));
    UpdateTicketData();
    // Logged after the update, so that the event carries the new ticket count. The save comes last
    // and so holds the ticket that came back.
    LogEventAdWatchAnalytics();
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

void UiStageView::OnAdFailedToLoad() {
    AlertView::ShowPopupWithNoOption(Translate("no.ads.found"), Translate("no.ads.found.try.after.sometime"));
}

// ---- All tickets for tokens

void UiStageView::BuyTicketWithTokens() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    // One copy serves for both the check and the charge, so the two cannot differ.
    const int price = _currentRefillEnergyWithTokensValue;
    if (provider->GetTokens() < price) return OfferTokens();

    // Puts the last use back by as many periods as there are tickets, and the ordinary
    // regeneration then fills them all. With 5 tickets of 30 minutes that is 150 minutes, which
    // gives 5 back. The cast to double keeps the product from overflowing an int.
    Progress()->lastConsumedTime = GeneralUtilities::GetDateTimeString(
        ServerTime::GetCurrentTimeUTC() -
        TimeSpan::FromMinutes(double(eventsData->maxTicket) * eventsData->ticket_regen_time));
    UpdateTicketData();
    LogEventRefillEnergyTokensAnalytics();
    // The charge follows the refill, and the one save after it covers both.
    provider->AddTokens(-price, "Refill " + eventsData->event_name + " energy with tokens");
    provider->SetPlayerData();
}

void UiStageView::OfferTokens() {
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), Self()->Root());
    if (!popup) return;
    // The lambda holds this copy and the popup instead of the view, so it does not depend on the
    // view still being there when the button is pressed.
    IControllerManager* hub = controllerManager;
    const auto toStore = [hub, popup] {
        const Ref<CanvasGroup> events = hub->getViewResource()->EVENT_PANEL;
        // Undoes the two changes made to the event panel when the store opens. Whatever is
        // switched off there has to be switched on here.
        const Action back{events, [events] {
                              events->SetAlpha(1);
                              events->SetBlocksTouches(true);
                          }};
        OpenScreen<StoreView>(hub->getViewResource()->STORE_VIEW, hub, StoreWindow::TOKENS, back, "", false);
        hub->getViewResource()->STORE_VIEW->Self()->Get<StoreView>()->nextScreen = StoreView::NextScreen::CUSTOM;
        popup->Destroy();
        // Transparency alone would leave the panel catching touches, so both are changed.
        events->SetAlpha(0);
        events->SetBlocksTouches(false);
    };
    popup->Show(Translate("insufficient.game.tokens"), Translate("insufficient.game.tokens.for.triple"),
                Translate("cancel"), Translate("get.tokens"),
                controllerManager->getAddressableController()->getImageData("GameGems_Warning"),
                {popup, [popup] { popup->Destroy(); }}, {popup, toStore}, {}, /*showCross=*/false);
}

void UiStageView::LogEventAdWatchAnalytics() {
    LogTicketAnalytics("ad");
}

void UiStageView::LogEventRefillEnergyTokensAnalytics() {
    LogTicketAnalytics("tokens");
}

/// The event goes by its plain id, whichever side is played.
void UiStageView::LogTicketAnalytics(std::string_view method) {
    // Both refills call this after UpdateTicketData, so `tickets_current` is the count after the
    // refill: 5 when all of 5 tickets were bought back.
    const auto progress = Progress();
    controllerManager->getAnalyticsDataController()->LogEvent(
        "EventTicketAccelerated", {{"eventID", eventsData->unique_id},
                                   {"eventStep", ToText(progress->currentLevel)},
                                   {"method", std::string(method)},
                                   {"Difficulty", ToText(currentDifficulty)},
                                   {"tickets_current", ToText(eventsData->maxTicket - progress->ticketConsumed)}});
}

}  // namespace strivix

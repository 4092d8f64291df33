/*
 * Shows the player's tickets, counts down to the next one, and opens or locks the play area with
 * the season. Each record given to UpdateData replaces the running Refresh loop, which works on
 * its own copy of that record. When the countdown runs out, the loop asks the backend for a newer
 * record, which leaves through onDataReceived instead of being drawn here directly. A watched
 * video takes the same way out.
 */
#include "pvp/menu/pvp_ticket_info.h"

#include "app/constants.h"
#include "app/ui/countdown.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads.h"
#include "pvp/menu/pop_in.h"
#include "pvp/pvp_notifications.h"
#include "pvp/pvp_utils.h"

namespace strivix {
namespace {

// Seconds.
constexpr float kTick = 0.5f;
constexpr float kTickWhenFull = 1;
// Half of kTick, so a pop can run its length before the loop calls Reveal again.
constexpr float kPop = 0.25f;
constexpr int kBackOff = 5;
constexpr int kBackOffAfterFailure = 10;
constexpr int kMinute = 60;

void Reveal(Ref<Object> target, bool show, const char* name) {
    // Refresh calls this on each pass; without the check the pop would start afresh every time.
    if (target->IsActiveInScene() == show) return;
    XDebug::Log(Format(show ? "Enabling {0}" : "Disabling {0}", name), Mask::UI);
    if (!show) return PopAway(target, kPop, Ease::OutExpo);
    target->SetActive(true);
    PopIn(target, kPop);
}

}  // namespace

ENGINE_COMPONENT(PVPTicketInfo);

void PVPTicketInfo::Describe(Description& description) {
    ENGINE_FIELDS(description, TicketsTx, TicketsTxIncludeMax, NextTicket, NextTicketTx, WatchAdBtt, WatchAdTx,
                  PlayArea, PlayLockArea);
}

void PVPTicketInfo::OnCreate() {
    UIHelper::SetupButton(WatchAdBtt, {this, &PVPTicketInfo::RunAd});
    // None of the three shows until a record has arrived and Refresh can judge by it.
    for (const Ref<Object>& part : {WatchAdBtt->Self(), PlayArea, PlayLockArea}) part->SetActive(false);
}

void PVPTicketInfo::OnEnable() {
    UIHelper::FadeInPanel(Self());
}

void PVPTicketInfo::UpdateData(const PlayfabDataPVP& newData) {
    if (!NextTicketTx || !TicketsTx) {
        return XDebug::LogError("Missing Refs: NextEnergyTx or TicketsTx is null", Mask::Networking);
    }
    const double left = ShowTimeLeft(newData);
    // More than 5 seconds to go means that the backend has moved on to a later ticket, so the
    // back-off ends. A record that is due or nearly due keeps it.
    if (left > kBackOff) queryWaitTime = 0;
    currentTickets = newData.tickets;
    // Whole minutes, rounded down: 1800 seconds give 30, and 90 give 1.
    adMinutes = newData.watchAdTime / kMinute;
    TicketsTx->SetText(TicketsTxIncludeMax ? Format("{0} / {1}", currentTickets, newData.maxTickets)
                                           : ToText(currentTickets));
    WatchAdTx->SetText(Format("- {0}  Mins", adMinutes));
    if (newData.tickets < newData.maxTickets && PVPUtils::IsSeasonActive()) {
        PVPNotifications::SchedulePVPEnergyRecoverNotification(ServerTime::GetCurrentTimeUTC().AddSeconds(left));
    }
    // Two loops side by side would both draw the countdown and both ask for the same due ticket.
    StopAllRoutines();
    StartRoutine(Refresh(newData));
}

// ---- The countdown

Routine PVPTicketInfo::Refresh(PlayfabDataPVP data) {
    // Fixed for the life of the loop, because its copy of the record does not change. A full
    // record needs neither countdown nor request, so the loop then just watches the season, at a
    // slower pace.
    const bool isFull = data.tickets >= data.maxTickets;
    while (PVPUtils::IsSeasonActive()) {
        ShowPlayArea(true);
        ShowNextTicket(!isFull);
        if (isFull) {
            ShowAdButton(false);
        } else {
            if (data.watchAdTime > 0 && Ads::IsRewardedAdAvailable()) ShowAdButton(true);
            // A wait inside AskForDueTicket holds up this whole loop, the season check included.
            if (ShowTimeLeft(data) <= 0) co_await AskForDueTicket(data.nextTicketTS);
        }
        co_await Seconds(isFull ? kTickWhenFull : kTick);
    }
    ShowAdButton(false);
    ShowNextTicket(false);
    ShowPlayArea(false);
}

/// At once the first time, and ever more slowly while the backend has nothing new to say.
Routine PVPTicketInfo::AskForDueTicket(std::int64_t dueAt) {
    // This ticket was asked about before. Without failures the waits grow 5, 10, 15 seconds; a
    // failure adds 10, so if the first request fails the next wait is 15.
    if (lastFinishedTicket == dueAt) {
        XDebug::LogError(
            Format("lastFinishedTicket == newData.nextTicketTS. Requesting new ticket in {0} secs.", queryWaitTime),
            Mask::Networking);
        queryWaitTime += kBackOff;
        co_await Seconds(static_cast<float>(queryWaitTime));
    }
    lastFinishedTicket = dueAt;
    const auto onFailure = [this](const std::string& error) {
        queryWaitTime += kBackOffAfterFailure;
        XDebug::LogError("Error getting tickets: " + error, Mask::UI);
    };
    PVPBackend::QueryPlayerTicketManager("get", 1, onDataReceived, {this, onFailure});
}

/// Returns the seconds left.
double PVPTicketInfo::ShowTimeLeft(const PlayfabDataPVP& data) {
    const double left = PVPUtils::getServerTimeLeft(static_cast<double>(data.nextTicketTS));
    NextTicketTx->SetText(Countdown::HoursMinutesSeconds(TimeSpan::FromSeconds(left)));
    return left;
}

void PVPTicketInfo::ShowPlayArea(bool isOpen) {
    PlayArea->SetActive(isOpen);
    PlayLockArea->SetActive(!isOpen);
}

void PVPTicketInfo::ShowAdButton(bool show) {
    Reveal(WatchAdBtt->Self(), show, "WatchAd Button");
}

void PVPTicketInfo::ShowNextTicket(bool show) {
    Reveal(NextTicket, show, "NextTicket Object");
}

// ---- The video

void PVPTicketInfo::RunAd() {
    ShowAdButton(false);
    // Drops earlier subscriptions, so that running a second video does not have one result handled
    // twice. The new ones are in place before the video starts, so an early result is not missed.
    StopListeningToAds();
    Ads::OnAdResult.Add(this, &PVPTicketInfo::OnShowAdResult);
    Ads::OnAdDimished.Add(this, &PVPTicketInfo::OnAdDimished);
    Ads::ShowRewarded(Constants::AD_PVP_TICKET);
}

void PVPTicketInfo::StopListeningToAds() {
    Ads::OnAdResult.RemoveAll(this);
    Ads::OnAdDimished.RemoveAll(this);
}

void PVPTicketInfo::OnShowAdResult(bool success) {
    StopListeningToAds();
    if (!success) return XDebug::LogError("Error watching ad (Not ready?)", Mask::Ads);
    XDebug::Log("Ad watched successfully", Mask::Ads);
    ShowAdButton(false);
    const auto onRecord = [this](const PlayfabDataPVP& data) {
        // Checked when the answer comes, not when the request is sent.
        if (!onDataReceived) return XDebug::LogError("onDataReceived is null", Mask::Networking);
        onDataReceived(data);
    };
    PVPBackend::QueryPlayerTicketManager("watchAd", 1, {this, onRecord}, [](const std::string& error) {
        XDebug::LogError("Error requesting Ad reduceTime: " + error, Mask::Networking);
    });
}

void PVPTicketInfo::OnAdDimished() {
    // Hides the button at once, without the pop that ShowAdButton plays.
    WatchAdBtt->Self()->SetActive(false);
}

}  // namespace strivix

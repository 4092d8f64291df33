/*
 * Keeps the market's pool of stars in the player's save, shows it in the slots and replaces it by
 * re-rolls that are paid for, timed or prompted by a sold-out pool. New pools go through RollPool,
 * which draws, shows and saves them. The countdown is worked out from the stored time of the last
 * re-roll, so it carries on across sessions, and a finished video moves that stored time back.
 * Callers change the save first and let RollPool's SetPlayerData cover their change as well.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/countdown.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/json_utility_helper.h"
#include "app/utilities/server_time.h"
#include "economy/market/ferrova_market_view.h"
#include "economy/market/market_roll.h"
#include "economy/market/player_slot.h"
#include "economy/market/star_purchased_card.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads.h"
#include "liveops/notifications/reminders.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kReRollNotification = 22;
// Has to match the one-second wait in AutoReRollTimerCountDown, or the time shown would drift from
// the clock.
constexpr TimeSpan kTick{0, 0, 1};
/// Whatever the title data says, so that a new countdown is never over as it starts.
constexpr TimeSpan kShortestRefresh{0, 0, 5};

}  // namespace

// ---- The pool

void FerrovaMarketView::RestorePool() {
    // Comes before the size check, since one dropped entry makes the pool too small and so
    // replaces all of it: with 4 slots and 3 entries left, 4 new stars are drawn and the countdown
    // starts afresh.
    DropStaleEntries();
    if (Save().marketPlayerPool.size() < playerSlots.size()) {
        Save().SetLastReRollTime(ServerTime::GetCurrentTimeUTC());
        return RollPool();
    }
    ShowPool();
    ReRollIfSoldOut();
}

void FerrovaMarketView::DropStaleEntries() {
    // A star can be bought through the special offer while it is also in the pool. That purchase
    // marks no pool entry, so the entry is dropped here.
    const auto wasGotElsewhere = [this](const auto& entry) {
        return !entry->isPurchased && HoldsStar(Save(), entry->playerId);
    };
    // kUnavailableStar is a placeholder that is expected to be missing from the catalogue, so it
    // is kept and causes no popup.
    const auto isWithdrawn = [this](const auto& entry) {
        return entry->playerId != kUnavailableStar && !starPlayersData->Find(entry->playerId);
    };
    std::erase_if(Save().marketPlayerPool, wasGotElsewhere);
    if (std::erase_if(Save().marketPlayerPool, isWithdrawn) > 0) {
        AlertView::ShowPopupWithOneOption("PLAYER UNAVAILABLE", "Some players are not available anymore.");
    }
}

void FerrovaMarketView::ShowPool() {
    // Entry and slot are paired by position, so the pool needs at least as many entries as there
    // are slots.
    for (int index = 0; index < std::ssize(playerSlots); ++index) {
        const MarketPoolData& entry = *Save().marketPlayerPool[index];
        playerSlots[index]->Init(controllerManager, starPlayersData->Find(entry.playerId), index,
                                 entry.isPurchased || HoldsStar(Save(), entry.playerId));
    }
}

void FerrovaMarketView::RollPool() {
    StrivixPlayerData& save = Save();
    // Both lists count as held, so neither a selected star nor one in the inventory is offered
    // again.
    std::vector<int> held = save.selectedStars;
    held.insert(held.end(), save.inventoryStars.begin(), save.inventoryStars.end());

    save.marketPlayerPool.clear();
    int slotID = 0;
    for (const int starId : RollMarket(*reRollStarData, *starPlayersData, static_cast<int>(playerSlots.size()), held)) {
        // slotID equals the entry's position from 0 up; OnPurchessPlayerSuccessfull finds the
        // bought entry by it.
        save.marketPlayerPool.push_back(New<MarketPoolData>(slotID++, starId, false));
    }
    ShowPool();
    Provider().SetPlayerData();
}

// ---- Re-rolls

void FerrovaMarketView::ReRollIfSoldOut() {
    const auto isGone = [](const auto& entry) { return entry->isPurchased || entry->playerId == kUnavailableStar; };
    // SetReRollBtn sets isReRollDue while it confirms a pending purchase. Should that empty the
    // pool, a roll here would be followed at once by the one SetReRollBtn is about to make.
    if (!isReRollDue && std::ranges::all_of(Save().marketPlayerPool, isGone)) ReRollForFree(/*shouldTimerReset=*/false);
}

void FerrovaMarketView::OnReRollPressed() {
    const bool inCoins = reRollStarData->reRollCurrency == static_cast<int>(LootBoxUnlockType::COIN);
    // TryPay does not save; the SetPlayerData in RollPool stores the payment together with the new
    // pool. The countdown keeps running as it was.
    if (TryPay(inCoins ? LootBoxUnlockType::COIN : LootBoxUnlockType::TOKEN, reRollStarData->reRollPrice, "ReRoll"))
        ReRoll();
}

void FerrovaMarketView::ReRollForFree(bool shouldTimerReset) {
    // Without a reset the countdown resumes from the old stored time, so a sold-out pool is
    // replaced without delaying the next timed re-roll.
    if (shouldTimerReset) Save().SetLastReRollTime(ServerTime::GetCurrentTimeUTC());
    ReRoll();
    RestartCountdown();
}

void FerrovaMarketView::ReRoll() {
    RollPool();
    std::vector<int> starIds;
    for (const Shared<MarketPoolData>& entry : Save().marketPlayerPool) starIds.push_back(entry->playerId);
    controllerManager->getAnalyticsDataController()->LogEvent(
        "HubReRoll", {{"reroll_currency", ToText(reRollStarData->reRollCurrency)},
                      {"reroll_amount", ToText(reRollStarData->reRollPrice)},
                      {"fvstar_id", JsonUtilityHelper::ToJson(starIds)}});
}

// ---- The countdown

/// The handle is kept before the routine starts: its first step may already restart it.
void FerrovaMarketView::RestartCountdown() {
    // Also reached from within the running countdown through SetReRollBtn, in which case it stops
    // the very routine that called it.
    autoReRollRoutine.Stop();
    autoReRollRoutine = AutoReRollTimerCountDown();
    MainApplication::GetInstance()->StartRoutine(autoReRollRoutine);
}

Routine FerrovaMarketView::AutoReRollTimerCountDown() {
    const TimeSpan reRollRefreshTime =
        std::max(TimeSpan::FromMinutes(reRollStarData->reRollRefreshTimerMins), kShortestRefresh);
    // With a last re-roll at 10:00, a refresh of 60 minutes and the time now 10:45, 15 minutes are
    // left. A negative result skips the loop and re-rolls at once.
    reRollLeftTime = LastReRollTime() + reRollRefreshTime - ServerTime::GetCurrentTimeUTC();
    RerollNotification();

    while (reRollLeftTime >= TimeSpan::Zero()) {
        autoReRollTimerText->SetText(Countdown::HoursMinutesSeconds(reRollLeftTime));
        // While a video is being waited for, adStartTime is set and the time left stands still;
        // OnAdCompleted makes up for it in the stored time.
        if (!adStartTime) reRollLeftTime -= kTick;
        co_await RealSeconds(1);
    }
    SetReRollBtn();
}

void FerrovaMarketView::SetReRollBtn() {
    isReRollDue = true;
    playerPurchaseCard->Finish();  // A star that has been paid for is confirmed before its slot changes.
    isReRollDue = false;
    ReRollForFree(/*shouldTimerReset=*/true);
}

/// Long ago, if it cannot be read.
DateTime FerrovaMarketView::LastReRollTime() const {
    std::string text = Save().lastReRollTime;
    if (!text.empty() && GeneralUtilities::requireFixingDateTime(text)) text = GeneralUtilities::FixDateTime(text);
    // The minimum date makes the countdown come out as long over, so the re-roll that follows
    // stores a new time.
    return DateTime::ParseExact(text, kYearFirstPattern).value_or(DateTime::MinValue());
}

void FerrovaMarketView::RerollNotification() const {
    if (reRollLeftTime <= TimeSpan::Zero()) return;
    Reminders::ScheduleAt(*controllerManager, kReRollNotification, ServerTime::GetCurrentTimeUTC() + reRollLeftTime);
}

// ---- Videos, which shorten it

void FerrovaMarketView::OnShowAD() {
    // Removes the handlers of an earlier request first, so that one result is not handled twice.
    StopWaitingForAd();
    adStartTime = ServerTime::GetCurrentTimeUTC();
    Ads::OnAdResult.Add(this, &FerrovaMarketView::OnShowAdResult);
    Ads::OnAdDimished.Add(this, &FerrovaMarketView::StopWaitingForAd);
    Ads::ShowRewarded("AdReRoll");
}

void FerrovaMarketView::OnShowAdResult(bool success) {
    if (success) {
        // Has to run before StopWaitingForAd, which clears the adStartTime it reads.
        OnAdCompleted();
    } else {
        AlertView::ShowPopupWithNoOption(Translate("no.ads.found"), Translate("no.ads.found.try.after.sometime"));
    }
    StopWaitingForAd();
}

void FerrovaMarketView::StopWaitingForAd() {
    Ads::OnAdResult.RemoveAll(this);
    Ads::OnAdDimished.RemoveAll(this);
    adStartTime.reset();
}

/// The countdown stood still during the video, so its stored start moves forward by that long.
void FerrovaMarketView::OnAdCompleted() {
    const TimeSpan reduction = TimeSpan::FromMinutes(reRollStarData->adReduceTimeMins);
    const TimeSpan totalAdTime = ServerTime::GetCurrentTimeUTC() - *adStartTime;
    ++Save().reRollAdsCount;
    reRollLeftTime -= reduction;
    // SetReRollBtn stores the current time as the new start and saves, so the shift below is not
    // needed.
    if (reRollLeftTime <= TimeSpan::Zero()) return SetReRollBtn();

    // Say the last re-roll was at 10:00 with a 60-minute refresh, and a 30-second video starting
    // at 10:20 takes off 10 minutes. The countdown goes from 40 to 30 minutes and the stored time
    // becomes 9:50:30. Worked out again at 10:20:30, that also gives 30 minutes.
    Save().SetLastReRollTime(LastReRollTime() - reduction + totalAdTime);
    Provider().SetPlayerData();
    RerollNotification();
}

}  // namespace strivix

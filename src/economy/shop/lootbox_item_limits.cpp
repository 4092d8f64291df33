/*
 * Keeps a card in step with its open limit and the end of its sale. Opens are counted in the
 * player's save; SetLootBoxStatus compares the count with the limit and unlocks the card, hides it
 * or starts the countdown that ends in ResetCount. A second routine hides the card when the sale
 * is over. Both routines write to one label, where the wait for new opens has precedence.
 * FollowClock takes this up again when the card is enabled.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/countdown.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "economy/shop/lootbox_item.h"
#include "economy/shop/shop_data.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kUnlimited = -1;
constexpr int kNeverResets = -1;
constexpr int kFreeBoxNotification = 16;

/// An unreadable time lies in the distant past.
DateTime ReadTime(std::string_view text) {
    return DateTime::ParseExact(text, kYearFirstPattern).value_or(DateTime::MinValue());
}

void CountOpen(LootBoxPlayerDeatils& record) {
    // Only the first open of a round sets the time, so the wait runs from there. With a limit of 3
    // and a wait of 4 hours, opens at 10:00, 11:00 and 12:00 lock the box until 14:00; if the
    // third comes at 15:00, the wait is already over.
    if (record.count == 0)
        record.lastOpenTime = ServerTime::GetCurrentTime().ToString(kYearFirstPattern, Culture::Invariant());
    ++record.count;
}

std::string SaleTimeLeft(TimeSpan left) {
    // With 26 hours left, Days() is 1 and the pattern with days applies; with 23 hours it doesn't.
    if (left.Days() == 0) return Countdown::HoursMinutesSeconds(left);
    return left.ToString(R"(dd\d:hh\h:mm\m:ss\s)");
}

}  // namespace

void LootboxItem::OnStart() {
    // OnEnable can come before OnStart, so the flag leaves the first pass to OnStart.
    started = true;
    FollowClock();
}

void LootboxItem::OnEnable() {
    if (started) FollowClock();  // The countdowns end whenever another tab hides the card.
}

void LootboxItem::FollowClock() {
    if (!lootBoxData) return;
    SetLootBoxStatus();
    // IsLive is asked after SetLootBoxStatus, which may just have switched the card off.
    if (IsLive() && !_isPopupItem && lootBoxData->LootBoxDateTime.isDateRestricted)
        StartRoutine(CheckForDateTimeRestriction());
}

bool LootboxItem::IsLocked() const {
    // The test for kUnlimited is needed: with a limit of -1 even a count of 0 isn't below it, and
    // the box would look locked.
    return lootBoxData->FreeBoxOpenLimit != kUnlimited && !IsLootBoxAvailableToPurchase();
}

bool LootboxItem::IsLootBoxAvailableToPurchase() const {
    return OpenRecord()->count < lootBoxData->FreeBoxOpenLimit;
}

/// All the boxes of the free tier share one record.
Shared<LootBoxPlayerDeatils> LootboxItem::OpenRecord() const {
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    if (lootBoxData->LootBoxType == LootBoxType::FREE) return save->GetFreeLootBoxDetails();
    return save->GetLootBoxDetails(lootBoxData->lootBoxUniqueID);
}

void LootboxItem::SetLootBoxStatus() {
    if (lootBoxData->FreeBoxOpenLimit == kUnlimited) return;
    const bool available = IsLootBoxAvailableToPurchase();
    // SetAsPopupItem destroys the button, hence the check.
    if (purchaseButton) purchaseButton->SetInteractable(available);
    if (available) return HideCountdown();

    if (lootBoxData->FreeBoxRegenTimeInHour == kNeverResets) return Self()->SetActive(false);
    // With a limit of 0, a reset to count 0 leaves the box locked, and countdown and reset would
    // follow each other without end.
    if (lootBoxData->FreeBoxOpenLimit <= 0) return;  // No reset would ever unlock it.
    lootboxTimerCO.Stop();
    if (IsLive()) lootboxTimerCO = StartRoutine(LootBoxTimerCountDown());
}

void LootboxItem::AddLootBoxCount() {
    if (lootBoxData->FreeBoxOpenLimit == kUnlimited) return;
    CountOpen(*controllerManager->getCurrentPlayerData()->GetLootBoxDetails(lootBoxData->lootBoxUniqueID));
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

void LootboxItem::AddVideoCount() {
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    CountOpen(*save->GetFreeLootBoxDetails());
    // ResetCount leaves this total alone.
    ++save->totalAdWatched;
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

void LootboxItem::ResetCount() {
    if (lootBoxData->LootBoxType == LootBoxType::FREE) {
        controllerManager->getNotificationsController()->CancelNotification(kFreeBoxNotification);
    }
    // A count of 0 also makes the next open stamp a new start time.
    OpenRecord()->count = 0;
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
    SetLootBoxStatus();
}

Routine LootboxItem::LootBoxTimerCountDown() {
    // An unreadable time is long past, so the loop is skipped and the box resets at once.
    const DateTime end = ReadTime(OpenRecord()->lastOpenTime).AddHours(lootBoxData->FreeBoxRegenTimeInHour);
    const auto left = [end] { return GeneralUtilities::GetTimeSpan(end); };
    if (lootBoxData->LootBoxType == LootBoxType::FREE && left() > TimeSpan::Zero()) {
        controllerManager->getQVDDailyRewardsController()->LootBoxAvailableNotifications(left());
    }
    while (left() > TimeSpan::Zero()) {
        ShowCountdown("next.in", Countdown::Full(left()));
        co_await RealSeconds(1);
    }
    ResetCount();
}

Routine LootboxItem::CheckForDateTimeRestriction() {
    const DateTime end = ReadTime(lootBoxData->LootBoxDateTime.endDateTime);
    const auto left = [end] { return GeneralUtilities::GetTimeSpan(end, /*isUTC=*/true); };
    while (left() > TimeSpan::Zero()) {
        if (!lootboxTimerCO.IsRunning()) ShowCountdown("expires.in", SaleTimeLeft(left()));  // They share a label.
        co_await RealSeconds(1);
    }
    // Also reached at once if the end time can't be read.
    Self()->SetActive(false);
}

void LootboxItem::ShowCountdown(std::string_view prefixKey, const std::string& timeLeft) {
    timerText->Self()->Parent()->SetActive(true);
    timerText->SetText(Format(R"({0} <color="yellow">{1})", Translate(prefixKey), timeLeft));
}

void LootboxItem::HideCountdown() {
    timerText->Self()->Parent()->SetActive(false);
}

}  // namespace strivix

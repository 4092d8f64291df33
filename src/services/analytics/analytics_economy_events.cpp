/*
 * Builds the events for currency, purchases, rewards and equipment, and passes them to LogEvent.
 * Those that look up items or rewards do so inside Guard, so that an exception during the lookup
 * ends in a report and not in the caller.
 */
#include "economy/shop/shop_data.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/analytics/analytics_values.h"

namespace strivix {

using namespace AnalyticsValues;

// The sign picks the event and the amount goes out without it: -50 is sent as 50 spent, and 0
// counts as spent too. The cast comes before the abs, so even the lowest int has an absolute
// value; beyond 16777216 a float may round the amount.
void AnalyticsDataController::LogGameEconomyTransaction(CurrencyType currencyType, int currencyAmount, Text context) {
    const std::string amount = ToText(std::abs(static_cast<float>(currencyAmount)), "", Culture::Invariant());
    LogEvent(currencyAmount > 0 ? AnalyticsEvent::EconomyEarnedCurrency : AnalyticsEvent::EconomySpentCurrency,
             {{"AmountCurrency", amount}, {"TypeCurrency", EnumName(currencyType)}, {"From", context}});
}

void AnalyticsDataController::LogItemPurchased_LootBox(Shared<LootBox> lootboxData, const RewardList& rewards) {
    Guard("LogItemPurchased_LootBox", [&] {
        // The loot box is first read inside the guarded operation. `currency` is named without a
        // value here, while LogItemPurchased_Currecny, which sends the same event, puts the
        // currency bought there.
        const AnalyticsParameters purchase{
            {"store_id", lootboxData->LootBoxTitle},
            {"currency_spent", CurrencyList({{ToLower(EnumName(lootboxData->UnlockType)), lootboxData->CostToOpen}})},
            {"currency", std::nullopt},
            {"lootBoxUniqueID", lootboxData->lootBoxUniqueID},
        };
        LogEvent(AnalyticsEvent::ItemPurchased, WithRewards(purchase, Provider(), rewards));
    });
}

// Needs no Guard, as it reads its arguments and no game data. The price is listed under the fixed
// name money, and currencyType names what was bought: 500 gems for 4.99 give money 4.99 as spent
// and 500 gems as the currency.
void AnalyticsDataController::LogItemPurchased_Currecny(Text storeId, float moneySpent, Text currencyType, int reward) {
    const AnalyticsParameters purchase{
        {"store_id", storeId},
        {"currency_spent", CurrencyList({{"money", moneySpent}})},
        {"currency", ToJsonText(Amount(currencyType, reward))},
        {"item", std::nullopt},
    };
    LogEvent(AnalyticsEvent::ItemPurchased, purchase);
}

// The caller picks the event's name, so one method serves each stage of an ad.
void AnalyticsDataController::LogAd(Text adevent, Text source, int step, int total_step) {
    LogEvent(adevent, {{"source", source}, {"step", ToText(step)}, {"total_step", ToText(total_step)}});
}

void AnalyticsDataController::LogRewardObtained(const RewardList& rewards, Text source) {
    Guard("LogRewardObtained", [&] {
        const AnalyticsParameters origin{{"source", source}, {"event_tier", std::nullopt}, {"event_id", std::nullopt}};
        LogEvent(AnalyticsEvent::RewardObtained, WithRewards(origin, Provider(), rewards));
    });
}

void AnalyticsDataController::LoLoginCalendarClaim(Text rewardSetId, Text StepNumber, bool completed,
                                                   const RewardList& rewards) {
    Guard("LoLoginCalendarClaim", [&] {
        const AnalyticsParameters step{
            {"RewardSetID", rewardSetId}, {"StepNumber", StepNumber}, {"Completed", ToText(completed)}};
        LogEvent(AnalyticsEvent::LoginCalendarClaim, WithRewards(step, Provider(), rewards));
    });
}

void AnalyticsDataController::LogDailyRewardButtonClick() {
    LogEvent(AnalyticsEvent::DailyLoginClick);
}

void AnalyticsDataController::LogWatchAndGainButonClick() {
    LogEvent(AnalyticsEvent::WatchAndGainClick);
}

// The message's number travels under the name `step`, which LogAd uses for a position in a series.
void AnalyticsDataController::LogInboxMessage(Text adevent, Text messageType, int messageID) {
    LogEvent(adevent, {{"message_type", messageType}, {"step", ToText(messageID)}});
}

// Takes the earlier item first, but sends the current one as `item` and the earlier one as
// `item_before`; swapped arguments would compile and reverse the change.
void AnalyticsDataController::LogAvatarEdited(int lastEquippedItem, int currentItem) {
    Guard("LogAvatarEdited", [&] {
        LogEvent(AnalyticsEvent::AvatarEdited, {{"item", OwnedItemText(Provider(), currentItem)},
                                                {"item_before", OwnedItemText(Provider(), lastEquippedItem)}});
    });
}

void AnalyticsDataController::LogEquipmentUpgraded(int currentItem) {
    Guard("LogEquipmentUpgraded", [&] {
        const Equipment item = OwnedItem(Provider(), currentItem);
        // Both prices are read from the owned item as it stands, which is why the call has to
        // precede the upgrade. With amt_up at 200 and stkr__up at 10, the list holds 200 coins and
        // 10 tokens.
        const std::string price = CurrencyList({Amount("coins", item.amt_up), Amount("tokens", item.stkr__up)});
        LogEvent(AnalyticsEvent::SkinImproved, {{"Skin", ToText(currentItem)}, {"currency_spent", price}});
    });
}

// The item's text is built together with the event, so if the lookup throws, `message` and
// `action` are not sent either, and only the report under this label remains.
void AnalyticsDataController::LogEquipmentUpgradeFailed(int currentItem, Text message, Text action) {
    Guard("LogEquipmentUpgradeFailed", [&] {
        LogEvent(AnalyticsEvent::EquipmentUpgradeFailed,
                 {{"message", message}, {"action", action}, {"item", OwnedItemText(Provider(), currentItem)}});
    });
}

}  // namespace strivix

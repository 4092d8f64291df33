/*
 * Reports what happens around a session: launch, login, loading, consent, account changes, and the
 * player's belongings. Most methods wrap their arguments in a single event. The inventory is the
 * exception: LogInventory walks the body slots, each slot walks the rarities, and each rarity is
 * cut into small events before the currencies close the report. Item texts and amounts come from
 * the AnalyticsValues helpers, and methods that read the save do so under a Guard.
 */
#include "app/records/strivix_player_data.h"
#include "app/utilities/list_helpers.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/format.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/analytics/analytics_values.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using namespace AnalyticsValues;

// Upper limit on the "Set" parameters in one inventory event.
constexpr int kItemsPerInventoryEvent = 4;

}  // namespace

void AnalyticsDataController::LogAppLaunchEvent() {
    LogEvent(AnalyticsEvent::AppLaunched);
}

void AnalyticsDataController::LogLoginClick(Text loginType) {
    LogEvent(AnalyticsEvent::LoginRequested, {{"LoginType", loginType}});
}

// The parameter hides the member of the same name, hence this->. The member is set before the
// event is logged, so it already describes this login by then.
void AnalyticsDataController::LogLoginSuccess(Text newUser, Text loginType) {
    this->newUser = newUser;
    LogEvent(AnalyticsEvent::Login, {{"Result", "Success"}, {"LoginType", loginType}});
}

// Leaves newUser as it was, since a failed login says nothing about the player.
void AnalyticsDataController::LogLoginFailEvent(Text loginType) {
    LogEvent(AnalyticsEvent::Login, {{"Result", "Fail"}, {"LoginType", loginType}});
}

void AnalyticsDataController::LogLoadingSuccess() {
    Guard("LogLoadingSuccess", [&] {
        const PlayerAvatarData& worn = *Save().playerAvatarData;
        // Both balances share one "Currencies" list here, while LogCurrencies gives each its own
        // key.
        const AnalyticsParameters parameters{
            {"Head", OwnedItemText(Provider(), worn.headItemId)},
            {"Shirt", OwnedItemText(Provider(), worn.upperBodyItemId)},
            {"Pants", OwnedItemText(Provider(), worn.lowerBodyItemId)},
            {"Shoes", OwnedItemText(Provider(), worn.shoesItemId)},
            {"Currencies", CurrencyList({Amount("Coin", Save().totalCoins), Amount("Tokens", Save().totalGameTokens)})},
        };
        LogEvent(AnalyticsEvent::LoadingSuccess, parameters);
    });
}

// One Guard spans the whole report, so the steps inside it do not stand alone: the currencies are
// reached only after all four slots have gone through.
void AnalyticsDataController::LogInventory() {
    Guard("LogInventory", [&] {
        LogInventoryWith_BodySection(AnalyticsEvent::InventoryHead, ViewSlot::Head);
        LogInventoryWith_BodySection(AnalyticsEvent::InventoryShirt, ViewSlot::UpperBody);
        LogInventoryWith_BodySection(AnalyticsEvent::InventoryPants, ViewSlot::LowerBody);
        LogInventoryWith_BodySection(AnalyticsEvent::InventoryShoes, ViewSlot::Shoes);
        LogCurrencies();
    });
}

// Visits every rarity so that each event holds a single one, named in its "Rarity" parameter.
void AnalyticsDataController::LogInventoryWith_BodySection(std::string_view eventName, ViewSlot slot) {
    for (const Rarity rarity : EnumValues<Rarity>()) LogInventoryWith_BodySection(eventName, slot, rarity);
}

void AnalyticsDataController::LogInventoryWith_BodySection(std::string_view eventName, ViewSlot slot, Rarity rarity) {
    std::vector<int> unlocked;
    for (const Shared<AvatarInventoryData>& item : Provider().GetAvatarInventoryData(slot)) {
        // The save may have no entry for an item, so owned is tested before its level is read. An
        // entry at level 0 does not count as unlocked and is left out.
        const auto owned = Save().GetAvatarInventoryDetail(item->ID);
        if (item->subCategory == rarity && owned && owned->currentLevel > 0) unlocked.push_back(item->ID);
    }
    // Declared outside the loop so that numbering runs on across events. Ten unlocked items make
    // events with Set0 to Set3, Set4 to Set7, and Set8 and Set9; restarting at 0 would make items
    // of different events share a key.
    int counter = 0;
    for (const std::vector<int>& ids : GeneralUtilities::SplitListByCount(unlocked, kItemsPerInventoryEvent)) {
        AnalyticsParameters parameters{{"Rarity", EnumName(rarity)}};
        for (const int id : ids) parameters.push_back({"Set" + ToText(counter++), OwnedItemText(Provider(), id)});
        LogEvent(eventName, std::move(parameters));
    }
}

void AnalyticsDataController::LogCurrencies() {
    LogEvent(AnalyticsEvent::InventoryCurrencies,
             {{"Currency1", ToJsonText(Amount("Coin", Save().totalCoins))},
              {"Currency2", ToJsonText(Amount("Tokens", Save().totalGameTokens))}});
}

void AnalyticsDataController::LogAssetDownload(Text status) {
    LogEvent(AnalyticsEvent::AssetDownload, {{"Status", status}});
}

void AnalyticsDataController::LogPolicyPopupOpened() {
    LogEvent(AnalyticsEvent::PolicyPopupOpened);
}

// The caller decides every parameter; they are moved on unchanged.
void AnalyticsDataController::LogPolicyAcceptedEvent(AnalyticsParameters policyAnalyticsData) {
    LogEvent(AnalyticsEvent::PolicyAccepted, std::move(policyAnalyticsData));
}

void AnalyticsDataController::LogAccountDeleted() {
    LogEvent(AnalyticsEvent::AccountDeleted);
}

void AnalyticsDataController::LogNotificaton(Text value) {
    LogEvent(AnalyticsEvent::NotificationsSet, {{"action", value}});
}

void AnalyticsDataController::LogLocalNotification(Text name, Text text) {
    LogEvent(AnalyticsEvent::LocalNotificationClicked, {{"NotificationName", name}, {"NotificationText", text}});
}

// The rating travels under the key "tier", without a range check.
void AnalyticsDataController::LogAppRated(int rating) {
    LogEvent(AnalyticsEvent::AppRated, {{"tier", ToText(rating)}});
}

void AnalyticsDataController::LogUserNameEdited(Text prevName, Text newName) {
    LogEvent(AnalyticsEvent::UserNameEdited, {{"name_new", newName}, {"name_old", prevName}});
}

void AnalyticsDataController::LogFavTeamSelected(Text /*value*/) {
    LogEvent(AnalyticsEvent::FavTeamSelected);
}

void AnalyticsDataController::LogSessionClosed(int time_spent) {
    LogEvent(AnalyticsEvent::SessionClosed, {{"session_lenght", ToText(time_spent)}});
}

}  // namespace strivix

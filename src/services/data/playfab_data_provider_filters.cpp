/*
 * Decides what this player gets to see of the shop, events and popups. Shop and events are
 * filtered by the player's segments, popups by country and operating system, and dates narrow all
 * three. The shop and segment checks fetch the segments anew each time, while the event list uses
 * the last fetched ones and caches its result. Popups also need the profile's locations and the
 * time of their last showing, which is kept in the key-value store.
 */
#include "app/constants.h"
#include "app/records/find_by.h"
#include "app/records/popup_panel_data.h"
#include "app/records/pvp_season_data.h"
#include "app/records/special_events.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "economy/shop/shop_data.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

/// Title data addresses this build as that system, wherever it runs.
constexpr std::string_view kOperatingSystem = "ANDROID";

// Each popup has its own key, so showing one does not delay another: popup 7 is stored under the
// prefix followed by "7".
std::string ShownTimeKey(int popupId) {
    return Constants::POPUP_PANEL_SAVE_PREFIX + ToText(popupId);
}

DateTime ReadUtc(std::string_view time) {
    return GeneralUtilities::ConvertToDateTime(time, /*isUTC=*/true);
}

}  // namespace

void PlayfabDataProvider::GetPlayerSegmentsData(Callback<bool> callback) {
    XDebug::Log("Inventory data requested", Mask::Game);
    const auto onResult = [this, callback](const protocol::PlayerSegments& result) {
        // Stored before the callback runs, because the callers below filter by these segments
        // inside it.
        getSegmentResults = result.segments;
        callback(true);
    };
    const auto onError = [callback](const protocol::Error& error) {
        callback(false);
        XDebug::LogError("Error receiving data " + error.message, Mask::Game);
    };
    platform::Get().backend.Call(protocol::GetPlayerSegments{}, {this, onResult}, {this, onError});
}

// One shared id is enough: a player in A and B matches a list of B and C. An empty list matches
// nobody, so an item has to name its segments to be shown.
bool PlayfabDataProvider::IsInAnySegment(const std::vector<std::string>& segmentIds) const {
    return std::ranges::any_of(getSegmentResults,
                               [&](const auto& segment) { return Contains(segmentIds, segment.Id); });
}

void PlayfabDataProvider::CheckIfPlayerAPartOfSegment(const std::string& segment, Callback<bool> callback) {
    // A failed fetch answers false even if an earlier fetch had found the segment.
    GetPlayerSegmentsData(
        {this, [this, segment, callback](bool fetched) { callback(fetched && IsInAnySegment({segment})); }});
}

bool PlayfabDataProvider::IsWithinRange(std::string_view startDateTime, std::string_view endDateTime) const {
    return GeneralUtilities::IsWithinDateRange(startDateTime, endDateTime);
}

// The callback gets null both when the fetch fails and when no shop is loaded, but an empty shop
// when everything was filtered out.
void PlayfabDataProvider::GetFilteredShopData(Callback<Shared<ShopData>> callback) {
    GetPlayerSegmentsData(
        {this, [this, callback](bool fetched) { callback(fetched && records.shopData ? FilterShop() : nullptr); }});
}

Shared<ShopData> PlayfabDataProvider::FilterShop() const {
    const auto isForOthers = [this](const auto& item) { return !IsInAnySegment(item->SegmentsIDs); };
    const auto isNotOnSale = [&](const Shared<LootBox>& box) {
        const LootBoxDateTime& window = box->LootBoxDateTime;
        // The window counts only when isDateRestricted is set; otherwise its dates are ignored and
        // the segment alone decides.
        return isForOthers(box) ||
               (window.isDateRestricted && !IsWithinRange(window.startDateTime, window.endDateTime));
    };
    // Erasing happens on a copy, so the records keep every offer for the next call, when the
    // segments or the time may differ.
    const auto shop = New<ShopData>(*records.shopData);
    std::erase_if(shop->LootBoxes, isNotOnSale);
    std::erase_if(shop->SE_LootBoxes, isNotOnSale);
    std::erase_if(shop->Coins, isForOthers);
    std::erase_if(shop->Tokens, isForOthers);
    return shop;
}

std::vector<Shared<SpecialEvents>> PlayfabDataProvider::GetVisibleEvents(bool refreshRequired) {
    // The cached list does not age by itself: an event that ends at 12:00 stays in a list built at
    // 11:59 until a caller asks for a refresh. The same goes for a list built before the segments
    // were fetched, which is empty.
    if (segmentedSpecialEvents && !refreshRequired) return *segmentedSpecialEvents;
    // Taken once, so that all events are judged at the same moment.
    const DateTime now = ServerTime::GetCurrentTimeUTC();
    XDebug::Log(Format("Evaluate Event list for Player. UTC Now: <color=white>{0}</color>", now), Mask::Events);
    segmentedSpecialEvents = records.specialEvents;
    std::erase_if(*segmentedSpecialEvents, [&](const auto& event) { return !IsVisible(*event, now); });
    return *segmentedSpecialEvents;
}

// An event is listed from its visible time to its end, whether or not it has started.
bool PlayfabDataProvider::IsVisible(const SpecialEvents& event, DateTime now) const {
    // No visible time means listed from the start. The start is included and the end is not:
    // visible at 10:00 and ending at 12:00, an event is listed at 10:00 but no longer at 12:00.
    if (!event.visibleTime.empty() && ReadUtc(event.visibleTime) > now) return false;
    if (getSegmentResults.empty()) return false;  // Not known yet: it is kept from nobody in particular.
    if (!IsInAnySegment(event.SegmentsIDs)) {
        XDebug::Log("<color=grey>- Event " + event.unique_id + " no shown due to SegmentIDs filter</color>",
                    Mask::Events);
        return false;
    }
    const DateTime end = ReadUtc(event.endTime);
    const std::string_view line = end > now ? "+ Event <color=white>{0}</color> Active until: <color=white>{1}</color> "
                                              "(Remain: <color=white>{2:dd\\:hh\\:mm\\:ss}</color>)"
                                            : "<color=grey>- Event {0} Already finished: {1}</color>";
    XDebug::Log(Format(line, event.unique_id, end, end - now), Mask::Events);
    return end > now;
}

// Searches all events, not just the visible ones, so finding an id here does not mean the player
// may see the event.
Shared<SpecialEvents> PlayfabDataProvider::getSpecialEvents(std::string_view id) const {
    return FindBy(records.specialEvents, &SpecialEvents::unique_id, id);
}

Shared<RewardData> PlayfabDataProvider::getRewardData(std::string_view id) const {
    return FindBy(records.rewardData, &RewardData::unique_id, id);
}

Shared<PvPSeasonData> PlayfabDataProvider::getPvPSeasonData() const {
    // A season with id 0 counts as no season, so callers have only null to test for.
    return records.pvpSeasonData && records.pvpSeasonData->seasonID != 0 ? records.pvpSeasonData : nullptr;
}

// The first popup that passes wins, so the order in the title data is its priority. One that was
// never shown passes without a waiting time.
Shared<PopupPanelData> PlayfabDataProvider::GetValidPopupPanelDataToShow() const {
    for (const Shared<PopupPanelData>& popup : records._popupPanelData) {
        if (!IsWithinRange(popup->startDateTime, popup->endDateTime)) continue;
        if (!IsValidCountries(*popup) || !IsValidOperativeSystems(*popup)) continue;
        if (!HasKey(ShownTimeKey(popup->id))) return popup;
        const auto lastShown = DateTime::ParseExact(GetString(ShownTimeKey(popup->id)), kYearFirstPattern);
        if (!lastShown) break;
        // With secondsToShow at 3600, a popup shown at 10:00:00 comes back just after 11:00:00,
        // not at that exact second.
        if (ServerTime::GetCurrentTimeUTC() > lastShown->AddSeconds(popup->secondsToShow)) return popup;
    }
    return nullptr;
}

// Checks only the dates; country, system and waiting time do not matter to a caller that asks for
// one popup by id.
Shared<PopupPanelData> PlayfabDataProvider::GetPopupPanelDataById(int id) const {
    for (const Shared<PopupPanelData>& popup : records._popupPanelData) {
        if (popup->id == id && IsWithinRange(popup->startDateTime, popup->endDateTime)) return popup;
    }
    return nullptr;
}

void PlayfabDataProvider::SavePopupPanelDataAsShown(int id) {
    // Must use the same pattern and UTC clock as the read in GetValidPopupPanelDataToShow. The
    // invariant culture keeps the text independent of the device's language.
    SetString(ShownTimeKey(id), ServerTime::GetCurrentTimeUTC().ToString(kYearFirstPattern, Culture::Invariant()));
}

bool PlayfabDataProvider::IsValidCountries(const PopupPanelData& popup) const {
    const std::optional<protocol::Location> location = GetLastLocation();
    // No countries means everywhere. A popup that names some stays hidden while the player's
    // location is unknown.
    return popup.countries.empty() || (location && Contains(popup.countries, location->countryCode));
}

bool PlayfabDataProvider::IsValidOperativeSystems(const PopupPanelData& popup) {
    // Case is ignored, so "Android" in the title data matches as well.
    const auto isOurs = [](const std::string& system) { return EqualsIgnoreCase(system, kOperatingSystem); };
    return popup.operativeSystems.empty() || std::ranges::any_of(popup.operativeSystems, isOurs);
}

// One listed country among all known locations is enough, not just the last. Without locations the
// answer is false, so the profile has to be fetched before this is asked.
bool PlayfabDataProvider::IsGDPRApplicable() const {
    return std::ranges::any_of(locationModels,
                               [&](const auto& place) { return Contains(records.gdprList, place.countryCode); });
}

}  // namespace strivix

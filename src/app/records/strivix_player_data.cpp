/*
 * Edits and queries the save in place, most of it lists of shared records looked up by a key
 * field. Edits that need a record go through FindOrAdd, which creates it, while plain queries use
 * FindBy and leave the save unchanged. Balance, avatar inventory, favourite team, level and the
 * two guidance status edits also refresh `updatedOn`; the other edits leave it alone. Star
 * counters form a list of their own beside `selectedStars` and `inventoryStars`, and are brought
 * back in line with them when a match is counted.
 */
#include "app/records/strivix_player_data.h"

#include "app/records/find_by.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"

namespace strivix {
namespace {

/// The first record with that key, which is appended with its other fields at their defaults if there is none.
template <class T, class Key>
Shared<T> FindOrAdd(std::vector<Shared<T>>& records, Key T::* field, const Key& key) {
    // The returned handle shares the record in the list, so whatever the caller writes through it
    // lands in the save.
    if (const Shared<T> found = FindBy(records, field, key)) return found;
    // Held by its own handle rather than by a reference into the vector, which a later append
    // could invalidate.
    const Shared<T> added = records.emplace_back(New<T>());
    (*added).*field = key;
    return added;
}

}  // namespace

// UTC, so the device's time zone plays no part. The day comes first, so these texts do not sort by
// time.
std::string StrivixPlayerData::Stamp() {
    return DateTime::UtcNow().ToString("dd/MM/yyyy : h:m:s");
}

// With 100 coins, AddCoins(-30) leaves 70, and listeners receive 70 with the unchanged token
// total.
void StrivixPlayerData::AddCoins(int coins) {
    totalCoins += coins;
    OnBalanceChanged();
}

void StrivixPlayerData::AddTokens(int tokens) {
    totalGameTokens += tokens;
    OnBalanceChanged();
}

// Stamps before raising, so a listener that stores the save writes the new time. Listeners get the
// resulting totals, not the difference.
void StrivixPlayerData::OnBalanceChanged() {
    Touch();
    onCurrencyUpdate.Raise(totalCoins, totalGameTokens);
}

// `details` must not be null, since its id is the key. A second call with the same id replaces the
// record in the existing holder instead of adding another.
void StrivixPlayerData::AddOrUpdateDynamicCurrency(Shared<DynamicCurrencyDetails> details) {
    FindOrAdd(dynamicCurrecnyHolders, &DynamicCurrecnyHolder::id, details->id)->dynamicCurrencyDetails = details;
    Touch();
}

// Also empty if the holder exists but has no details in it.
Shared<DynamicCurrencyDetails> StrivixPlayerData::GetDynamicCurrencyDetails(int id) const {
    const auto holder = FindBy(dynamicCurrecnyHolders, &DynamicCurrecnyHolder::id, id);
    return holder ? holder->dynamicCurrencyDetails : nullptr;
}

void StrivixPlayerData::SetFavoriteTeam(std::string teamId) {
    favoriteTeam = std::move(teamId);
    Touch();
}

void StrivixPlayerData::SetCurrentLevel(int level) {
    currentLevel = level;
    Touch();
}

void StrivixPlayerData::SetFtueStatus(bool done) {
    ftue = done;
    Touch();
}

void StrivixPlayerData::SetFtgeStatus(bool done) {
    ftge = done;
    Touch();
}

// The holder's id is copied from the details' `iD`, which keeps the two equal for the lookups by
// id.
void StrivixPlayerData::AddOrUpdateAvatarInventory(Shared<PlayerAvatarInventoryDetails> details) {
    const auto holder = FindOrAdd(playerAvatarInventoryHolders, &PlayerAvatarInventoryHolder::id, details->iD);
    holder->playerAvatarInventoryDetails = details;
    Touch();
}

// Matches by id and not by object, so any non-null details with the right `iD` will do. The save
// is stamped even if nothing was found.
void StrivixPlayerData::RemoveAvatarInventory(Shared<PlayerAvatarInventoryDetails> details) {
    auto& holders = playerAvatarInventoryHolders;
    const int id = details->iD;
    // Found by key first, then turned into a position, because erasing needs an iterator. A
    // negative index means that no holder has this id.
    const int index = IndexOf(holders, FindBy(holders, &PlayerAvatarInventoryHolder::id, id));
    XDebug::LogError(fmt::format("Trying to remove item {0} index {1}", id, index), Mask::QA);
    if (index >= 0) {
        holders.erase(holders.begin() + index);
        XDebug::LogError(fmt::format("Item {0} eliminated succesfully", id), Mask::QA);
    } else {
        XDebug::LogError(fmt::format("Item {0} not found on avatar Inventory", id), Mask::QA);
    }
    Touch();
}

Shared<PlayerAvatarInventoryDetails> StrivixPlayerData::GetAvatarInventoryDetail(int id) const {
    const auto holder = FindBy(playerAvatarInventoryHolders, &PlayerAvatarInventoryHolder::id, id);
    return holder ? holder->playerAvatarInventoryDetails : nullptr;
}

void StrivixPlayerData::SetPlayerColorData(int colorId, ColorSlot slot) {
    if (slot == ColorSlot::Skin) skinColor = colorId;
    if (slot == ColorSlot::Hair) hairColor = colorId;
}

// The text must stay in the form that ConvertToDateTime reads, as GetLastTimeAppOpenTime parses it
// back.
void StrivixPlayerData::SetLastAppOpenTime(DateTime time) {
    lastAppOpenTime = GeneralUtilities::GetDateTimeString(time);
}

// The blank text of a new save is caught before parsing, as it holds no date.
DateTime StrivixPlayerData::GetLastTimeAppOpenTime() const {
    return IsBlank(lastAppOpenTime) ? DateTime::MinValue() : GeneralUtilities::ConvertToDateTime(lastAppOpenTime);
}

// Replaces the whole record: a handle obtained earlier from GetDailyRewardsData keeps pointing to
// the old one, and edits through it no longer reach the save.
void StrivixPlayerData::SetDailyRewardsData(const PlayerDailyRewardsData& record) {
    playerDailyRewardsData = New<PlayerDailyRewardsData>(record);
}

// Not const, because the repair is made in the stored record itself and not in a copy.
Shared<PlayerDailyRewardsData> StrivixPlayerData::GetDailyRewardsData() {
    playerDailyRewardsData->RepairDates();
    return playerDailyRewardsData;
}

void StrivixPlayerData::SetPlayerWatchAndGainRewardsData(const PlayerWatchAndGainRewardsData& record) {
    playerWatchAndGainRewardsData = New<PlayerWatchAndGainRewardsData>(record);
}

void StrivixPlayerData::SetFreeLootBoxOpenTime(DateTime time) {
    freeLootBoxDeatils->lastOpenTime = time.ToString(kYearFirstPattern);
}

Shared<LootBoxPlayerDeatils> StrivixPlayerData::GetLootBoxDetails(const std::string& id) {
    return FindOrAdd(lootBoxDetails, &LootBoxPlayerDeatils::id, id);
}

// Two lookups, one inside the other. On an empty save, id "a" with difficulty 2 appends event "a"
// and then an entry for 2 inside it; asking for "a" with 3 reuses the event and appends only the
// second entry.
Shared<SpecialEventsPlayerDifficultyDetails> StrivixPlayerData::GetSpecialEventsPlayerDifficultyDetails(
    const std::string& id, int difficulty) {
    const auto event = FindOrAdd(specialEventsPlayerDetails, &SpecialEventsPlayerDetails::id, id);
    return FindOrAdd(event->specialEventsPlayerDifficultyDetails, &SpecialEventsPlayerDifficultyDetails::difficulty,
                     difficulty);
}

// Uses FindBy, so asking about an unknown event answers false without adding it to the save.
bool StrivixPlayerData::HasSpecialEventFinishedRewardReceived(const std::string& id) const {
    const auto event = FindBy(specialEventsPlayerDetails, &SpecialEventsPlayerDetails::id, id);
    return event && event->rewardReceived;
}

void StrivixPlayerData::MarkSpecialEventFinishedRewardReceived(const std::string& id) {
    FindOrAdd(specialEventsPlayerDetails, &SpecialEventsPlayerDetails::id, id)->rewardReceived = true;
}

// The search before the append keeps each id in the list once.
bool StrivixPlayerData::SetReadMessage(int messageId) {
    if (Contains(readMessageIds, messageId)) return false;
    readMessageIds.push_back(messageId);
    return true;
}

// The star and its counter are added together, so that the sizes compared in AddStarConsumption
// stay in step.
void StrivixPlayerData::AddStarToInventory(int starId) {
    inventoryStars.push_back(starId);
    AddStarToConsumptionCount(starId);
}

// Only the presence of the entry matters here; a star that has one keeps its count.
void StrivixPlayerData::AddStarToConsumptionCount(int starId) {
    FindOrAdd(starConsumptionData, &StarPlayerConsumptionData::starId, starId);
}

// Three selected and two inventory stars with four counters give 5 != 4, so the counters are
// rebuilt before this match is counted. A star in neither list still gets a counter from the
// lookup that follows.
void StrivixPlayerData::AddStarConsumption(int starId) {
    if (selectedStars.size() + inventoryStars.size() != starConsumptionData.size()) ResynchroniseStarConsumption();
    FindOrAdd(starConsumptionData, &StarPlayerConsumptionData::starId, starId)->UpdateCounter();
}

// Makes the counters cover exactly the stars held, without losing counts. With 1 and 2 selected, 3
// in the inventory and counters for 1, 3 and 9, it adds one for 2, drops that of 9 and leaves 1
// and 3 as they were.
void StrivixPlayerData::ResynchroniseStarConsumption() {
    for (const int starId : selectedStars) AddStarToConsumptionCount(starId);
    for (const int starId : inventoryStars) AddStarToConsumptionCount(starId);
    std::erase_if(starConsumptionData, [this](const auto& entry) {
        return !Contains(selectedStars, entry->starId) && !Contains(inventoryStars, entry->starId);
    });
}

// Counts a match for the team alone; inventory stars are not charged. The loop is sound because
// AddStarConsumption changes the counters and never `selectedStars`.
void StrivixPlayerData::UpdateSelectedStarsConsumptionCount() {
    for (const int starId : selectedStars) AddStarConsumption(starId);
}

Shared<StarPlayerConsumptionData> StrivixPlayerData::FindStarConsumption(int starId) const {
    return FindBy(starConsumptionData, &StarPlayerConsumptionData::starId, starId);
}

int StrivixPlayerData::GetStarPlayerConsumptionCount(int starId) const {
    const auto entry = FindStarConsumption(starId);
    return entry ? entry->playerConsumptionCount : -1;
}

// With a limit of 5, a count of 4 is false and 5 is true. A star without a counter is never due
// for removal.
bool StrivixPlayerData::shouldBeRemovedFromList(int starId, int maxLimit) const {
    const auto entry = FindStarConsumption(starId);
    return entry && entry->playerConsumptionCount >= maxLimit;
}

// Drops the counter only. While the star remains in `selectedStars` or `inventoryStars`, a later
// resynchronisation gives it a new counter with default values.
void StrivixPlayerData::RemoveStarFromConsumptionList(int starId) {
    RemoveFirst(starConsumptionData, FindStarConsumption(starId));
}

void StrivixPlayerData::SetLastReRollTime(DateTime time) {
    lastReRollTime = time.ToString(kYearFirstPattern);
}

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "engine/core/date_time.h"

namespace strivix {

// The small records inside the save. All are aggregates: `New<MarketPoolData>(slot, star, false)` fills the fields
// in order.

/// The catalogue ids of the four items that a character wears.
struct PlayerAvatarData {
    static constexpr int kNoItem = -1;

    int headItemId = kNoItem;
    int upperBodyItemId = kNoItem;
    int lowerBodyItemId = kNoItem;
    int shoesItemId = kNoItem;
    ENGINE_RECORD(headItemId, upperBodyItemId, lowerBodyItemId, shoesItemId)
};

struct PlayerAvatarDetails {
    int favoriteTeamId = 0;
    ENGINE_RECORD(favoriteTeamId)

    int GetFavoriteTeamId() const { return favoriteTeamId; }
    void SetFavoriteTeamId(int id) { favoriteTeamId = id; }
};

/// An owned avatar item.
struct PlayerAvatarInventoryDetails {
    int iD = 0;
    int currentLevel = 0;    ///< 0 is locked.
    int collectedCount = 0;  ///< Stickers towards the next level.
    ENGINE_RECORD(iD, currentLevel, collectedCount)
};

struct PlayerAvatarInventoryHolder {
    int id = 0;
    Shared<PlayerAvatarInventoryDetails> playerAvatarInventoryDetails = New<PlayerAvatarInventoryDetails>();
    ENGINE_RECORD(id, playerAvatarInventoryDetails)
};

/// The balance of an event currency.
struct DynamicCurrencyDetails {
    int id = 0;
    int collectedCount = 0;
    ENGINE_RECORD(id, collectedCount)

    int ID() const { return id; }
    int CollectedCount() const { return collectedCount; }
    void CollectedCount(int count) { collectedCount = count; }
};

struct DynamicCurrecnyHolder {
    int id = 0;
    Shared<DynamicCurrencyDetails> dynamicCurrencyDetails = New<DynamicCurrencyDetails>();
    ENGINE_RECORD(id, dynamicCurrencyDetails)

    int ID() const { return id; }
    Shared<DynamicCurrencyDetails> GetDynamicCurrencyDetails() const { return dynamicCurrencyDetails; }
    void SetDynamicCurrencyDetails(Shared<DynamicCurrencyDetails> details) {
        dynamicCurrencyDetails = std::move(details);
    }
};

/// How often a limited loot box was opened.
struct LootBoxPlayerDeatils {
    std::string id;            ///< Empty for the free box.
    int count = 0;             ///< Since the last reset.
    std::string lastOpenTime;  ///< Of the first open counted: "yyyy-MM-dd HH:mm:ss", local.
    ENGINE_RECORD(id, count, lastOpenTime)
};

/// Progress in the daily calendar. Times are "dd-MM-yyyy HH:mm:ss", local.
struct PlayerDailyRewardsData {
    std::string lastDailyRewardConsumed;   ///< Empty until a day of this calendar is claimed.
    std::vector<int> lastRewardIndexList;  ///< The days claimed.
    std::vector<int> calenderID;           ///< The calendars entered; the last is the current one.
    std::string startDate;
    ENGINE_RECORD(lastDailyRewardConsumed, lastRewardIndexList, calenderID, startDate)

    /// The minimum date when nothing was claimed.
    DateTime getLastConsumedTime() const;
    /// Rewrites times stored in other devices' forms, and keeps the start from lying after the last claim.
    void RepairDates();
};

/// Progress in the rewarded-video calendar.
struct PlayerWatchAndGainRewardsData {
    std::string startDate;  ///< Of this period: "dd-MM-yyyy HH:mm:ss", UTC. Empty starts a new one.
    int watchAndGainRewardsClaimed = 0;
    bool mustShowAlert = false;
    ENGINE_RECORD(startDate, watchAndGainRewardsClaimed, mustShowAlert)
};

/// A slot of the star market.
struct MarketPoolData {
    int slotID = 0;
    int playerId = 0;
    bool isPurchased = false;
    ENGINE_RECORD(slotID, playerId, isPurchased)

    int SlotID() const { return slotID; }
    void SlotID(int slot) { slotID = slot; }
    int PlayerID() const { return playerId; }
    void PlayerID(int star) { playerId = star; }
    bool IsPurchased() const { return isPurchased; }
    void IsPurchased(bool purchased) { isPurchased = purchased; }
};

struct StarPlayerConsumptionData {
    int starId = 0;
    int playerConsumptionCount = 0;  ///< Matches played under the contract.
    ENGINE_RECORD(starId, playerConsumptionCount)

    void UpdateCounter() { ++playerConsumptionCount; }
};

struct SpecialEventsPlayerDifficultyDetails {
    int difficulty = 0;            ///< An index into the event's difficulties.
    int ticketConsumed = 0;        ///< Spent and not yet regenerated.
    std::string lastConsumedTime;  ///< Regeneration counts from here: "dd-MM-yyyy HH:mm:ss", UTC.
    int currentLevel = 1;          ///< The stage to play next.
    bool isCompleted = false;
    bool isCurrentLevelPlayed = false;
    ENGINE_RECORD(difficulty, ticketConsumed, lastConsumedTime, currentLevel, isCompleted, isCurrentLevelPlayed)
};

struct SpecialEventsPlayerDetails {
    std::string id;  ///< The event's `unique_id`.
    std::vector<Shared<SpecialEventsPlayerDifficultyDetails>> specialEventsPlayerDifficultyDetails;
    bool rewardReceived = false;  ///< For finishing the event.
    ENGINE_RECORD(id, specialEventsPlayerDifficultyDetails, rewardReceived)
};

/// User data "userPublicData": what other players may read.
struct PublicPlayerData {
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string favoriteTeam;
    ENGINE_RECORD(firstName, lastName, username, favoriteTeam)

    void SetPublicPlayerData(const PublicPlayerData& other) { *this = other; }
    const std::string& GetFirstName() const { return firstName; }
    const std::string& GetLastName() const { return lastName; }
    const std::string& GetUsername() const { return username; }
    const std::string& FavoriteTeam() const { return favoriteTeam; }
};

}  // namespace strivix

#pragma once

#include "app/constants.h"
#include "app/records/missions.h"
#include "app/records/player_policy_details.h"
#include "app/records/player_records.h"
#include "app/records/reward.h"

namespace strivix {

/// The game save. There is one, which everybody edits in place; nothing here stores it, that is the data provider's
/// job. The records that it hands out are live, and none of its nested records is ever empty.
struct StrivixPlayerData {
    /// Raised with the coins and the tokens after either has changed.
    static inline Event<int, int> onCurrencyUpdate;

    std::string uniqueUserId;
    Shared<PlayerPolicyDetails> policyDetails = New<PlayerPolicyDetails>("", "", std::vector<bool>());
    PlayerAvatarDetails avatarDetails;
    Shared<MissionInventoryDetails> missionInventoryDetails = New<MissionInventoryDetails>();
    std::vector<Shared<PlayerAvatarInventoryHolder>> playerAvatarInventoryHolders;
    Shared<PlayerAvatarData> playerAvatarData = New<PlayerAvatarData>();
    std::vector<int> readMessageIds;
    Shared<LootBoxPlayerDeatils> freeLootBoxDeatils = New<LootBoxPlayerDeatils>();
    std::vector<Shared<LootBoxPlayerDeatils>> lootBoxDetails;
    Shared<PlayerDailyRewardsData> playerDailyRewardsData = New<PlayerDailyRewardsData>();
    int hairColor = 0;
    int skinColor = 0;
    std::vector<Shared<DynamicCurrecnyHolder>> dynamicCurrecnyHolders;
    Shared<PlayerWatchAndGainRewardsData> playerWatchAndGainRewardsData = New<PlayerWatchAndGainRewardsData>();
    std::string lastAppOpenTime;     ///< "dd-MM-yyyy HH:mm:ss".
    std::vector<int> skippedLevels;  ///< Career levels passed over and not yet won.
    std::vector<int> selectedStars;
    std::vector<int> inventoryStars;
    std::vector<Shared<MarketPoolData>> marketPlayerPool;
    std::vector<int> starSlotLocation;  ///< The team slot of each of `selectedStars`.
    std::vector<Shared<StarPlayerConsumptionData>> starConsumptionData;
    std::vector<Shared<SpecialEventsPlayerDetails>> specialEventsPlayerDetails;
    std::string favoriteTeam;  ///< A club's id; empty until chosen.
    int currentLevel = 0;

    // First-time guidance: a flag says that a sequence is done, an index which of its steps is next.
    bool ftue = false;
    int ftueIndex = 0;
    bool ftge = false;
    bool avatarftue = false;
    bool shopftue = false;
    bool missionftue = false;
    int avatarftueIndex = 0;
    int ftgeIndex = 0;
    bool isTeamManagementftue = false;
    bool isFerrovaMarketftue = false;
    int teamManagementftueIndex = 0;
    int ferrovaMarketfturIndex = 0;

    int totalCoins = Constants::STARTING_COIN;
    int totalGameTokens = 0;  ///< Shown as gems.
    int totalAdWatched = 0;   ///< For the free loot box.
    bool hasReceivedPreRegistrationReward = false;
    std::string lastReRollTime;  ///< "yyyy-MM-dd HH:mm:ss".
    int reRollAdsCount = 0;
    int looseStreak = 0;  ///< Losses in a row at the current career level.
    float latitude = 0;
    float longitude = 0;
    bool hasReceivedlocationReward = false;
    bool hasReceivedLevelResetReward = false;
    int pvpLevelButtonClickCount = 0;
    std::string createdOn = Stamp();
    RewardList unclaimedRewards;      ///< Won in a match, and not yet credited.
    std::string updatedOn = Stamp();  ///< The document's last member.

    ENGINE_RECORD(uniqueUserId, policyDetails, avatarDetails, missionInventoryDetails, playerAvatarInventoryHolders,
                  playerAvatarData, readMessageIds, freeLootBoxDeatils, lootBoxDetails, playerDailyRewardsData,
                  hairColor, skinColor, dynamicCurrecnyHolders, playerWatchAndGainRewardsData, lastAppOpenTime,
                  skippedLevels, selectedStars, inventoryStars, marketPlayerPool, starSlotLocation, starConsumptionData,
                  specialEventsPlayerDetails, favoriteTeam, currentLevel, ftue, ftueIndex, ftge, avatarftue, shopftue,
                  missionftue, avatarftueIndex, ftgeIndex, totalCoins, totalGameTokens, totalAdWatched,
                  hasReceivedPreRegistrationReward, isTeamManagementftue, isFerrovaMarketftue, teamManagementftueIndex,
                  ferrovaMarketfturIndex, lastReRollTime, reRollAdsCount, looseStreak, latitude, longitude,
                  hasReceivedlocationReward, hasReceivedLevelResetReward, pvpLevelButtonClickCount, createdOn,
                  unclaimedRewards, updatedOn)

    // Balances. A negative amount spends, and nothing here prevents an overdraft.
    void AddCoins(int coins);
    void AddTokens(int tokens);
    void AddOrUpdateDynamicCurrency(Shared<DynamicCurrencyDetails> details);
    /// Empty for a currency that the player never had.
    Shared<DynamicCurrencyDetails> GetDynamicCurrencyDetails(int id) const;

    // Progress.
    void SetFavoriteTeam(std::string teamId);
    void SetCurrentLevel(int level);
    void SetFtueStatus(bool done);
    void SetFtgeStatus(bool done);
    void SetFTUEIndex(int index) { ftueIndex = index; }
    void SetMissionFTUE(bool done) { missionftue = done; }
    void SetMissionInventory(Shared<MissionInventoryDetails> details) { missionInventoryDetails = std::move(details); }
    Shared<MissionInventoryDetails> GetMissionInventoryDetails() const { return missionInventoryDetails; }

    // The avatar.
    void AddOrUpdateAvatarInventory(Shared<PlayerAvatarInventoryDetails> details);
    void RemoveAvatarInventory(Shared<PlayerAvatarInventoryDetails> details);
    /// Empty for an item that the player does not own.
    Shared<PlayerAvatarInventoryDetails> GetAvatarInventoryDetail(int id) const;
    std::vector<Shared<PlayerAvatarInventoryHolder>>& GetAvatarInventory() { return playerAvatarInventoryHolders; }
    Shared<PlayerAvatarData> GetPlayerAvatarData() const { return playerAvatarData; }
    /// Only skin and hair are kept; any other slot reads as the skin.
    void SetPlayerColorData(int colorId, ColorSlot slot);
    int GetPlayerColorData(ColorSlot slot) const { return slot == ColorSlot::Hair ? hairColor : skinColor; }

    // Visits and calendars.
    void SetLastAppOpenTime(DateTime time);
    /// The minimum date if the game was never opened.
    DateTime GetLastTimeAppOpenTime() const;
    /// Stores a copy.
    void SetDailyRewardsData(const PlayerDailyRewardsData& record);
    /// With its dates repaired.
    Shared<PlayerDailyRewardsData> GetDailyRewardsData();
    /// Stores a copy.
    void SetPlayerWatchAndGainRewardsData(const PlayerWatchAndGainRewardsData& record);
    Shared<PlayerWatchAndGainRewardsData> GetPlayerWatchAndGainRewardsData() const {
        return playerWatchAndGainRewardsData;
    }

    // Loot boxes.
    Shared<LootBoxPlayerDeatils> GetFreeLootBoxDetails() const { return freeLootBoxDeatils; }
    void SetFreeLootBoxOpenTime(DateTime time);
    void AddFreeLootBoxOpenCount() { ++freeLootBoxDeatils->count; }
    /// Creates the entry on first use.
    Shared<LootBoxPlayerDeatils> GetLootBoxDetails(const std::string& id);

    // Special events.
    /// Creates the entries on first use.
    Shared<SpecialEventsPlayerDifficultyDetails> GetSpecialEventsPlayerDifficultyDetails(const std::string& id,
                                                                                         int difficulty);
    bool HasSpecialEventFinishedRewardReceived(const std::string& id) const;
    void MarkSpecialEventFinishedRewardReceived(const std::string& id);

    // The inbox.
    const std::vector<int>& GetReadMessages() const { return readMessageIds; }
    /// False if it was read already.
    bool SetReadMessage(int messageId);

    // Star players and their contracts.
    void AddStarToInventory(int starId);
    /// Starts counting a star's matches, unless they are counted already.
    void AddStarToConsumptionCount(int starId);
    /// Counts one match.
    void AddStarConsumption(int starId);
    void UpdateSelectedStarsConsumptionCount();
    /// -1 for a star whose matches are not counted.
    int GetStarPlayerConsumptionCount(int starId) const;
    /// Whether a contract of `maxLimit` matches has run out.
    bool shouldBeRemovedFromList(int starId, int maxLimit) const;
    void RemoveStarFromConsumptionList(int starId);
    void SetLastReRollTime(DateTime time);

private:
    static std::string Stamp();
    void Touch() { updatedOn = Stamp(); }
    void OnBalanceChanged();
    void ResynchroniseStarConsumption();
    Shared<StarPlayerConsumptionData> FindStarConsumption(int starId) const;
};

}  // namespace strivix

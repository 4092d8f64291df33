/*
 * Holds the star player catalogue and the set-up of the market that offers its stars, as plain
 * records filled from title data. Stars keeps shared StarPlayerData entries, while
 * ReRollStarConfigurator holds slots, whose weighted tiers name stars by id. Those ids are the
 * link between the two halves: a tier's star is looked up with Stars::Find, and the result has to
 * be tested because it may be empty. The accessors read and write the fields without checking
 * ranges.
 */
#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "app/records/find_by.h"

namespace strivix {

/// A bonus to one stat, from a star player or an avatar item.
struct PowerStats {
    Perfromance performanceImpact = Perfromance::Speed;
    float amount = 0;
    // Names the fields that belong to the stored record. A field added above but not here stays
    // out of it, as `Reward::rewardValue` does.
    ENGINE_RECORD(performanceImpact, amount)
};

/// A star player of the catalogue. The keys name remote images and models.
struct StarPlayerData {
    // What Stars::Find compares, and what the starIDs of a market tier refer to.
    int id = 0;
    Rarity playerRarity = Rarity::Normal;
    std::string playerName;
    std::string playerProfileImageKey;
    std::string playerFullImageKey;
    std::string playerBGImageKey;
    std::string playerBGHighlightImageKey;
    std::string slotBGImageKey;
    std::string playerPurchaseCardHeaderImageKey;
    std::string playerPurchaseCardBGImageKey;
    int teamId = 0;
    // Held by value, so a copy of the star has its own list of bonuses.
    std::vector<PowerStats> powerStats;
    std::string playerPosition;
    std::string playerPositionImageKey;
    int maxConsumptionCount = 0;  ///< The top of the contract gauge.
    // The matches a player has already used up are counted in StarPlayerConsumptionData, not here.
    int consumptionCount = 0;     ///< The contract's length, in matches.
    int purchaseValue = 0;
    int discount = 0;  ///< Percent.
    LootBoxUnlockType purchaseType = LootBoxUnlockType::AD;
    std::string star3DAIKey;          ///< As the main opponent.
    std::string star3DAllyAIKey;      ///< As a computer-controlled ally.
    std::string star3DAllyPlayerKey;  ///< In the menus, and as an ally in other set-ups.
    Perfromance specialPower = Perfromance::Speed;
    std::vector<int> sellAmounts;  ///< Coins, by the number of matches played.
    ENGINE_RECORD(id, playerRarity, playerName, playerProfileImageKey, playerFullImageKey, playerBGImageKey,
                  playerBGHighlightImageKey, slotBGImageKey, playerPurchaseCardHeaderImageKey,
                  playerPurchaseCardBGImageKey, teamId, powerStats, playerPosition, playerPositionImageKey,
                  maxConsumptionCount, consumptionCount, purchaseValue, discount, purchaseType, star3DAIKey,
                  star3DAllyAIKey, star3DAllyPlayerKey, specialPower, sellAmounts)

    int ID() const { return id; }
    // Getter and setter share a name throughout: ID() reads and ID(7) writes. After a change,
    // Stars::Find answers to the new number.
    void ID(int value) { id = value; }
    Rarity PlayerRarity() const { return playerRarity; }
    void PlayerRarity(Rarity value) { playerRarity = value; }
    // Returns a reference into this record, as the other text and list getters do. Copy the text
    // if it has to outlive the record or the next call of the setter.
    const std::string& PlayerName() const { return playerName; }
    // Takes the text by value and moves it in, so a caller that passes a temporary or uses
    // std::move pays for no copy.
    void PlayerName(std::string value) { playerName = std::move(value); }
    const std::string& PlayerProfileImage() const { return playerProfileImageKey; }
    /// The catalogue decides the portrait: this changes nothing.
    void PlayerProfileImage(std::string) {}
    const std::string& PlayerFullImage() const { return playerFullImageKey; }
    void PlayerFullImage(std::string value) { playerFullImageKey = std::move(value); }
    const std::string& PlayerBGImage() const { return playerBGImageKey; }
    void PlayerBGImage(std::string value) { playerBGImageKey = std::move(value); }
    const std::string& PlayerBGHighlightImage() const { return playerBGHighlightImageKey; }
    void PlayerBGHighlightImage(std::string value) { playerBGHighlightImageKey = std::move(value); }
    const std::string& SlotBGImage() const { return slotBGImageKey; }
    void SlotBGImage(std::string value) { slotBGImageKey = std::move(value); }
    const std::string& PlayerpurchaseCardHeaderImageKey() const { return playerPurchaseCardHeaderImageKey; }
    void PlayerpurchaseCardHeaderImageKey(std::string value) { playerPurchaseCardHeaderImageKey = std::move(value); }
    const std::string& PlayerPurchaseCardBGImageKey() const { return playerPurchaseCardBGImageKey; }
    void PlayerPurchaseCardBGImageKey(std::string value) { playerPurchaseCardBGImageKey = std::move(value); }
    int TeamId() const { return teamId; }
    void TeamId(int value) { teamId = value; }
    const std::string& PlayerPosition() const { return playerPosition; }
    void PlayerPosition(std::string value) { playerPosition = std::move(value); }
    const std::string& PlayerPositionImage() const { return playerPositionImageKey; }
    void PlayerPositionImage(std::string value) { playerPositionImageKey = std::move(value); }
    int MaxConsumptionCount() const { return maxConsumptionCount; }
    void MaxConsumptionCount(int value) { maxConsumptionCount = value; }
    int ConsumptionCount() const { return consumptionCount; }
    void ConsumptionCount(int value) { consumptionCount = value; }
    int PurchaseValue() const { return purchaseValue; }
    void PurchaseValue(int value) { purchaseValue = value; }
    int Discount() const { return discount; }
    void Discount(int value) { discount = value; }
    LootBoxUnlockType PurchaseType() const { return purchaseType; }
    void PurchaseType(LootBoxUnlockType value) { purchaseType = value; }
    const std::string& Star3DAIKey() const { return star3DAIKey; }
    void Star3DAIKey(std::string value) { star3DAIKey = std::move(value); }
    const std::string& Star3DAllyAIKey() const { return star3DAllyAIKey; }
    void Star3DAllyAIKey(std::string value) { star3DAllyAIKey = std::move(value); }
    const std::string& Star3DAllyPlayerKey() const { return star3DAllyPlayerKey; }
    void Star3DAllyPlayerKey(std::string value) { star3DAllyPlayerKey = std::move(value); }
    const std::vector<int>& SellAmounts() const { return sellAmounts; }
    // Replaces the whole list, so iterators and element references obtained through the getter no
    // longer hold.
    void SellAmounts(std::vector<int> value) { sellAmounts = std::move(value); }
};

/// Title data "starPlayer_data_v3".
struct Stars {
    // Shared pointers: a change made through one holder is seen by the others, and an entry lives
    // on while someone still holds it.
    std::vector<Shared<StarPlayerData>> starPlayersData;
    ENGINE_RECORD(starPlayersData)

    /// Empty for an unknown id.
    Shared<StarPlayerData> Find(int id) const { return FindBy(starPlayersData, &StarPlayerData::id, id); }
};

/// One tier of a market slot.
struct SlotPropertiesHUB {
    // Counts against the other tiers of the same slot: with weights 70, 25 and 5, the last tier
    // has 5 chances in 100.
    int probability = 0;  ///< The weight, in percent.
    // Ids rather than pointers, so a tier can be loaded independently of the catalogue.
    std::vector<int> starIDs;
    Rarity rarity = Rarity::Normal;
    ENGINE_RECORD(probability, starIDs, rarity)

    int Probability() const { return probability; }
    const std::vector<int>& StarIDs() const { return starIDs; }
};

// One market slot with the tiers it can draw from. The weights sit inside the slot, so two slots
// can offer the same stars at different odds.
struct SlotConfigHUB {
    int slotId = 0;
    std::vector<SlotPropertiesHUB> slotConfig;
    ENGINE_RECORD(slotId, slotConfig)

    int SlotId() const { return slotId; }
    // These are the tiers of this slot. The slots themselves come from
    // ReRollStarConfigurator::SlotConfigHUBs().
    const std::vector<SlotPropertiesHUB>& SlotPropertiesHUBs() const { return slotConfig; }
};

/// Title data "reRollStar_data_v3".
struct ReRollStarConfigurator {
    int reRollPrice = 0;
    // The default of 0 therefore already means tokens; coins have to be asked for with 1.
    int reRollCurrency = 0;            ///< 1 is coins, anything else tokens.
    // A float, as the other two times are, so part of a minute can be given: 1.5 is 90 seconds.
    float reRollRefreshTimerMins = 0;  ///< Until the market re-rolls by itself.
    // In minutes as well: with a wait of 240 and a reduction of 30, two videos leave 180.
    float adReduceTimeMins = 0;        ///< What a rewarded video takes off that wait.
    int adLimit = 0;
    float newAdWaitTimeMins = 0;
    std::vector<SlotConfigHUB> slotConfigs;
    ENGINE_RECORD(reRollPrice, reRollCurrency, reRollRefreshTimerMins, adReduceTimeMins, adLimit, newAdWaitTimeMins,
                  slotConfigs)

    int ReRollPrice() const { return reRollPrice; }
    int ReRollCurrency() const { return reRollCurrency; }
    // The result is in minutes, though the name drops the unit. The same goes for AdReduceTime and
    // NewAdWaitTime.
    float ReRollRefreshTimer() const { return reRollRefreshTimerMins; }
    const std::vector<SlotConfigHUB>& SlotConfigHUBs() const { return slotConfigs; }
    float AdReduceTime() const { return adReduceTimeMins; }
    int AdLimit() const { return adLimit; }
    float NewAdWaitTime() const { return newAdWaitTimeMins; }
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "app/records/find_by.h"

namespace strivix {

/// A bonus to one stat, from a star player or an avatar item.
struct PowerStats {
    Perfromance performanceImpact = Perfromance::Speed;
    float amount = 0;
    ENGINE_RECORD(performanceImpact, amount)
};

/// A star player of the catalogue. The keys name remote images and models.
struct StarPlayerData {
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
    std::vector<PowerStats> powerStats;
    std::string playerPosition;
    std::string playerPositionImageKey;
    int maxConsumptionCount = 0;  ///< The top of the contract gauge.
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
};

/// Title data "starPlayer_data_v3".
struct Stars {
    std::vector<Shared<StarPlayerData>> starPlayersData;
    ENGINE_RECORD(starPlayersData)

    /// Empty for an unknown id.
    Shared<StarPlayerData> Find(int id) const { return FindBy(starPlayersData, &StarPlayerData::id, id); }
};

/// One tier of a market slot.
struct SlotPropertiesHUB {
    int probability = 0;  ///< The weight, in percent.
    std::vector<int> starIDs;
    Rarity rarity = Rarity::Normal;
    ENGINE_RECORD(probability, starIDs, rarity)
};

struct SlotConfigHUB {
    int slotId = 0;
    std::vector<SlotPropertiesHUB> slotConfig;
    ENGINE_RECORD(slotId, slotConfig)
};

/// Title data "reRollStar_data_v3".
struct ReRollStarConfigurator {
    int reRollPrice = 0;
    int reRollCurrency = 0;            ///< 1 is coins, anything else tokens.
    float reRollRefreshTimerMins = 0;  ///< Until the market re-rolls by itself.
    float adReduceTimeMins = 0;        ///< What a rewarded video takes off that wait.
    int adLimit = 0;
    float newAdWaitTimeMins = 0;
    std::vector<SlotConfigHUB> slotConfigs;
    ENGINE_RECORD(reRollPrice, reRollCurrency, reRollRefreshTimerMins, adReduceTimeMins, adLimit, newAdWaitTimeMins,
                  slotConfigs)
};

}  // namespace strivix

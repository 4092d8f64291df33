#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

/// One alternative of a roll.
struct MinMaxConfig {
    strivix::RewardType RewardType = strivix::RewardType::Coins;
    std::string ItemName;
    int Probality = 0;  ///< The weight, in percent.
    int RewardMinValue = 0;
    int RewardMaxValue = 0;
    std::vector<int> rewardIDs;  ///< Avatar items to pick from; with none, `rarity` decides.
    Rarity rarity = Rarity::Normal;
    ENGINE_RECORD(RewardType, ItemName, Probality, RewardMinValue, RewardMaxValue, rewardIDs, rarity)
};

/// One roll, which yields one reward. A copy shares its alternatives with the original.
struct Rewards {
    std::vector<Shared<MinMaxConfig>> RewardConfig;
    ENGINE_RECORD(RewardConfig)
};

/// The chances shown for the items of one rarity, in percent.
struct LootIteminfo {
    std::string namekey;
    float cap = 0;
    float shirt = 0;
    float pant = 0;
    float shooes = 0;
    ENGINE_RECORD(namekey, cap, shirt, pant, shooes)
};

/// The drop rates shown to the player, in percent. The roll does not read them.
struct LootInfo {
    float coin = 0;
    float token = 0;
    int dynamic_currency = 0;
    std::vector<LootIteminfo> lootIteminfo;
    ENGINE_RECORD(coin, token, dynamic_currency, lootIteminfo)
};

/// A reward table: an element of the title data "reward_data_v2" or "PVP_RewardData".
struct RewardData {
    std::string unique_id;
    std::vector<Rewards> CollectableRewards;
    LootInfo lootInfo;
    ENGINE_RECORD(unique_id, CollectableRewards, lootInfo)
};

}  // namespace strivix

#pragma once

#include "app/records/stars.h"
#include "app/utilities/json_utility_helper.h"

namespace strivix {

/// Something to wear: an element of the title data "avatarCustomization_data_v3".
struct AvatarInventoryData {
    struct ItemLevel {
        int levelNo = 0;
        std::vector<strivix::PowerStats> PowerStats;  ///< In percentage points.
        int UnlockRequirementAmount = 0;              ///< Stickers for the step to the next level.
        int UpgradeAmount = 0;                        ///< Coins for that step.
        ENGINE_RECORD(levelNo, PowerStats, UnlockRequirementAmount, UpgradeAmount)
    };

    int ID = 0;
    bool isVisible = false;  ///< To players who do not own it.
    std::string localizationNameKey;
    ViewSlot ItemCategory = ViewSlot::Head;
    Rarity subCategory = Rarity::Normal;
    bool IsStarterItem = false;
    std::string ItemAssetKey;
    std::string IconAssetKey;
    RewardType exchangeCategory = RewardType::Coins;  ///< What the surplus stickers of a maxed item turn into...
    int costOfSticker = 0;                            ///< ...and how much of it for each.
    std::vector<ItemLevel> Levels;                    ///< By level, from 0.
    ENGINE_RECORD(ID, isVisible, localizationNameKey, ItemCategory, subCategory, IsStarterItem, ItemAssetKey,
                  IconAssetKey, exchangeCategory, costOfSticker, Levels)
};

/// A designer's copy of the catalogue, for inspection.
struct AvatarInventoryDataSO {
    std::string avatrJson;
    std::vector<AvatarInventoryData> avatarInventoryData;
    ENGINE_RECORD(avatrJson, avatarInventoryData)

    std::string Print() const { return JsonUtilityHelper::ToJson(avatarInventoryData); }
};

}  // namespace strivix

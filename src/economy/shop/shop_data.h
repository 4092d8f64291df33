#pragma once

#include "app/records/reward_data.h"

namespace strivix {

/// A sale window: "yyyy-MM-dd HH:mm:ss", UTC.
struct LootBoxDateTime {
    bool isDateRestricted = false;
    std::string startDateTime;
    std::string endDateTime;
    ENGINE_RECORD(isDateRestricted, startDateTime, endDateTime)
};

/// HTML colours of the opening screen. An empty one keeps the element's own.
struct RewardScreenCustomization {
    std::string BgColor;
    std::string glowColor;
    std::string bgLinesColor;
    ENGINE_RECORD(BgColor, glowColor, bgLinesColor)
};

/// A copy shares the alternatives of its rolls, and its colours, with the original.
struct LootBox {
    std::string lootBoxUniqueID;
    strivix::LootBoxType LootBoxType = strivix::LootBoxType::FREE;
    int DisplayOrder = 0;
    std::string LootBoxTitle;  ///< A text key, as is the subtitle.
    std::string LootBoxSubtitle;
    LootBoxUnlockType UnlockType = LootBoxUnlockType::AD;
    std::string LootBoxBackBGImgKey;
    std::string LootBoxBGImgKey;
    std::string LootBoxImgKey;
    std::string titleTextColorHexCode;
    std::string lootboxVfxKey;
    float CostToOpen = 0;  ///< Before the discount.
    int Discount = 0;      ///< Percent.
    bool BestValue = false;
    std::string BestValueText;
    int FreeBoxOpenLimit = 0;        ///< -1 never locks.
    int FreeBoxRegenTimeInHour = 0;  ///< -1 never resets.
    int dynamicCurrencyId = 0;
    std::vector<Rewards> CollectableRewards;
    std::vector<std::string> SegmentsIDs;  ///< Who is offered it; empty is nobody.
    strivix::LootBoxDateTime LootBoxDateTime;
    LootInfo lootInfo;
    Shared<RewardScreenCustomization> rewardScreenCustomization = New<RewardScreenCustomization>();
    ENGINE_RECORD(lootBoxUniqueID, LootBoxType, DisplayOrder, LootBoxTitle, LootBoxSubtitle, UnlockType,
                  LootBoxBackBGImgKey, LootBoxBGImgKey, LootBoxImgKey, titleTextColorHexCode, lootboxVfxKey, CostToOpen,
                  Discount, BestValue, BestValueText, FreeBoxOpenLimit, FreeBoxRegenTimeInHour, dynamicCurrencyId,
                  CollectableRewards, SegmentsIDs, LootBoxDateTime, lootInfo, rewardScreenCustomization)
};

/// A pack of coins.
struct Coin {
    std::string PackName;  ///< A text key.
    std::string ImageKey;
    int Count = 0;
    float Cost = 0;    ///< Before the discount.
    int Discount = 0;  ///< Percent.
    bool BestValue = false;
    bool canBuyWithGems = false;
    std::vector<std::string> SegmentsIDs;
    ENGINE_RECORD(PackName, ImageKey, Count, Cost, Discount, BestValue, canBuyWithGems, SegmentsIDs)
};

/// A pack of tokens.
struct Token {
    std::string PackName;
    std::string ImageKey;
    int Count = 0;
    float Cost = 0;
    int Discount = 0;
    bool BestValue = false;
    std::vector<std::string> SegmentsIDs;
    ENGINE_RECORD(PackName, ImageKey, Count, Cost, Discount, BestValue, SegmentsIDs)
};

/// Title data "store_data_v3".
struct ShopData {
    std::vector<Shared<LootBox>> LootBoxes;
    std::vector<Shared<LootBox>> SE_LootBoxes;  ///< Bought with event currency.
    std::vector<Shared<Coin>> Coins;
    std::vector<Shared<Token>> Tokens;
    ENGINE_RECORD(LootBoxes, SE_LootBoxes, Coins, Tokens)
};

}  // namespace strivix

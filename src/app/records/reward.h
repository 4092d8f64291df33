#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

/// The one shape in which the game grants something.
struct Reward {
    RewardType rewardType = RewardType::Coins;
    int rewardMinValue = 0;
    int rewardMaxValue = 0;          ///< Included.
    Rarity rarity = Rarity::Normal;  ///< Decides the item of a Collectables reward that names none.
    int rewardValue = 0;             ///< The rolled amount, or 0 until it is rolled. Never stored.
    int collectableID = 0;           ///< The avatar item (0: any of `rarity`), or the event currency.
    ENGINE_RECORD(rewardType, rewardMinValue, rewardMaxValue, rarity, collectableID)

    Reward() = default;
    // These two roll at once. Inside an event's match-day window (UTC texts) both bounds are doubled first.
    Reward(RewardType type, int min, int max, const std::vector<int>& ids, std::string_view matchDayStart = {},
           std::string_view matchDayEnd = {});
    Reward(RewardType type, int min, int max, Rarity rarity, std::string_view matchDayStart = {},
           std::string_view matchDayEnd = {});

    /// Rolls on first use and keeps the amount.
    int GetRewardValue();
    /// Rolls anew.
    int SetRewardValue();

    int GetCollectabledID() const { return collectableID; }
    void SetCollectableID(int id) { collectableID = id; }
    /// Picks one with equal chance; an empty list changes nothing.
    void SetCollectableID(const std::vector<int>& ids);
};

using RewardList = std::vector<Shared<Reward>>;

}  // namespace strivix

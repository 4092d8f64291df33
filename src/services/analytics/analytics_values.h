#pragma once

#include "app/records/reward.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {

class IPlayfabDataProvider;

/// The JSON values that several events share. Those that look an item up throw if it is unknown.
namespace AnalyticsValues {

struct Currency {
    std::string currencyId;
    float amount = 0;
    ENGINE_RECORD(currencyId, amount)
};

/// An item that the player owns.
struct Equipment {
    int ID = 0;
    int lvl = 0;
    int t_cnt = 0;  ///< Stickers collected.
    std::string body;
    std::string rarity;
    int amt_up = 0;    ///< Coins for the next upgrade...
    int stkr__up = 0;  ///< ...and stickers.
    ENGINE_RECORD(ID, lvl, t_cnt, body, rarity, amt_up, stkr__up)
};

struct RewardEqupiment {
    int itemID = 0;
    std::string bodysection;
    std::string rarity;
    int rewardAmount = 0;
    ENGINE_RECORD(itemID, bodysection, rarity, rewardAmount)
};

Currency Amount(std::string currencyId, int amount);
/// {"items": [...]}.
std::string CurrencyList(const std::vector<Currency>& amounts);

Equipment OwnedItem(const IPlayfabDataProvider& provider, int id);
/// An empty text for an empty slot.
std::string OwnedItemText(const IPlayfabDataProvider& provider, int id);

/// `parameters`, followed by "item0", "item1" and so on.
AnalyticsParameters WithRewards(AnalyticsParameters parameters, const IPlayfabDataProvider& provider,
                                const RewardList& rewards);

}  // namespace AnalyticsValues
}  // namespace strivix

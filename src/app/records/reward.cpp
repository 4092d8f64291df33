/*
 * Turns a configured range into one concrete amount, and a list of ids into one picked id. The
 * constructors settle the bounds first and roll last, since the roll reads the bounds from the
 * fields.
 */
#include "app/records/reward.h"

#include "app/utilities/date_rules.h"
#include "engine/core/random.h"

namespace strivix {
namespace {

constexpr int kMatchDayFactor = 2;

bool IsMatchDay(std::string_view start, std::string_view end) {
    using namespace GeneralUtilities;
    // Without both ends there is no window, so rewards outside events keep their plain bounds.
    if (start.empty() || end.empty()) return false;
    return IsWithinDateRange(ConvertToDateTime(start, /*isUTC=*/true), ConvertToDateTime(end, /*isUTC=*/true));
}

}  // namespace

Reward::Reward(RewardType type, int min, int max, Rarity rarity, std::string_view matchDayStart,
               std::string_view matchDayEnd)
    : rewardType(type), rewardMinValue(min), rewardMaxValue(max), rarity(rarity) {
    if (IsMatchDay(matchDayStart, matchDayEnd)) {
        // Doubles the bounds, not the result: 10 to 20 becomes 20 to 40, and 21 is possible.
        rewardMinValue *= kMatchDayFactor;
        rewardMaxValue *= kMatchDayFactor;
    }
    SetRewardValue();
}

Reward::Reward(RewardType type, int min, int max, const std::vector<int>& ids, std::string_view matchDayStart,
               std::string_view matchDayEnd)
    : Reward(type, min, max, Rarity::Normal, matchDayStart, matchDayEnd) {
    SetCollectableID(ids);
}

int Reward::GetRewardValue() {
    return rewardValue != 0 ? rewardValue : SetRewardValue();
}

int Reward::SetRewardValue() {
    // Range leaves out its upper end, hence the + 1: bounds 2 and 4 give 2, 3 or 4.
    return rewardValue = Random().Range(rewardMinValue, rewardMaxValue + 1);
}

void Reward::SetCollectableID(const std::vector<int>& ids) {
    if (!ids.empty()) collectableID = ids[Random().Range(0, static_cast<int>(ids.size()))];
}

}  // namespace strivix

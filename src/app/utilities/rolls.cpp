/*
 * Rolls rewards by weight and makes random digits and offsets. GetRewards picks one option per
 * entry through GetRewardBasedOnProbaility and builds a reward from it.
 */
#include "app/utilities/rolls.h"

#include "engine/core/crypto.h"
#include "engine/core/text.h"

namespace strivix {

Shared<MinMaxConfig> GeneralUtilities::GetRewardBasedOnProbaility(const Rewards& rewards) {
    constexpr int kPercent = 100;
    if (rewards.RewardConfig.empty()) return nullptr;
    // With weights 20, 30 and 50, a draw of 45 passes the first sum (20) and falls under the
    // second (50), so the second option wins.
    const int draw = Random().Range(0, kPercent);
    int sum = 0;
    for (const auto& option : rewards.RewardConfig) {
        sum += option->Probality;
        if (draw < sum) return option;
    }
    // Weights that add up to 60 leave the draws 60 to 99 to the first option, on top of its own
    // share.
    return rewards.RewardConfig.front();
}

RewardList GeneralUtilities::GetRewards(const std::vector<Rewards>& collectableRewards,
                                        std::string_view startDateJornada, std::string_view endDateJornada) {
    RewardList rolled;
    for (const Rewards& entry : collectableRewards) {
        const Shared<MinMaxConfig> option = GetRewardBasedOnProbaility(entry);
        // An entry that offers nothing has no reward to roll: an empty slot for it would reach the reward screen
        // and the credit as a reward of nothing.
        if (!option) continue;
        const auto roll = [&](const auto& idsOrRarity) {
            return New<Reward>(option->RewardType, option->RewardMinValue, option->RewardMaxValue, idsOrRarity,
                               startDateJornada, endDateJornada);
        };
        // Listed ids take precedence; the rarity counts only when there are none.
        rolled.push_back(option->rewardIDs.empty() ? roll(option->rarity) : roll(option->rewardIDs));
    }
    return rolled;
}

std::string GeneralUtilities::GetRandomHexNumber(int digits) {
    const size_t count = std::max(digits, 0);
    // Two digits come from each byte, so 5 digits ask for 3 bytes and the sixth digit is cut off.
    return ToUpper(RandomHex((count + 1) / 2)).substr(0, count);
}

Vec3 GeneralUtilities::GetRandomPointInCircle(Vec3 /*center*/, float radius) {
    const Vec2 point = Random().InsideUnitCircle() * radius;
    return Normalized(Vec3(point.x, 0, point.y)) * radius;
}

Vec3 GeneralUtilities::GetRandomPointAroundVector(Vec3 target, float randomOffst, Vec3& mOffset) {
    mOffset = GetRandomPointInCircle({}, randomOffst);
    return target + mOffset;
}

}  // namespace strivix

#pragma once

#include "app/records/reward.h"
#include "app/records/reward_data.h"
#include "engine/core/random.h"

namespace strivix::GeneralUtilities {

/// Draws 0..99 against the running sum of the weights; a draw beyond them all takes the first option. Empty when there
/// is no option.
Shared<MinMaxConfig> GetRewardBasedOnProbaility(const Rewards& rewards);
/// One rolled reward for each entry that has options, doubled inside the match-day window.
RewardList GetRewards(const std::vector<Rewards>& collectableRewards, std::string_view startDateJornada = {},
                      std::string_view endDateJornada = {});

/// Upper-case digits that cannot be predicted, whatever the game's seed.
std::string GetRandomHexNumber(int digits);

/// A cyclic shuffle (Sattolo's): every item leaves its place.
template <class T>
void ShuffleArray(std::vector<T>& arrayToShuffle) {
    for (int j = static_cast<int>(arrayToShuffle.size()) - 1; j > 0; --j) {
        std::swap(arrayToShuffle[Random().Range(0, j)], arrayToShuffle[j]);
    }
}

/// A horizontal offset of length `radius`, in any direction. `center` is not added: the caller does that.
Vec3 GetRandomPointInCircle(Vec3 center, float radius);
/// `target` plus such an offset, which is also left in `mOffset`.
Vec3 GetRandomPointAroundVector(Vec3 target, float randomOffst, Vec3& mOffset);

}  // namespace strivix::GeneralUtilities

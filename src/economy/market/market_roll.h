#pragma once

#include "app/records/stars.h"

namespace strivix {

/// What a market slot offers when there is nobody left to offer.
inline constexpr int kUnavailableStar = 0;

/// Draws a tier of that slot by its weight, and then one of the tier's stars that is not `excluded`. A tier without
/// any passes to those after it; kUnavailableStar if none has one.
int GetRandStarFromMarket(const ReRollStarConfigurator& odds, int slotID, const std::vector<int>& excluded);

/// For each slot a different star of the catalogue that is not `held`. Where a slot's tiers yield none, any will do.
std::vector<int> RollMarket(const ReRollStarConfigurator& odds, const Stars& catalogue, int slotCount,
                            const std::vector<int>& held);

}  // namespace strivix

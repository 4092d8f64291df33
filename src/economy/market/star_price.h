#pragma once

#include "economy/club/star_helpers.h"

namespace strivix {

/// Nothing without a discount, and nothing while stars are free. It can be 0.
std::optional<int> DiscountedCost(const StarPlayerData& star, const StrivixPlayerData& save);

/// Writes what the star costs beside its currency, or "Free" during the club's introduction.
void ShowStarPrice(const IControllerManager& hub, const StarPlayerData& star, std::optional<int> discountedCost,
                   Ref<Label> priceText, Ref<Image> currencyImg);

}  // namespace strivix
